// The foreground run (SondexWeb EXECUTA) of an EZ station as a whole process: the stand-in client
// library on the station's second path, tank measures and deliveries reaching the back office,
// and the delivery bookkeeping carried to the next run.
#include "EstacaoE2E.h"

#include <fstream>

namespace sondex::testing {
namespace {

using Textos = std::vector<std::string>;
namespace fs = std::filesystem;

constexpr int kEsperaCicloMs = 60000;

class ExecutaEzE2E : public EstacaoE2E {
protected:
  void SetUp() override {
    EstacaoE2E::SetUp();
    if (HasFatalFailure() || IsSkipped()) {
      return;
    }
    fs::create_directories(Raiz() / "Interface");
    fs::copy_file(EZCLIENT_SIM_COMPLETO, Raiz() / "Interface" / "EZClient.so");
    std::ofstream(Raiz() / "ezclient.roteiro")
        << "tank id=1 number=1 name=Gasolina volume=8502\n"
           "tank id=2 number=2 name=Diesel volume=12033.6\n"
           "event id=41 device=1 generated=2025-03-07T06:45:00 volume=4102 product=8502\n"
           "event id=42 device=2 generated=2025-03-07T07:10:00 volume=0 product=12033.6\n";
    // The back office knows the EZ tanks by their numbers.
    BackOffice().DefinirTanques(nlohmann::ordered_json::parse(R"([
      {"tan_cd_tanque": 11, "tan_ds_veeder_root": "1", "tan_ds_referencia": "01"},
      {"tan_cd_tanque": 12, "tan_ds_veeder_root": "2", "tan_ds_referencia": "02"}])"));
    EscreverVeeder("[CONFIGURACAO]\r\nPROTOCOLO=EZTECH\r\nlog=YES\r\nIP=127.0.0.1\r\n"
                   "LER_DESCARGA=YES\r\nUNIDADE_NEGOCIO=1\r\n");
  }

  void ExecutarUmCiclo() {
    const ExecucaoPrograma r =
        Executar({"EXECUTA"}, kEsperaCicloMs,
                 {{"TALVORA_DRIVE_ROOT", (Raiz() / "unidade").string()},
                  {"EZCLIENT_SIM_ROTEIRO", (Raiz() / "ezclient.roteiro").string()},
                  {"EZCLIENT_SIM_REGISTRO", (Raiz() / "ezclient.registro").string()}});
    ASSERT_TRUE(r.Status.has_value()) << "SondexWeb EXECUTA did not end:\n" << r.Saida;
    EXPECT_EQ(*r.Status, 0) << r.Saida;
  }
};

TEST_F(ExecutaEzE2E, OneCycleUploadsTheMeasuresAndEachNewDeliveryOnce) {
  ExecutarUmCiclo();

  EXPECT_EQ(
      Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
      Textos{R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":8502,"TAM_BL_CALCULAR_DESCARGA":false},)"
             R"({"TAM_CD_TANQUE":12,"TAM_VL_VOLUME":12033.6,"TAM_BL_CALCULAR_DESCARGA":false}])"});
  const Textos entrada{R"([{"TAE_CD_TANQUE":11,"TAE_TS_INICIO":"07/03/2025 06:45:00",)"
                       R"("TAE_TS_FIM":"07/03/2025 06:45:00","TAE_VL_VOLUME_INICIO":4400,)"
                       R"("TAE_VL_VOLUME_FIM":8502,"TAE_VL_ENTRADA":4102}])"};
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA"), entrada);
  EXPECT_EQ(Veeder().ReadString("LEITURA_ENTRADA", "ULTIMO_ID", ""), "42");
  EXPECT_TRUE(
      EmOrdem(MensagensDiagnostico(),
              {"Entrou Na Thead", "LoadDll", "Não foi possivel carregar no caminho 1",
               "Caminho 2:C:\\Talvora\\Interface\\EZClient.dll", "Conectado", "Atualiza",
               "Inicia Leitura", "Leitura de Tanques EzTech", "Ler Tanques", "Novos Registros 2",
               "Proximo ID41", "Proximo ID42", "Voltou para a Thread", "Reinicia Processo!"}));
  EXPECT_EQ(Valor("select count(*) from sistema_exception"), "0");

  // The next run sends the measures again and no delivery twice.
  ExecutarUmCiclo();
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR").size(), 2u);
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA"), entrada);
}

} // namespace
} // namespace sondex::testing
