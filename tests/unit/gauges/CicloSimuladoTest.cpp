// Whole RSP and Nexxo reading cycles run by the reading thread in this process, against the gauge
// simulator on loopback TCP or a pseudo-terminal and the back-office simulator, on the fake clock.
#include "database/Aplicacao.h"
#include "gauges/Familias.h"
#include "modulos/Nexxo.h"
#include "modulos/Rsp.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "reading/ServicoThread.h"
#include "support/BackOfficeSupport.h"
#include "support/LogTeste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace sondex {
namespace {

using Textos = std::vector<std::string>;

// The fixture owns the gauge simulator, the data module and the reading thread. Their destruction
// order is set by TearDown.
class CicloSimuladoTest : public testing::BackOfficeTest {
protected:
  void SetUp() override {
    BackOfficeTest::SetUp();
    IniciarSimulador();
    DefinirArgumentosLinhaComando({});
  }

  // The thread is destroyed before the module and the gauge simulator it talks to. dm_veeder is
  // cleared before the module it points at is freed.
  void TearDown() override {
    thread_.reset();
    dm_veeder = nullptr;
    dm_.reset();
    medidor_.reset();
    BackOfficeTest::TearDown();
  }

  // The back office's tank list: gauge numbers, tank code 10 + place, reference = the number.
  void DefinirTanques(const Textos& numeros) {
    // Tank codes start at 11 and follow list order. For {"5","2","4","9"} the codes are 11, 12, 13
    // and 14, so probe 9 uploads under code 14.
    auto lista = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < numeros.size(); ++i) {
      lista.push_back(Tanque(static_cast<int>(11 + i), numeros[i], numeros[i]));
    }
    sim_->DefinirTanques(lista);
  }

  void Configurar(const std::string& protocolo) {
    // A new TIniFile is opened over the same file. IniciarRsp and IniciarNexxo write more keys
    // afterwards through their own TIniFile.
    TIniFile ini(ArquivoConfiguracaoVeeder());
    ini.WriteString("CONFIGURACAO", "PROTOCOLO", protocolo);
    ini.WriteString("CONFIGURACAO", "log", "YES");
    ini.WriteInteger("CONFIGURACAO", "UNIDADE_NEGOCIO", 42);
    ini.WriteInteger("CONFIGURACAO", "TEMPO", 100);
  }

  // An RSP gauge on a loopback port.
  gauge_sim::rsp::SimuladorRsp& IniciarRsp(const std::string& configuracao) {
    auto medidor = std::make_unique<gauge_sim::rsp::SimuladorRsp>(
        gauge_sim::rsp::LerConfiguracao(configuracao));
    // With port 0 the listening port is chosen at run time. The number returned is the one written
    // as PORTA_SOCKET, so the thread connects to this simulator.
    const int porta = medidor->OuvirTcp("127.0.0.1", 0);
    medidor->Iniciar();
    Configurar("RSP");
    TIniFile ini(ArquivoConfiguracaoVeeder());
    ini.WriteString("CONFIGURACAO", "IP", "127.0.0.1");
    ini.WriteInteger("CONFIGURACAO", "PORTA_SOCKET", porta);
    // The reference is taken before the move, because medidor is empty afterwards. The object
    // itself is now owned by medidor_ and stays at the same address.
    auto& referencia = *medidor;
    medidor_ = std::move(medidor);
    return referencia;
  }

  // A Nexxo gauge on a pseudo-terminal.
  gauge_sim::nexxo::SimuladorNexxo& IniciarNexxo(const std::string& configuracao) {
    auto medidor = std::make_unique<gauge_sim::nexxo::SimuladorNexxo>(
        gauge_sim::nexxo::LerConfiguracao(configuracao));
    // The pseudo-terminal's device path is written as PORTA, with a fixed rate of 9600.
    const std::string dispositivo = medidor->AbrirPseudoTerminal();
    medidor->Iniciar();
    Configurar("NEXXO");
    TIniFile ini(ArquivoConfiguracaoVeeder());
    ini.WriteString("CONFIGURACAO", "PORTA", dispositivo);
    ini.WriteString("CONFIGURACAO", "BITSPORSEGUNDO", "9600");
    auto& referencia = *medidor;
    medidor_ = std::move(medidor);
    return referencia;
  }

  TServicoThread& Thread() {
    // Built on first use and then reused. Later calls in one test share the same thread and the
    // connection it keeps.
    if (!thread_) {
      dm_ = CriarModulo();
      dm_veeder = dm_.get();
      thread_ = std::make_unique<TServicoThread>(true, TabelaFamilias());
    }
    return *thread_;
  }

  Textos Corpos(const std::string& caminho) const {
    Textos corpos;
    for (const auto& r : sim_->RequisicoesPara(caminho)) {
      corpos.push_back(r.Corpo);
    }
    return corpos;
  }

  // Whether the lines occur in the diagnostic log in this order (others may lie between).
  static ::testing::AssertionResult NoLog(const Textos& esperadas) {
    // Each expected line is searched for from just past the previous match. This enforces order
    // but allows gaps: {"a","c"} matches {"a","b","c"} but not {"c","a"}.
    const Textos linhas = testing::MensagensDiagnostico();
    auto it = linhas.begin();
    for (const auto& e : esperadas) {
      it = std::find(it, linhas.end(), e);
      if (it == linhas.end()) {
        std::string todas;
        for (const auto& l : linhas) {
          todas += l + "\n";
        }
        return ::testing::AssertionFailure() << "missing, or out of order: " << e << "\nin\n"
                                             << todas;
      }
      // Stepping past the match means an expected line that is repeated needs its own later
      // occurrence.
      ++it;
    }
    return ::testing::AssertionSuccess();
  }

  std::unique_ptr<gauge_sim::SimuladorMedidor> medidor_;
  std::unique_ptr<Tdm_veeder> dm_;
  std::unique_ptr<TServicoThread> thread_;
};

// This timestamp is expected at the end of each "STRING INEXISTENTE" line. It must equal the time
// the test clock reports.
const std::string kData = "07/03/2025 09:05:03";

TEST_F(CicloSimuladoTest, RspCycleUploadsTheVolumesOfTheProbesTheGaugeAnswersFor) {
  // The gauge answers for probes 5, 2 and 9. The tank list adds probe 4, which the gauge does not
  // know.
  auto& medidor =
      IniciarRsp("probe 5 volume=123.45\nprobe 2 volume=4100\nprobe 9 volume=12033.6\n");
  // Probe 4 is unknown to the gauge.
  DefinirTanques({"5", "2", "4", "9"});

  Thread().Executa();

  // Requests follow the tank list's order and carry a running counter, 1 to 4. The unknown probe
  // is asked too.
  EXPECT_EQ(medidor.ComandosRecebidos(), (Textos{"[1]<get><product_volume><probe><5>(end)",
                                                 "[2]<get><product_volume><probe><2>(end)",
                                                 "[3]<get><product_volume><probe><4>(end)",
                                                 "[4]<get><product_volume><probe><9>(end)"}));
  // A single upload carries the three answered tanks, with codes 11, 12 and 14. Probe 4's tank
  // (code 13) is left out.
  EXPECT_EQ(
      Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
      Textos{R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":123.45,"TAM_BL_CALCULAR_DESCARGA":true},)"
             R"({"TAM_CD_TANQUE":12,"TAM_VL_VOLUME":4100,"TAM_BL_CALCULAR_DESCARGA":true},)"
             R"({"TAM_CD_TANQUE":14,"TAM_VL_VOLUME":12033.6,"TAM_BL_CALCULAR_DESCARGA":true}])"});
  // The wire value +00012345E-02 is 12345 × 10^-2 = 123.45. The log writes it with a comma, as
  // "123,45".
  EXPECT_TRUE(NoLog({"Inicia Leitura", "Leitura de Tanques RSP", "Comunicação ok Ip:127.0.0.1",
                     "[Envio][1]<get><product_volume><probe><5>(end)",
                     "[String Lida na Porta][1]<ok><product_volume><5><1><+00012345E-02>(end)",
                     "TANQUE 5 VOLUME: 123,45", "TANQUE 2 VOLUME: 4100",
                     "[String Lida na Porta][3]<error><unknown_probe><4>(end)",
                     "STRING INEXISTENTE TANQUE 4 " + kData, "TANQUE 9 VOLUME: 12033,6",
                     "Socket  Disconnect", "Voltou para a Thread"}));
}

TEST_F(CicloSimuladoTest, RspGaugeFaultsCostOnlyTheTanksTheyHit) {
  auto& medidor = IniciarRsp("probe 1 volume=10\nprobe 2 volume=20\nprobe 3 volume=30\n");
  DefinirTanques({"1", "2", "3"});
  using gauge_sim::rsp::FalhasSimuladas;
  struct Caso {
    const char* nome;
    FalhasSimuladas falhas;
    Textos linhas;
    std::string corpo;
  };
  FalhasSimuladas atrasada;
  atrasada.Atrasado = 1;
  FalhasSimuladas maiusculas;
  maiusculas.Status = "OK";
  FalhasSimuladas outroPedido;
  outroPedido.OutroPedido = true;
  FalhasSimuladas volumeInvalido;
  volumeInvalido.VolumeInvalido = true;
  FalhasSimuladas silencio;
  silencio.Silencio = true;
  // In the late-answer case only tank 3 uploads, as code 13 with volume 30.
  const std::string medida3 =
      R"([{"TAM_CD_TANQUE":13,"TAM_VL_VOLUME":30,"TAM_BL_CALCULAR_DESCARGA":true}])";
  // An empty corpo means the case expects no upload at all.
  const std::vector<Caso> casos = {
      // Request 1's answer lands in request 2's wait, ahead of its own: neither is taken.
      {"late answer",
       atrasada,
       {"STRING INEXISTENTE TANQUE 1 " + kData,
        "[String Lida na Porta][1]<ok><product_volume><1><1><+00000010E+00>(end)"
        "[2]<ok><product_volume><2><2><+00000020E+00>(end)",
        "STRING INEXISTENTE TANQUE 2 " + kData, "TANQUE 3 VOLUME: 30"},
       medida3},
      {"OK in capitals", maiusculas, {"STRING INEXISTENTE TANQUE 3 " + kData}, ""},
      {"another request", outroPedido, {"STRING INEXISTENTE TANQUE 3 " + kData}, ""},
      {"bad volume", volumeInvalido, {"[Erro ao calcular medida]+0000x030E+00"}, ""},
      {"silence", silencio, {"[String Lida na Porta]", "STRING INEXISTENTE TANQUE 3 " + kData}, ""},
  };
  // All cases share one thread, since Thread() builds it only once. Only the back office's
  // register is cleared per case. The diagnostic log keeps growing, so NoLog searches every case's
  // lines so far.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    medidor.DefinirFalhas(c.falhas);
    sim_->LimparRegistro();
    Thread().Executa();
    EXPECT_TRUE(NoLog(c.linhas));
    // An empty corpo is compared against an empty list, not a list with one empty body.
    EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR"), c.corpo.empty() ? Textos{} : Textos{c.corpo});
  }
}

TEST_F(CicloSimuladoTest, NexxoCycleOrdersEachTankWaitsAMinuteAndUploads) {
  auto& medidor = IniciarNexxo("tank 1 volume=12345\ntank 2 volume=0\ntank 3 volume=4100\n");
  // Tank "1" is not how the gauge writes it: the answer says "01".
  DefinirTanques({"01", "02", "1", "03"});

  Thread().Executa();

  // Each tank gets two commands, "@M" then "$H", with the reference exactly as listed, "1"
  // included.
  EXPECT_EQ(medidor.ComandosRecebidos(),
            (Textos{"@M01", "$H01", "@M02", "$H02", "@M1", "$H1", "@M03", "$H03"}));
  // Only codes 11 and 14 upload. Tank "02", whose volume is 0, and tank "1" are absent.
  EXPECT_EQ(
      Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
      Textos{R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":12345,"TAM_BL_CALCULAR_DESCARGA":true},)"
             R"({"TAM_CD_TANQUE":14,"TAM_VL_VOLUME":4100,"TAM_BL_CALCULAR_DESCARGA":true}])"});
  EXPECT_TRUE(NoLog({"Leitura de Tanques Nexxo", "Solicita Medida tanque", "[Envio](@M01\xEE)",
                     "Retorno(@M01\xEE)", "[Envio]($H01\xCD)", "Retorno(01D001250+021500012345O)",
                     "TANQUE 01 VOLUME: 12345", "Tanque de envio:1 diferente do retorno:01",
                     "TANQUE 03 VOLUME: 4100", "Voltou para a Thread"}));
  // Sonos lists the recorded waits. Exactly four are 60000, the same as the number of tanks
  // listed.
  const auto sonos = Clock().Sonos();
  EXPECT_EQ(std::count(sonos.begin(), sonos.end(), 60000), 4) << ::testing::PrintToString(sonos);
}

TEST_F(CicloSimuladoTest, ASilentNexxoGaugeRestartsTheProcess) {
  auto& medidor = IniciarNexxo("tank 1 volume=12345\n");
  DefinirTanques({"01"});
  gauge_sim::nexxo::FalhasSimuladas silencio;
  silencio.Silencio = true;
  medidor.DefinirFalhas(silencio);

  // Here a silent gauge makes Executa throw ProcessRestartRequested instead of returning.
  EXPECT_THROW(Thread().Executa(), ProcessRestartRequested);

  EXPECT_TRUE(NoLog({"Retorno", "NÃO FOI POSSIVEL LER STRING NA PORTA", "Reinicia Processo!"}));
  EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/ATUALIZAR").empty());
}

} // namespace
} // namespace sondex
