// The service application's command-line switches against an in-memory service manager.
#include "service/Principal.h"

#include "platform/Processes.h"
#include "support/ControleServicoFalso.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace sondex {
namespace {

using testing::ControleServicoFalso;

// Each row runs the service application's switches against a fresh in-memory service controller.
// It then checks the exit status, the captured standard output and error, and whether the service
// is installed afterwards. instaladoAntes registers the service before the run, and recusar names
// the controller operations that the fake makes fail. The rows show that letter case and a "-" or
// "/" prefix do not matter, and that the silent switch drops the success message. A refused
// description still installs with status 0, but a refused install, or an uninstall of a missing
// service, gives status 1 and the error text.
struct Caso {
  std::vector<std::string> argumentos;
  bool instaladoAntes;
  std::set<std::string> recusar;
  int status;
  const char* saida;
  const char* erro;
  bool instaladoDepois;
};

TEST(PrincipalTest, InstallAndUninstallSwitches) {
  const Caso casos[] = {
      {{"/INSTALL"}, false, {}, 0, "Service installed successfully\n", "", true},
      // The description is a courtesy: its failure does not fail the install.
      {{"-install", "/silent"}, false, {"DefinirDescricao"}, 0, "", "", true},
      {{"/INSTALL"},
       false,
       {"Instalar"},
       1,
       "",
       "Service failed on install with error: Acesso negado\n",
       false},
      {{"/UNINSTALL"}, true, {}, 0, "Service uninstalled successfully\n", "", false},
      {{"/UNINSTALL", "/SILENT"},
       false,
       {},
       1,
       "",
       "Service failed on uninstall with error: O serviço TalvoraSondex não está instalado.\n",
       false},
  };
  for (const Caso& c : casos) {
    const std::string nome = c.argumentos.front();
    // A new controller per row keeps one row's install from carrying over into the next row.
    ControleServicoFalso controle;
    if (c.instaladoAntes) {
      controle.Instalar({kNomeServico, kNomeExibicaoServico, kDescricaoServico, "/x", 500});
    }
    controle.recusar = c.recusar;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = ExecutarAplicacaoServico(c.argumentos, controle);
    // Flushes every C stdio stream so that buffered output reaches the captures before they are
    // read.
    std::fflush(nullptr);
    const std::string saida = ::testing::internal::GetCapturedStdout();
    const std::string erro = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status) << nome;
    EXPECT_EQ(saida, c.saida) << nome;
    EXPECT_EQ(erro, c.erro) << nome;
    EXPECT_EQ(controle.servicos.count(kNomeServico), c.instaladoDepois ? 1u : 0u) << nome;
  }
}

TEST(PrincipalTest, InstallRegistersThisProgramWithItsRestartDelayAndDescription) {
  ControleServicoFalso controle;
  ::testing::internal::CaptureStdout();
  ASSERT_EQ(ExecutarAplicacaoServico({"/INSTALL"}, controle), 0);
  ::testing::internal::GetCapturedStdout();
  ASSERT_EQ(controle.servicos.count(kNomeServico), 1u);
  const auto& servico = controle.servicos.at(kNomeServico);
  EXPECT_EQ(servico.definicao.nomeExibicao, "TalvoraSondexWeb");
  EXPECT_EQ(servico.definicao.executavel, CaminhoExecutavel());
  EXPECT_EQ(servico.atrasoReinicioMs, 500);
  EXPECT_EQ(servico.descricao, "Sondex Leitor de Veeder Root Talvora Automacao");
  EXPECT_EQ(controle.chamadas,
            (std::vector<std::string>{"Instalar TalvoraSondex", "DefinirDescricao TalvoraSondex"}));
}

} // namespace
} // namespace sondex
