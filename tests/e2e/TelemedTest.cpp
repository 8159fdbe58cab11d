// The foreground run (SondexWeb EXECUTA) against simulated Telemed gauges: the first generation
// over a serial line, the second generation's HTTP interface, and the second generation's serial
// cycle with its interval rewrite.
#include "modulos/Telemed.h"

#include "EstacaoE2E.h"

#include <memory>

namespace sondex::testing {
namespace {

using Textos = std::vector<std::string>;
namespace sim = gauge_sim::telemed;

// Bound in milliseconds for one EXECUTA run before it counts as hung.
constexpr int kEsperaCicloMs = 60000;

class TelemedE2E : public EstacaoE2E {
protected:
  // gauge_ is null when a test failed before creating it. The gauge is stopped before the base
  // tear-down.
  void TearDown() override {
    if (gauge_) {
      gauge_->Parar();
    }
    EstacaoE2E::TearDown();
  }
  // The ASSERT here only returns from this helper. The calling test goes on, and its later checks
  // then fail with their own messages.
  void ExecutarUmCiclo() {
    const ExecucaoPrograma r = Executar({"EXECUTA"}, kEsperaCicloMs);
    ASSERT_TRUE(r.Status.has_value()) << "SondexWeb EXECUTA did not end:\n" << r.Saida;
    EXPECT_EQ(*r.Status, 0) << r.Saida;
  }
  std::unique_ptr<sim::SimuladorTelemed> gauge_;
};

// false selects the first generation; the two second-generation tests pass true.
TEST_F(TelemedE2E, FirstGenerationOverASerialLine) {
  gauge_ = std::make_unique<sim::SimuladorTelemed>(
      false, sim::LerConfiguracao("tank 1 volume=8502\ntank 2 volume=12033.6\n"));
  // The pseudo-terminal's path becomes PORTA, so the station reads it like a serial line.
  const std::string porta = gauge_->AbrirPseudoTerminal();
  gauge_->Iniciar();
  EscreverVeeder("[CONFIGURACAO]\r\nPROTOCOLO=TELEMED_V1\r\nlog=YES\r\nPORTA=" + porta +
                 "\r\nTEMPO=100\r\nUNIDADE_NEGOCIO=1\r\n");

  ExecutarUmCiclo();

  // One command per tank, in tank order.
  EXPECT_EQ(gauge_->ComandosRecebidos(), (Textos{"*201*", "*202*"}));
  // 12033.6 arrives as 12034 here and in the log, while the second generation below keeps 8502.5.
  EXPECT_EQ(
      Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
      Textos{R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":8502,"TAM_BL_CALCULAR_DESCARGA":true},)"
             R"({"TAM_CD_TANQUE":12,"TAM_VL_VOLUME":12034,"TAM_BL_CALCULAR_DESCARGA":true}])"});
  EXPECT_TRUE(
      EmOrdem(MensagensDiagnostico(),
              {"Inicia Leitura", "Leitura de Tanques TELEMED_V1", "[Envio]*201*",
               "[String Lida na Porta]1 VOLUME008502\r", "TANQUE 01 VOLUME: 8502", "[Envio]*202*",
               "TANQUE 02 VOLUME: 12034", "Voltou para a Thread", "Reinicia Processo!"}));
}

TEST_F(TelemedE2E, SecondGenerationOverTheGaugesHttpInterface) {
  gauge_ = std::make_unique<sim::SimuladorTelemed>(
      true, sim::LerConfiguracao(
                "password 771029\nvolume-text\ntank 1 volume=8502.5\ntank 2 volume=0\n"));
  // Port 0 lets the gauge take a free port, which is written as PORTA_SOCKET.
  const int porta = gauge_->OuvirHttp(0);
  gauge_->Iniciar();
  EscreverVeeder("[CONFIGURACAO]\r\nPROTOCOLO=TELEMED_V2\r\nlog=YES\r\nREDE=YES\r\n"
                 "IP=127.0.0.1\r\nPORTA_SOCKET=" +
                 std::to_string(porta) + "\r\nSENHA=771029\r\nUNIDADE_NEGOCIO=1\r\n");

  ExecutarUmCiclo();

  // Each tank repeats the same three requests: CL, OP carrying the password from SENHA, then MT
  // with the two-digit tank.
  EXPECT_EQ(gauge_->ComandosRecebidos(),
            (Textos{"POST /CL/", "POST /OP/?ID=771029", "POST /MT/?tanque=01", "POST /CL/",
                    "POST /OP/?ID=771029", "POST /MT/?tanque=02"}));
  // Tank 2 is read (its reply is in the log) but its volume 0 is not uploaded; only tank 11
  // reaches the back office.
  EXPECT_EQ(
      Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
      Textos{R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":8502.5,"TAM_BL_CALCULAR_DESCARGA":true}])"});
  const Textos mensagens = MensagensDiagnostico();
  EXPECT_TRUE(EmOrdem(mensagens, {"Leitura de Tanques TELEMED_V2",
                                  R"({"LeituraTanque":[{"Tanque":1,"VolumeMedido":"8502,50"}]})",
                                  "TANQUE 01 VOLUME: 8502,5",
                                  R"({"LeituraTanque":[{"Tanque":2,"VolumeMedido":"0,00"}]})",
                                  "Voltou para a Thread"}));
  // The password was sent in the OP query, yet it must appear in no diagnostic message and not in
  // the system log.
  for (const auto& mensagem : mensagens) {
    EXPECT_EQ(mensagem.find("771029"), std::string::npos) << mensagem;
  }
  EXPECT_EQ(TextoLogSistema().find("771029"), std::string::npos);
}

TEST_F(TelemedE2E, SecondGenerationSerialCycleSetsTheIntervalAfterReadingAll) {
  // Only one tank is defined, with reference 01 and Veeder code 001, so the commands below are for
  // that tank alone.
  BackOffice().DefinirTanques(nlohmann::ordered_json::parse(
      R"([{"tan_cd_tanque": 11, "tan_ds_veeder_root": "001", "tan_ds_referencia": "01"}])"));
  gauge_ = std::make_unique<sim::SimuladorTelemed>(
      true, sim::LerConfiguracao("tank 1 volume=4100 layout=long\n"));
  const std::string porta = gauge_->AbrirPseudoTerminal();
  gauge_->Iniciar();
  // The key's spelling is the one the station reads. It starts at 0 and is checked after the run.
  EscreverVeeder("[CONFIGURACAO]\r\nPROTOCOLO=TELEMED\r\nlog=YES\r\nPORTA=" + porta +
                 "\r\nTEMPO=100\r\nINVERVALO_ENTRE_LEITURAS=0\r\nUNIDADE_NEGOCIO=1\r\n");

  // The gauge's answer is read after the reader's own 5 s wait.
  ExecutarUmCiclo();

  // ID and LM carry the tank's codes; MA follows once every tank is read.
  EXPECT_EQ(gauge_->ComandosRecebidos(), (Textos{"ID01", "LM001", "MA"}));
  EXPECT_EQ(
      Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
      Textos{R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":4100,"TAM_BL_CALCULAR_DESCARGA":true}])"});
  EXPECT_TRUE(EmOrdem(MensagensDiagnostico(),
                      {"Leitura de Tanques TELEMED_V2",
                       "Aguardando Retorno... Pode demorar mais "
                       "de 5 min...",
                       "TANQUE 01 VOLUME: 4100", "Ler Todos os tanques", "Voltou para a Thread"}));
  // Rewritten from 0 to 10 after all tanks were read.
  EXPECT_EQ(Veeder().ReadString("CONFIGURACAO", "INVERVALO_ENTRE_LEITURAS", ""), "10");
}

} // namespace
} // namespace sondex::testing
