// The reading thread's life: creation, the schedule loop with its bookkeeping, and its error path.
#include "reading/ServicoThread.h"

#include "BackOfficeSimulator.h"
#include "backoffice/udm_veeder.h"
#include "gauges/Familias.h"
#include "modulos/Veeder.h"
#include "platform/Exception.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "service/Principal.h"
#include "support/LogTeste.h"
#include "support/PostgresTeste.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace sondex {
namespace {

using testing::Momento;

// A station with its database, a back office and a data module: what the thread needs to live.
class ServicoThreadTest : public testing::BancoTest {
protected:
  void SetUp() override {
    BancoTest::SetUp();
    if (IsSkipped()) {
      return;
    }
    simulador_.Iniciar(0);
    Escrever(CaminhoTalvora("C:\\Talvora\\Conf\\SondexWeb.ini"),
             "[ENDERECOS]\r\nBACKOFFICE_REMOTO=" + simulador_.Base() + "\r\n");
    modulo_ = std::make_unique<Tdm_veeder>();
    dm_veeder = modulo_.get();
  }
  void TearDown() override {
    dm_veeder = nullptr;
    modulo_.reset();
    simulador_.Parar();
    BancoTest::TearDown();
  }

  void Configurar(const std::string& texto) { Escrever(ArquivoConfiguracaoVeeder(), texto); }
  std::string LogDiagnostico() const {
    std::string todos;
    for (const auto& e : std::filesystem::recursive_directory_iterator(Raiz() / "LOG")) {
      if (e.path().string().find("TraviaSondex") != std::string::npos && e.is_regular_file()) {
        todos += Ler(e.path());
      }
    }
    return todos;
  }
  // The log lines without their timestamps.
  std::vector<std::string> Mensagens() const { return testing::MensagensDeLog(LogDiagnostico()); }

  BackOfficeSimulator simulador_;
  std::unique_ptr<Tdm_veeder> modulo_;
  TTalvoraSondex* servico_ = nullptr;
};

TEST_F(ServicoThreadTest, MissingConfigurationFileIsLoggedAndEndsTheProcess) {
  EXPECT_THROW(TServicoThread(true, TabelaFamilias()), ProcessRestartRequested);
  EXPECT_EQ(Mensagens(), (std::vector<std::string>{
                             "Atenção!\rArquivo de configuração do Veeder Root não encontrado",
                             "Reinicia Processo!"}));
}

TEST_F(ServicoThreadTest, CreationSetsTheLogSwitchAndBootstrapsTheToken) {
  Configurar("[CONFIGURACAO]\r\nlog=yes\r\nUNIDADE_NEGOCIO=42\r\n");
  TServicoThread thread(true, TabelaFamilias());
  EXPECT_FALSE(LogAtivo()); // only the exact "YES" keeps the diagnostic log on
  EXPECT_TRUE(thread.Suspended());
  const auto pedidos = simulador_.RequisicoesPara("/TALVORA_PDV/TOKEN_PDV");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Corpo, R"({"UNIDADE_NEGOCIO":42})");
  EXPECT_NE(dm_veeder->JsonConnection1.Token()->refresh_token, "");
}

TEST_F(ServicoThreadTest, ServiceStartFailsWithoutTheTokenAndRefusesASecondThread) {
  Configurar(
      "[CONFIGURACAO]\r\nUNIDADE_NEGOCIO=1\r\nPROTOCOLO=NENHUM\r\n[LEITURA]\r\nHORARIOS=23:59\r\n");
  {
    // The back office is gone: the token bootstrap fails and so does the start.
    simulador_.Parar();
    TTalvoraSondex servico;
    bool iniciado = true;
    servico.ServiceStart(iniciado);
    EXPECT_FALSE(iniciado);
    EXPECT_EQ(servico.ServicoThread, nullptr);
  }
  simulador_.Iniciar(0);
  Escrever(CaminhoTalvora("C:\\Talvora\\Conf\\SondexWeb.ini"),
           "[ENDERECOS]\r\nBACKOFFICE_REMOTO=" + simulador_.Base() + "\r\n");
  modulo_ = std::make_unique<Tdm_veeder>();
  dm_veeder = modulo_.get();
  // The loop would wait for 23:59; stop it at its first idle sleep.
  Clock().AoDormir = [this](std::int64_t ms) {
    if (ms == 20000 && servico_ != nullptr && servico_->ServicoThread) {
      servico_->ServicoThread->Terminate();
    }
  };
  TTalvoraSondex servico;
  servico_ = &servico;
  bool iniciado = false;
  servico.ServiceStart(iniciado);
  ASSERT_TRUE(iniciado);
  TServicoThread* primeira = servico.ServicoThread.get();
  EXPECT_FALSE(servico.StartServicoThread(2));
  EXPECT_EQ(servico.ServicoThread.get(), primeira);
  bool parado = false;
  servico.ServiceStop(parado);
  EXPECT_TRUE(parado);
  EXPECT_EQ(servico.ServicoThread, nullptr);
  servico_ = nullptr;
  Clock().AoDormir = nullptr;
  // The orderly stop closed the run's start row.
  EXPECT_EQ(Valor("select count(*) from sistema_registro where sre_ts_fim is not null"), "1");
}

TEST_F(ServicoThreadTest, AFailedStartSaysWhyInTheSystemLog) {
  Configurar("[CONFIGURACAO]\r\nUNIDADE_NEGOCIO=1\r\n");
  simulador_.Parar();
  TTalvoraSondex servico;
  bool iniciado = true;
  servico.ServiceStart(iniciado);
  EXPECT_FALSE(iniciado);
  // The system log folds accents.
  EXPECT_NE(LogSistema().find("Exception Erro: Erro de comunicacao com "), std::string::npos)
      << LogSistema();
}

TEST_F(ServicoThreadTest, AStopDuringACycleWaitsForTheCycleToEnd) {
  // A console on loopback with one tank; the back office holds its tank list a while, so the stop
  // request arrives while the cycle runs on the main thread.
  gauge_sim::veeder::SimuladorVeeder console(
      gauge_sim::veeder::LerConfiguracao("clock 2503070905\ntank 01 volume=8502\n"));
  const int porta = console.OuvirTcp("127.0.0.1", 0);
  console.Iniciar();
  Configurar("[CONFIGURACAO]\r\nUNIDADE_NEGOCIO=1\r\nPROTOCOLO=VEDEER_ROOT\r\nTEMPO=30\r\n"
             "REDE=YES\r\nIP=127.0.0.1\r\nPORTA_SOCKET=" +
             std::to_string(porta) + "\r\n");
  TRespostaProgramada tanques(
      200,
      R"({"RET":0,"OBJ":[{"tan_cd_tanque":11,"tan_ds_veeder_root":"01","tan_ds_referencia":"A"}]})");
  tanques.AtrasoMs = 400;
  simulador_.Programar("/TANQUE/CONSULTAR", tanques);

  TTalvoraSondex servico;
  bool iniciado = false;
  bool parado = false;
  bool cicloTerminadoAntesDaParada = true;
  std::thread controle([&] {
    servico.ServiceStart(iniciado);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (iniciado && simulador_.RequisicoesPara("/TANQUE/CONSULTAR").empty() &&
           std::chrono::steady_clock::now() < limite) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    cicloTerminadoAntesDaParada =
        LogDiagnostico().find("Voltou para a Thread") != std::string::npos;
    servico.ServiceStop(parado);
    TMainThread::Instancia().Terminar();
  });
  TMainThread::Instancia().ExecutarLaco(); // the cycle runs here, as in the service
  controle.join();

  ASSERT_TRUE(iniciado);
  EXPECT_TRUE(parado);
  EXPECT_FALSE(cicloTerminadoAntesDaParada);
  // The cycle ran to its end: the measure went out and the thread said it was back.
  EXPECT_EQ(simulador_.RequisicoesPara("/TANQUE_MEDIDA/ATUALIZAR").size(), 1u);
  const auto mensagens = Mensagens();
  EXPECT_EQ(std::count(mensagens.begin(), mensagens.end(), "Voltou para a Thread"), 1);
  EXPECT_EQ(Valor("select count(*) from sistema_registro where sre_ts_fim is not null"), "1");
}

TEST_F(ServicoThreadTest, ScheduleModeRunsOneCycleAtTheDueTimeAndKeepsItsBookkeeping) {
  Configurar("[CONFIGURACAO]\r\nUNIDADE_NEGOCIO=1\r\nPROTOCOLO=veeder_root\r\n"
             "[LEITURA]\r\nHORARIOS=08:00;\r\nDATA_ULTIMA_LEITURA=06/03/2025\r\n"
             "HORA_ULTIMA_LEITURA=09:00:00\r\n");
  Clock().Ajustar(Momento(2025, 3, 7, 7, 59, 30));
  TServicoThread thread(true, TabelaFamilias());
  int ciclos = 0;
  Clock().AoDormir = [&](std::int64_t) {
    if (Clock().Agora() > Momento(2025, 3, 7, 8, 2)) {
      thread.Terminate();
    }
  };
  thread.Execute(); // on this thread, as the foreground run does
  Clock().AoDormir = nullptr;
  for (const auto& m : Mensagens()) {
    ciclos += m == "Inicia Leitura" ? 1 : 0;
  }
  EXPECT_EQ(ciclos, 1);
  const auto mensagens = Mensagens();
  const std::vector<std::string> inicio(mensagens.begin(), mensagens.begin() + 3);
  EXPECT_EQ(inicio, (std::vector<std::string>{"Entrou Na Thead", "Horarios:08:00;",
                                              "Horario não configurado para leitura."}));
  const auto ciclo = std::find(mensagens.begin(), mensagens.end(), "Atualiza");
  ASSERT_NE(ciclo, mensagens.end());
  EXPECT_EQ(std::vector<std::string>(ciclo, ciclo + 4),
            (std::vector<std::string>{"Atualiza", "Inicia Leitura", "Protocolo não configurado",
                                      "Voltou para a Thread"}));
  const TIniFile ini(ArquivoConfiguracaoVeeder());
  EXPECT_EQ(ini.ReadString("LEITURA", "DATA_ULTIMA_LEITURA", ""), "07/03/2025");
  const TDateTime hora = ini.ReadTime("LEITURA", "HORA_ULTIMA_LEITURA", {});
  EXPECT_GE(hora, TDateTime::EncodeTime(8, 0, 0, 0));
  EXPECT_LT(hora, TDateTime::EncodeTime(8, 0, 30, 0));
  // Start and orderly end of the run in the database.
  EXPECT_EQ(Valor("select count(*) from sistema_registro where sre_ts_fim is not null"), "1");
}

TEST_F(ServicoThreadTest, IntervalModeRunsAtOnceThenAfterTheInterval) {
  Configurar(
      "[CONFIGURACAO]\r\nUNIDADE_NEGOCIO=1\r\nPROTOCOLO=OUTRO\r\nINVERVALO_ENTRE_LEITURAS=1\r\n");
  TServicoThread thread(true, TabelaFamilias());
  const TDateTime inicio = Clock().Agora();
  std::vector<TDateTime> ciclos;
  Clock().AoDormir = [&](std::int64_t) {
    if (Clock().Agora() > inicio.IncSecond(150)) {
      thread.Terminate();
    }
  };
  thread.Execute();
  Clock().AoDormir = nullptr;
  int n = 0;
  for (const auto& m : Mensagens()) {
    n += m == "Inicia Leitura" ? 1 : 0;
  }
  // At 0 s, then when more than 60 s have passed since the end of each cycle: 61 s and 122 s.
  EXPECT_EQ(n, 3);
}

TEST_F(ServicoThreadTest, WhenTheServiceCannotStartTheBodyEndsAndTheSystemLogSaysWhy) {
  Configurar("[CONFIGURACAO]\r\nUNIDADE_NEGOCIO=1\r\nPROTOCOLO=OUTRO\r\n");
  // The station's own service list is unusable, so the schema update stops the start.
  std::filesystem::create_directories(CaminhoTalvora("Conf/scripts/servicos.sql"));
  TServicoThread thread(true, TabelaFamilias());
  thread.Execute();
  EXPECT_TRUE(Mensagens().empty()) << LogDiagnostico();
  // The system log folds accents.
  EXPECT_NE(LogSistema().find("EInOutError Erro: Lista de scripts nao encontrada: "),
            std::string::npos)
      << LogSistema();
}

TEST_F(ServicoThreadTest, MalformedScheduleEndsThroughTheSystemManager) {
  struct Caso {
    const char* chaves;
    const char* erro;
  } casos[] = {
      {"[LEITURA]\r\nHORARIOS=8h00;12:00\r\n", "EConvertError Erro: '8h00' is not a valid time"},
      {"INVERVALO_ENTRE_LEITURAS=dez\r\n",
       "EConvertError Erro: 'dez' is not a valid integer value"},
  };
  for (const Caso& c : casos) {
    Configurar(std::string("[CONFIGURACAO]\r\nUNIDADE_NEGOCIO=1\r\nPROTOCOLO=OUTRO\r\n") +
               c.chaves);
    TServicoThread thread(true, TabelaFamilias());
    EXPECT_THROW(thread.Execute(), ProcessRestartRequested) << c.chaves;
    EXPECT_NE(LogSistema().find(c.erro), std::string::npos) << c.chaves;
  }
  // The error record waits in its queue file for the next start.
  bool fila = false;
  for (const auto& e :
       std::filesystem::directory_iterator(CaminhoTalvora("C:\\TALVORA\\LOG\\PDV"))) {
    fila = fila || e.path().filename().string().rfind("LogRegSis_", 0) == 0;
  }
  EXPECT_TRUE(fila);
}

} // namespace
} // namespace sondex
