// The foreground run (SondexWeb EXECUTA) of the families that connect once per thread: the Fusion
// controller through the stand-in interop server, and the estimate from the station database.
#include "EstacaoE2E.h"
#include "database/UtilsDB.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace sondex::testing {
namespace {

using Textos = std::vector<std::string>;

// How long one foreground run may take before the test counts it as hung.
constexpr int kEsperaCicloMs = 60000;

class ControladoresE2E : public EstacaoE2E {
protected:
  // Runs "EXECUTA" once. The process must end within the wait and exit with status 0. A failed
  // ASSERT returns only from this helper.
  void ExecutarUmCiclo(const std::map<std::string, std::string>& ambiente = {}) {
    const ExecucaoPrograma r = Executar({"EXECUTA"}, kEsperaCicloMs, ambiente);
    ASSERT_TRUE(r.Status.has_value()) << "SondexWeb EXECUTA did not end:\n" << r.Saida;
    EXPECT_EQ(*r.Status, 0) << r.Saida;
  }
  void EscreverFamilia(const std::string& protocolo) {
    EscreverVeeder("[CONFIGURACAO]\r\nPROTOCOLO=" + protocolo +
                   "\r\nlog=YES\r\nUNIDADE_NEGOCIO=1\r\nIP=127.0.0.1\r\n");
  }
  // Binary mode keeps the file's CRLF line ends as written, so text appended to it keeps the same
  // format.
  static std::string LerArquivo(const std::filesystem::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

TEST_F(ControladoresE2E, FusionReadsTheTanksThroughTheServerInTheInterfaceFolder) {
  const std::filesystem::path interface = Raiz() / "Interface";
  std::filesystem::create_directories(interface);
  // The simulator library is placed in the Interface folder under this file name.
  std::filesystem::create_symlink(SONDEX_FUSION_SIM,
                                  interface / "86E69455-7FDD-3A4F-9002-7473CDBBEA81.so");
  const std::filesystem::path roteiro = Raiz() / "fusion.conf";
  const std::filesystem::path registro = Raiz() / "fusion.log";
  // The script reports tank 1 with status 1 and a volume, and tank 2 with status 0.
  std::ofstream(roteiro) << "state 0xFE\n"
                            "tank 1 status=1 volume=8502.25\n"
                            "tank 2 status=0\n";
  EscreverFamilia("FUSION");

  ExecutarUmCiclo({{"FUSION_SIM_CONFIG", roteiro.string()}, {"FUSION_SIM_LOG", registro.string()}});

  // Only tank 1 reaches the back office. Tank 2, reported with status 0, is absent from the body.
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
            Textos{R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":8502.25,)"
                   R"("TAM_BL_CALCULAR_DESCARGA":true}])"});
  // The diagnostic messages must appear in this order. The volume is logged with a decimal comma.
  EXPECT_TRUE(EmOrdem(MensagensDiagnostico(),
                      {"Entrou Na Thead", "Conceta DLL Fusion", "Conectado DLL Fusion",
                       "Conectado FusionConnect", "Não conectado", "Atualiza", "Inicia Leitura",
                       "Leitura de Tanques Fusion", "Ler Tanques", "TANQUE 01 VOLUME: 8502,25",
                       "Voltou para a Thread", "Reinicia Processo!"}));
  // The simulator records each call: the factory is created and released, the connection uses the
  // configured IP, then come the state query and one query for each tank.
  EXPECT_EQ(LerArquivo(registro), "DllGetClassObject\nCreateInstance\nrelease factory\n"
                                  "connect 127.0.0.1\nstate\ntank 1\ntank 2\n");
  EXPECT_EQ(Valor("select count(*) from sistema_exception"), "0");
}

TEST_F(ControladoresE2E, TraviaEstimatesTheTanksFromTheStationDatabase) {
  // The estimate's connection takes the user and password of the settings file.
  const std::filesystem::path pdv = Raiz() / "Conf" / "PDVService.ini";
  const std::string configuracao = LerArquivo(pdv);
  // Rewrites the settings file whole, with a SENHA line appended in the file's CRLF format.
  std::ofstream(pdv, std::ios::binary | std::ios::trunc)
      << configuracao << "SENHA=" << UtilsDB::SenhaBanco() << "\r\n";
  // The expected 8502.5 below equals the 07:00 manual reading of 9000 less the 497.5 L row at
  // 07:30. Neither the 10000 reading nor the 100 L row enters that sum.
  Linhas("insert into caixa_tanque_medida (ctm_ts_medida, ctm_vl_digitada, "
         "ctm_ds_tanque_referencia) values ('2025-03-07 06:00', 10000, '01'), "
         "('2025-03-07 06:00', 0, '02')");
  Linhas("insert into tanque_medida_manual (tmm_ts_medida, tmm_vl_digitada, "
         "tmm_ds_tanque_referencia) values ('2025-03-07 07:00', 9000, '01')");
  Linhas("insert into abastecimentos (data, hora, litros, tanque, imprimiu) values "
         "('2025-03-07', '07:30', 497.5, '01', 'S'), ('2025-03-07', '08:00', 100, '01', 'N')");
  EscreverFamilia("TRAVIA");

  ExecutarUmCiclo();

  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
            Textos{R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":8502.5,)"
                   R"("TAM_BL_CALCULAR_DESCARGA":true}])"});
  // Tank 02's reading of 0 logs "Medida não encontrada", and the tank is left out of the body.
  EXPECT_TRUE(
      EmOrdem(MensagensDiagnostico(),
              {"Entrou Na Thead", "Atualiza", "Inicia Leitura", "Leitura de Tanques Travia",
               "Tamque01", "Medida8502,5", "TANQUE 01 VOLUME: 8502,5", "Tamque02", "Medida0",
               "Medida não encontrada", "Voltou para a Thread", "Reinicia Processo!"}));
  EXPECT_EQ(Valor("select count(*) from sistema_exception"), "0");
}

TEST_F(ControladoresE2E, TraviaWithoutItsDatabaseEndsTheThreadThroughItsErrorPath) {
  // The default password is not the test server's: the estimate's connection is refused while
  // the program's own connection works.
  EscreverFamilia("TRAVIA");

  const ExecucaoPrograma r = Executar({"EXECUTA"}, kEsperaCicloMs);

  // Only checks that the run ended, not its status.
  ASSERT_TRUE(r.Status.has_value()) << r.Saida;
  EXPECT_TRUE(BackOffice().RequisicoesPara("/TANQUE/CONSULTAR").empty());
  EXPECT_NE(TextoLogSistema().find("Exception Erro: Erro ao conectar no banco de dados: "),
            std::string::npos)
      << TextoLogSistema();
  // The thread ends before any update, so "Atualiza" never appears.
  EXPECT_FALSE(EmOrdem(MensagensDiagnostico(), {"Atualiza"}));
}

} // namespace
} // namespace sondex::testing
