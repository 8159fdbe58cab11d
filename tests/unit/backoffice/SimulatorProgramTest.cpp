// The backoffice_sim program as a technician runs it: options, the printed port, the request
// record and a clean stop on SIGTERM.
#include "backoffice/udm_veeder.h"
#include "platform/Paths.h"
#include "support/BackOfficeSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sondex {
namespace {

class SimulatorProgramTest : public testing::BackOfficeTest {};

TEST_F(SimulatorProgramTest, ServesTheTankFileInTheChosenFormAndRecordsRequests) {
  const std::filesystem::path tanques = Raiz() / "tanks.json";
  const std::filesystem::path registro = Raiz() / "requests.jsonl";
  const std::filesystem::path roteiro = Raiz() / "faults.json";
  Escrever(roteiro,
           R"([{"path":"/TANQUE/CONSULTAR","status":401,"body":"x","content_type":"text/plain"}])");
  Escrever(tanques, R"([{"tan_cd_tanque":5,"tan_ds_veeder_root":"7","tan_ds_referencia":"D"}])");
  const std::string programa = SONDEX_TOOLS_DIR "/backoffice_sim/backoffice_sim";
  const std::string tanquesTexto = tanques.string();
  const std::string registroTexto = registro.string();
  const std::string roteiroTexto = roteiro.string();

  int tubo[2];
  ASSERT_EQ(pipe(tubo), 0);
  const pid_t filho = fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    dup2(tubo[1], STDOUT_FILENO);
    close(tubo[0]);
    close(tubo[1]);
    execl(programa.c_str(), programa.c_str(), "--port", "0", "--tanks", tanquesTexto.c_str(),
          "--form", "CAMDAD", "--camel", "--record", registroTexto.c_str(), "--script",
          roteiroTexto.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(tubo[1]);
  FILE* saida = fdopen(tubo[0], "r");
  ASSERT_NE(saida, nullptr);
  char linha[64] = {};
  const bool leu = fgets(linha, sizeof linha, saida) != nullptr;
  fclose(saida);
  int porta = 0;
  if (leu) {
    porta = std::atoi(linha);
  }
  if (porta > 0) {
    EscreverEnderecos("http://127.0.0.1:" + std::to_string(porta) + "/");
    auto dm = CriarModuloComToken(3);
    dm->ConsultarTanques();
    EXPECT_EQ(dm->jcdsTanque.RecordCount(), 1u);
    EXPECT_EQ(dm->jcdsTanque.FieldByName("tan_ds_veeder_root").AsString(), "7");
    EXPECT_NE(dm->jcdsTanque.Retorno.find(R"("CAM":["tanCdTanque")"), std::string::npos);
  }
  kill(filho, SIGTERM);
  int estado = 0;
  ASSERT_EQ(waitpid(filho, &estado, 0), filho);
  ASSERT_GT(porta, 0) << "the simulator did not print its port";
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);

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
  EXPECT_EQ(linhas[4]["headers"]["servidorPerfil"], "2");
}

} // namespace
} // namespace sondex
