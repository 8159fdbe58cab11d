// The service mode as a whole process (started, one cycle, stopped by the service manager's
// signal) and every mode's start without the station database.
#include "EstacaoE2E.h"
#include "support/ReceptorNotificacao.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

namespace sondex::testing {
namespace {

using Textos = std::vector<std::string>;

class ServicoE2E : public EstacaoE2E {
protected:
  // Waits until the condition holds or the time is up.
  template <typename Condicao>
  static bool AguardarAte(int milissegundos, Condicao condicao) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(milissegundos);
    while (!condicao()) {
      if (std::chrono::steady_clock::now() >= limite) {
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
  }

  bool CicloTerminado() const {
    const Textos mensagens = MensagensDiagnostico();
    return std::find(mensagens.begin(), mensagens.end(), "Voltou para a Thread") != mensagens.end();
  }
};

TEST_F(ServicoE2E, TheServiceReadsAtOnceAndStopsInOrderOnSigterm) {
  EscreverVeederTcp(IniciarConsoleTcp(kConsolePadrao));
  ReceptorNotificacao gerenciador(Raiz() / "notify.sock");

  auto servico = Iniciar({}, {{"NOTIFY_SOCKET", gerenciador.Caminho().string()}});
  // Ready once the reading thread runs.
  EXPECT_EQ(gerenciador.Receber(60000), std::optional<std::string>("READY=1"));
  ASSERT_TRUE(AguardarAte(60000, [&] { return CicloTerminado(); })) << "no reading cycle:\n"
                                                                    << servico->Saida();
  // The service lives on after its cycle.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_FALSE(servico->Aguardar(0).has_value()) << servico->Saida();
  EXPECT_EQ(Valor("select count(*) from sistema_registro where sre_ts_fim is null"), "1");

  servico->Sinalizar(SIGTERM);
  const std::optional<int> status = servico->Aguardar(30000);
  ASSERT_TRUE(status.has_value()) << "the service did not stop:\n" << servico->Saida();
  EXPECT_EQ(*status, 0) << servico->Saida();
  EXPECT_EQ(gerenciador.Receber(0), std::optional<std::string>("STOPPING=1"));

  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR").size(), 1U);
  EXPECT_TRUE(EmOrdem(MensagensDiagnostico(),
                      {"Entrou Na Thead", "Atualiza", "Inicia Leitura", "Voltou para a Thread"}));
  const Textos mensagens = MensagensDiagnostico();
  EXPECT_EQ(std::count(mensagens.begin(), mensagens.end(), "Reinicia Processo!"), 0);
  // The start row is closed by the orderly stop.
  EXPECT_EQ(Linhas("select sre_cd_registro, sre_ts_fim is not null, sre_ts_fim >= sre_ts_inicio "
                   "from sistema_registro"),
            (std::vector<Textos>{{"1", "t", "t"}}));
  const std::string sistema = TextoLogSistema();
  EXPECT_NE(sistema.find("SistemaGerenciamento - ServicoIniciar"), std::string::npos) << sistema;
  EXPECT_NE(sistema.find("SistemaGerenciamento - ServicoFinalizar"), std::string::npos) << sistema;
  EXPECT_NE(sistema.find("update sistema_registro set sre_ts_fim = "), std::string::npos)
      << sistema;
}

TEST_F(ServicoE2E, AStopDoesNotWaitOnASilentConsole) {
  // The console takes the request in and never answers; the reader would wait two minutes.
  const int porta = IniciarConsoleTcp(std::string(kConsolePadrao) + "fault silence\n");
  EscreverVeeder("[CONFIGURACAO]\r\nPROTOCOLO=VEDEER_ROOT\r\nlog=YES\r\nREDE=YES\r\n"
                 "IP=127.0.0.1\r\nPORTA_SOCKET=" +
                 std::to_string(porta) + "\r\nTEMPO=120000\r\nUNIDADE_NEGOCIO=1\r\n");
  auto servico = Iniciar({});
  ASSERT_TRUE(AguardarAte(60000, [&] { return !Console().ComandosRecebidos().empty(); }))
      << servico->Saida();

  servico->Sinalizar(SIGTERM);
  // Well before the reader's own time-out: the wait is given up a few seconds after the stop.
  const std::optional<int> status = servico->Aguardar(60000);
  ASSERT_TRUE(status.has_value()) << "the service did not stop:\n" << servico->Saida();
  EXPECT_EQ(*status, 0) << servico->Saida();
  const Textos mensagens = MensagensDiagnostico();
  EXPECT_TRUE(EmOrdem(mensagens, {"Inicia Leitura",
                                  "EEsperaAbandonada Erro: Espera abandonada: o serviço está "
                                  "parando.",
                                  "Servico em parada: leitura encerrada sem reiniciar"}));
  EXPECT_EQ(std::count(mensagens.begin(), mensagens.end(), "Reinicia Processo!"), 0);
  EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/ATUALIZAR").empty());
  // The run's end is recorded as for any orderly stop.
  EXPECT_EQ(Valor("select count(*) from sistema_registro where sre_ts_fim is null"), "0");
}

TEST_F(ServicoE2E, WithoutTheDatabaseNoModeStarts) {
  EscreverVeederTcp(IniciarConsoleTcp(kConsolePadrao));
  DerrubarBanco();

  // (The configuration mode opens the connection dialog instead: ConfiguradorTest.)
  for (const Textos& argumentos : {Textos{"EXECUTA"}, Textos{}}) {
    SCOPED_TRACE(argumentos.empty() ? std::string("(service)") : argumentos.front());
    const ExecucaoPrograma r = ExecutarSeparando(argumentos, 30000);
    ASSERT_TRUE(r.Status.has_value()) << r.Saida << r.Erros;
    EXPECT_NE(*r.Status, 0);
    EXPECT_EQ(r.Erros, "Erro ao conectar no banco de dados: Erro ao conectar no banco de dados\n");
    EXPECT_EQ(r.Saida, "");
  }
  EXPECT_TRUE(BackOffice().Requisicoes().empty());
  EXPECT_TRUE(Console().ComandosRecebidos().empty());
  EXPECT_TRUE(MensagensDiagnostico().empty());
}

} // namespace
} // namespace sondex::testing
