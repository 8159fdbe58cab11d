// The foreground run (SondexWeb EXECUTA) of an RSP gauge as a whole process: one reading cycle
// over TCP against the gauge simulator, the measures in the back office and the run trail.
#include "EstacaoE2E.h"
#include "modulos/Rsp.h"

namespace sondex::testing {
namespace {

using Textos = std::vector<std::string>;

class RspExecutaE2E : public EstacaoE2E {};

TEST_F(RspExecutaE2E, OneCycleOverTcpUploadsTheProbesVolumesAndEnds) {
  // The back office lists tanks "01" and "02": probes 1 and 2.
  gauge_sim::rsp::SimuladorRsp medidor(
      gauge_sim::rsp::LerConfiguracao("probe 1 volume=8502\nprobe 2 volume=12033.6\n"));
  const int porta = medidor.OuvirTcp("127.0.0.1", 0);
  medidor.Iniciar();
  EscreverVeeder("[CONFIGURACAO]\r\nPROTOCOLO=RSP\r\nlog=YES\r\nIP=127.0.0.1\r\nPORTA_SOCKET=" +
                 std::to_string(porta) + "\r\nTEMPO=100\r\nUNIDADE_NEGOCIO=1\r\n");

  const ExecucaoPrograma r = Executar({"EXECUTA"}, 60000);
  ASSERT_TRUE(r.Status.has_value()) << "SondexWeb EXECUTA did not end:\n" << r.Saida;
  EXPECT_EQ(*r.Status, 0) << r.Saida;

  EXPECT_EQ(medidor.ComandosRecebidos(), (Textos{"[1]<get><product_volume><probe><1>(end)",
                                                 "[2]<get><product_volume><probe><2>(end)"}));
  EXPECT_EQ(Corpos("/TANQUE/CONSULTAR"), Textos{R"({"TAN_FL_VEEDER_ROOT":"S"})"});
  EXPECT_EQ(
      Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
      Textos{R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":8502,"TAM_BL_CALCULAR_DESCARGA":true},)"
             R"({"TAM_CD_TANQUE":12,"TAM_VL_VOLUME":12033.6,"TAM_BL_CALCULAR_DESCARGA":true}])"});
  EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA").empty());
  EXPECT_TRUE(
      EmOrdem(MensagensDiagnostico(),
              {"Entrou Na Thead", "Atualiza", "Inicia Leitura", "Leitura de Tanques RSP",
               "Comunicação ok Ip:127.0.0.1", "[Envio][1]<get><product_volume><probe><1>(end)",
               "[String Lida na Porta][1]<ok><product_volume><1><1><+00008502E+00>(end)",
               "TANQUE 01 VOLUME: 8502", "TANQUE 02 VOLUME: 12033,6", "Socket  Disconnect",
               "Voltou para a Thread", "Reinicia Processo!"}));
  EXPECT_EQ(Valor("select count(*) from sistema_exception"), "0");
}

} // namespace
} // namespace sondex::testing
