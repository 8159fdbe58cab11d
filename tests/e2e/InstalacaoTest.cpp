// Installing and removing the service from the command line (/INSTALL, /SILENT, /UNINSTALL)
// against a unit folder and a systemctl that records its calls.
#include "EstacaoE2E.h"

#include <fstream>
#include <sstream>

namespace sondex::testing {
namespace {

namespace fs = std::filesystem;
using Textos = std::vector<std::string>;

// The program is pointed, through environment variables, at a unit folder inside the station root
// and at a script standing in for systemctl. Every call to that script is recorded.
class InstalacaoE2E : public EstacaoE2E {
protected:
  void SetUp() override {
    EstacaoE2E::SetUp();
    // The base fixture may have skipped or failed. In that case the paths are left empty.
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    unidades_ = Raiz() / "units";
    chamadas_ = Raiz() / "systemctl.log";
    systemctl_ = Raiz() / "systemctl";
    DefinirResultadoSystemctl(0);
  }

  // A systemctl that appends its arguments as one line and exits with the status given.
  void DefinirResultadoSystemctl(int status) {
    // The script is rewritten on each call. It appends its arguments, joined by spaces, to the
    // call log, whose path is single-quoted. When the status is not zero, it also prints a refusal
    // on standard error.
    std::ofstream script(systemctl_, std::ios::trunc);
    script << "#!/bin/sh\necho \"$*\" >> '" << chamadas_.string() << "'\n";
    if (status != 0) {
      script << "echo 'Failed to enable unit: Access denied' >&2\n";
    }
    script << "exit " << status << "\n";
    script.close();
    // Without the owner execute bit the program could not run the script.
    fs::permissions(systemctl_, fs::perms::owner_all);
  }

  // The 30-second limit leaves room for the three systemctl calls of an install.
  ExecucaoPrograma Rodar(const Textos& argumentos) {
    return Executar(argumentos, 30000,
                    {{"SONDEX_SYSTEMD_UNIT_DIR", unidades_.string()},
                     {"SONDEX_SYSTEMCTL", systemctl_.string()}});
  }

  static std::string Texto(const fs::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  Textos Chamadas() const {
    Textos linhas;
    std::ifstream in(chamadas_);
    // A log that does not exist yet gives an empty list.
    for (std::string l; std::getline(in, l);) {
      linhas.push_back(l);
    }
    return linhas;
  }

  fs::path Unidade() const { return unidades_ / "TalvoraSondex.service"; }

  fs::path unidades_;
  fs::path chamadas_;
  fs::path systemctl_;
};

TEST_F(InstalacaoE2E, InstallWritesTheUnitAndUninstallRemovesIt) {
  const ExecucaoPrograma instalar = Rodar({"/INSTALL"});
  ASSERT_EQ(instalar.Status, std::optional<int>(0)) << instalar.Saida;
  EXPECT_EQ(instalar.Saida, "Service installed successfully\n");

  const std::string unidade = Texto(Unidade());
  for (const std::string& linha :
       {std::string("Description=Sondex Leitor de Veeder Root Talvora Automacao\n"),
        std::string("StartLimitIntervalSec=0\n"), std::string("Restart=always\n"),
        std::string("RestartSec=500ms\n"),
        "ExecStart=\"" + fs::canonical(Programa()).string() + "\"\n",
        "Environment=\"TALVORA_ROOT=" + Raiz().string() + "\"\n"}) {
    EXPECT_NE(unidade.find(linha), std::string::npos) << linha << "not in:\n" << unidade;
  }
  EXPECT_EQ(Chamadas(), (Textos{"daemon-reload", "enable TalvoraSondex.service", "daemon-reload"}));

  const ExecucaoPrograma silencioso = Rodar({"/INSTALL", "/SILENT"});
  ASSERT_EQ(silencioso.Status, std::optional<int>(0)) << silencioso.Saida;
  EXPECT_EQ(silencioso.Saida, "");
  // A silent reinstall prints nothing and writes the same unit text.
  EXPECT_EQ(Texto(Unidade()), unidade);

  const ExecucaoPrograma remover = Rodar({"/UNINSTALL"});
  ASSERT_EQ(remover.Status, std::optional<int>(0)) << remover.Saida;
  EXPECT_EQ(remover.Saida, "Service uninstalled successfully\n");
  EXPECT_FALSE(fs::exists(Unidade()));
  const Textos chamadas = Chamadas();
  // Eight calls in all: three from the first install, three from the silent one, and two from the
  // uninstall.
  ASSERT_EQ(chamadas.size(), 8U);
  EXPECT_EQ(Textos(chamadas.end() - 2, chamadas.end()),
            (Textos{"disable --now TalvoraSondex.service", "daemon-reload"}));
  // Installing never reads a gauge nor writes a start row.
  EXPECT_TRUE(BackOffice().Requisicoes().empty());
}

TEST_F(InstalacaoE2E, ServiceManagerRefusalsEndWithTheirReason) {
  const ExecucaoPrograma semServico = Rodar({"/UNINSTALL"});
  ASSERT_TRUE(semServico.Status.has_value());
  EXPECT_EQ(*semServico.Status, 1);
  EXPECT_EQ(semServico.Saida, "Service failed on uninstall with error: O serviço TalvoraSondex "
                              "não está instalado.\n");

  // From here on, systemctl exits with 1 and prints "Access denied". Saida holds both output and
  // error, so that reason can be checked.
  DefinirResultadoSystemctl(1);
  const ExecucaoPrograma recusado = Rodar({"/INSTALL", "/SILENT"});
  ASSERT_TRUE(recusado.Status.has_value());
  EXPECT_EQ(*recusado.Status, 1);
  // The failure is reported even under /SILENT, and the reason from systemctl is passed along.
  EXPECT_NE(recusado.Saida.find("Service failed on install with error: "), std::string::npos)
      << recusado.Saida;
  EXPECT_NE(recusado.Saida.find("Access denied"), std::string::npos) << recusado.Saida;
}

} // namespace
} // namespace sondex::testing
