// The systemd backend of the service control: the unit it writes and the systemctl calls it makes.
#include "platform/ServiceControl.h"

#include "platform/Exception.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace sondex {
namespace {

// systemctl is replaced by a shell script and the unit folder is moved under the station root, so
// nothing reaches the machine's real service manager.
class ServiceControlTest : public testing::StationTest {
protected:
  void SetUp() override {
    StationTest::SetUp();
    // The folder where unit files are written.
    unidades_ = Raiz() / "units";
    // The script appends each call's arguments here, one line per call.
    registro_ = Raiz() / "systemctl.log";
    // The script logs every call first; when the fail file exists it prints "Access denied" and
    // exits 4; for "show" it prints the state file, printing nothing while that file is missing.
    const auto script = Raiz() / "systemctl";
    // Records every call; "show" answers the state kept in a file, "fail" makes every call fail.
    Escrever(script, "#!/bin/sh\n"
                     "echo \"$*\" >> '" +
                         registro_.string() +
                         "'\n"
                         "[ -f '" +
                         (Raiz() / "fail").string() +
                         "' ] && { echo 'Access denied'; exit 4; }\n"
                         "[ \"$1\" = show ] && cat '" +
                         (Raiz() / "state").string() +
                         "' 2>/dev/null\n"
                         "exit 0\n");
    // owner_all includes the execute bit, without which the script could not be run.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // The service control is pointed at the unit folder and the script through these variables.
    setenv("SONDEX_SYSTEMD_UNIT_DIR", unidades_.c_str(), 1);
    setenv("SONDEX_SYSTEMCTL", script.c_str(), 1);
  }
  // Both variables are cleared before the base teardown, so no later test inherits paths under a
  // removed root.
  void TearDown() override {
    unsetenv("SONDEX_SYSTEMD_UNIT_DIR");
    unsetenv("SONDEX_SYSTEMCTL");
    StationTest::TearDown();
  }

  std::filesystem::path unidades_;
  std::filesystem::path registro_;
};

TEST_F(ServiceControlTest, InstallWritesTheUnitWithRestartActionsAndEnablesIt) {
  auto controle = CriarControleSystemd();
  // The executable path has a space and a "%" in it, and 500 is the restart delay in milliseconds,
  // as RestartSec below shows.
  controle->Instalar({"TalvoraSondex", "TalvoraSondexWeb",
                      "Sondex Leitor de Veeder Root Talvora Automacao",
                      "/opt/Talvora 100%/SondexWeb", 500});
  const std::string unidade = Ler(unidades_ / "TalvoraSondex.service");
  // The path is quoted because of its space, and its "%" is doubled because systemd reads "%" as
  // the start of a specifier.
  for (const char* linha :
       {"Description=Sondex Leitor de Veeder Root Talvora Automacao\n", "StartLimitIntervalSec=0\n",
        "Type=notify\n", "ExecStart=\"/opt/Talvora 100%%/SondexWeb\"\n", "Restart=always\n",
        "RestartSec=500ms\n", "TimeoutStopSec=10min\n", "WantedBy=multi-user.target\n"}) {
    EXPECT_NE(unidade.find(linha), std::string::npos) << linha;
  }
  // The service is given the station root through TALVORA_ROOT.
  EXPECT_NE(unidade.find("Environment=\"TALVORA_ROOT=" + Raiz().string() + "\"\n"),
            std::string::npos);
  // Installing reloads the unit files and enables the unit, and makes exactly those two calls: it
  // does not start the service.
  EXPECT_EQ(Ler(registro_), "daemon-reload\nenable TalvoraSondex.service\n");
}

TEST_F(ServiceControlTest, StateDescriptionFailureActionsAndRemoval) {
  auto controle = CriarControleSystemd();
  // Before any unit is installed the query reports NaoInstalado.
  EXPECT_EQ(controle->Consultar("TalvoraSondex"), EstadoServico::NaoInstalado);
  controle->Instalar({"TalvoraSondex", "TalvoraSondexWeb", "x", "/opt/x/SondexWeb", 500});
  struct Caso {
    const char* estado;
    EstadoServico esperado;
  } casos[] = {{"active\n", EstadoServico::Executando},
               {"activating\n", EstadoServico::Iniciando},
               {"deactivating\n", EstadoServico::Parando},
               {"inactive\n", EstadoServico::Parado},
               {"failed\n", EstadoServico::Parado}};
  // Each state is written to the file that the script's "show" prints; "failed" maps to Parado
  // just as "inactive" does.
  for (const auto& c : casos) {
    Escrever(Raiz() / "state", c.estado);
    EXPECT_EQ(controle->Consultar("TalvoraSondex"), c.esperado) << c.estado;
  }
  controle->DefinirDescricao("TalvoraSondex", "Nova descricao");
  // 2000 replaces the earlier 500 in RestartSec instead of adding a second line, as the check
  // after it shows.
  controle->DefinirAcoesFalha("TalvoraSondex", 2000);
  const std::string unidade = Ler(unidades_ / "TalvoraSondex.service");
  EXPECT_NE(unidade.find("Description=Nova descricao\n"), std::string::npos);
  EXPECT_NE(unidade.find("RestartSec=2000ms\n"), std::string::npos);
  EXPECT_EQ(unidade.find("RestartSec=500ms"), std::string::npos);
  controle->Desinstalar("TalvoraSondex");
  EXPECT_FALSE(std::filesystem::exists(unidades_ / "TalvoraSondex.service"));
  // Removal disables the unit and stops it in the same call.
  EXPECT_NE(Ler(registro_).find("disable --now TalvoraSondex.service\n"), std::string::npos);
  // With the unit file already gone, a second removal fails with EOSError.
  EXPECT_THROW(controle->Desinstalar("TalvoraSondex"), EOSError);
}

TEST_F(ServiceControlTest, ServiceManagerRefusalIsAnOsErrorWithItsWords) {
  // An empty fail file is enough: the script tests only that the file exists.
  Escrever(Raiz() / "fail", "");
  auto controle = CriarControleSystemd();
  try {
    controle->Iniciar("TalvoraSondex");
    ADD_FAILURE() << "no error";
  } catch (const EOSError& e) {
    // The error carries the full command (start is sent with --no-block), the exit code in
    // parentheses and the service manager's own words.
    EXPECT_NE(e.Message().find("start --no-block TalvoraSondex.service (4): Access denied"),
              std::string::npos)
        << e.Message();
  }
}

} // namespace
} // namespace sondex
