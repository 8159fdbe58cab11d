// The backoffice_sim program as a technician runs it: options, the printed port, the request
// record, a clean stop on SIGTERM and bad options refused; and the station header checks.
#include "backoffice/udm_veeder.h"
#include "platform/Paths.h"
#include "support/BackOfficeSupport.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace sondex {
namespace {

using Relatos = std::vector<std::pair<std::string, int>>;

class SimulatorProgramTest : public testing::BackOfficeTest {};

TEST_F(SimulatorProgramTest, ServesTheTankFileInTheChosenFormAndRecordsRequests) {
  const std::filesystem::path tanques = Raiz() / "tanks.json";
  const std::filesystem::path registro = Raiz() / "requests.jsonl";
  const std::filesystem::path roteiro = Raiz() / "faults.json";
  Escrever(roteiro,
           R"([{"path":"/TANQUE/CONSULTAR","status":401,"body":"x","content_type":"text/plain"}])");
  Escrever(tanques, R"([{"tan_cd_tanque":5,"tan_ds_veeder_root":"7","tan_ds_referencia":"D"}])");
  const std::string programa = SONDEX_TOOLS_DIR "/backoffice_sim/backoffice_sim";
  {
    // Port 0 lets the simulator pick a free port and print it as its first line. --form CAMDAD
    // with --camel puts camelCase column names in CAM. The script makes the first TANQUE/CONSULTAR
    // answer 401.
    testing::ChildProcess simulador({programa, "--port", "0", "--tanks", tanques.string(), "--form",
                                     "CAMDAD", "--camel", "--record", registro.string(), "--script",
                                     roteiro.string()});
    const int porta = std::atoi(simulador.LerLinha(10000).c_str());
    ASSERT_GT(porta, 0) << "the simulator did not print its port";
    EscreverEnderecos("http://127.0.0.1:" + std::to_string(porta) + "/");
    // The argument 3 is the business unit the bootstrap sends, as the first recorded body shows.
    auto dm = CriarModuloComToken(3);
    dm->ConsultarTanques();
    EXPECT_EQ(dm->jcdsTanque.RecordCount(), 1u);
    EXPECT_EQ(dm->jcdsTanque.FieldByName("tan_ds_veeder_root").AsString(), "7");
    EXPECT_NE(dm->jcdsTanque.Retorno.find(R"("CAM":["tanCdTanque")"), std::string::npos);
    // Terminar stops the child and returns its exit status, 0 for a clean stop.
    EXPECT_EQ(simulador.Terminar(), 0);
  }

  // The record holds one JSON object per request, one per line, and the file is complete once the
  // process has ended.
  std::ifstream arquivo(registro);
  std::vector<nlohmann::json> linhas;
  for (std::string l; std::getline(arquivo, l);) {
    linhas.push_back(nlohmann::json::parse(l));
  }
  // The scripted 401 makes the connection fetch a new token and ask again.
  ASSERT_EQ(linhas.size(), 5u);
  EXPECT_EQ(linhas[0]["path"], "/TALVORA_PDV/TOKEN_PDV");
  EXPECT_EQ(linhas[0]["body"], R"({"UNIDADE_NEGOCIO":3})");
  EXPECT_EQ(linhas[1]["path"], "/access_token");
  EXPECT_EQ(linhas[2]["path"], "/TANQUE/CONSULTAR");
  EXPECT_EQ(linhas[3]["path"], "/access_token");
  EXPECT_EQ(linhas[4]["method"], "POST");
  EXPECT_EQ(linhas[4]["path"], "/TANQUE/CONSULTAR");
  // The repeated query carries the servidorPerfil 2 that the bootstrap returned.
  EXPECT_EQ(linhas[4]["headers"]["servidorPerfil"], "2");
}

TEST_F(SimulatorProgramTest, WithDatabaseCodeZeroADbHeaderIsRefused) {
  TOpcoesSimulador opcoes;
  // With database code 0 the module sends no db header. A db header of "0" added through
  // OnBeforeRequest is refused: Requisitar returns false after one report to OnSetErro with code
  // 3.
  opcoes.BancoDados = 0;
  IniciarSimulador(opcoes);
  auto dm = CriarModuloComToken();
  Relatos relatos;
  dm->JsonConnection1.OnSetErro = [&](const std::string& m, int r) { relatos.emplace_back(m, r); };
  std::string retorno;
  EXPECT_TRUE(dm->JsonConnection1.Requisitar("{}", "TANQUE", "CONSULTAR", retorno));
  EXPECT_FALSE(sim_->RequisicoesPara("/TANQUE/CONSULTAR").back().TemCabecalho("db"));
  dm->JsonConnection1.OnBeforeRequest = [](TRESTRequest& r) { r.AddHeader("db", "0"); };
  EXPECT_FALSE(dm->JsonConnection1.Requisitar("{}", "TANQUE", "CONSULTAR", retorno));
  EXPECT_EQ(relatos, (Relatos{{"Cabeçalho db ausente ou errado.", 3}}));
}

TEST_F(SimulatorProgramTest, BadOptionsEndWithTheUsageText) {
  const std::vector<std::vector<std::string>> casos = {
      {"--form", "XYZ"}, {"--form"}, {"--port", "abc"}, {"--desconhecida"}};
  for (const auto& argumentos : casos) {
    std::vector<std::string> linha{SONDEX_TOOLS_DIR "/backoffice_sim/backoffice_sim"};
    linha.insert(linha.end(), argumentos.begin(), argumentos.end());
    testing::ChildProcess simulador(linha);
    // Every bad option prints no port and exits with status 2.
    EXPECT_EQ(simulador.LerLinha(10000), "") << argumentos[0]; // no port: it never listened
    EXPECT_EQ(simulador.Terminar(), 2) << argumentos[0];
  }
}

} // namespace
} // namespace sondex
