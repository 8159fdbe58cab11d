// The configuration mode as a whole process on the offscreen platform: the window shows and the
// run ends cleanly when it is closed; the service mode never loads Qt; an unreachable database
// opens the connection dialog.
#include "EstacaoE2E.h"
#include "support/ReceptorNotificacao.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace sondex::testing {
namespace {

namespace fs = std::filesystem;

class ConfiguradorE2E : public EstacaoE2E {
protected:
  void SetUp() override {
    EstacaoE2E::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    // An installed, stopped service behind a systemctl that records its calls.
    fs::create_directories(Raiz() / "units");
    std::ofstream(Raiz() / "units" / "TalvoraSondex.service") << "[Unit]\n";
    std::ofstream script(Raiz() / "systemctl");
    script << "#!/bin/sh\necho \"$*\" >> '" << (Raiz() / "systemctl.log").string()
           << "'\necho inactive\n";
    script.close();
    fs::permissions(Raiz() / "systemctl", fs::perms::owner_all);
  }

  std::map<std::string, std::string> Ambiente() const {
    return {{"QT_QPA_PLATFORM", "offscreen"},
            {"SONDEX_SYSTEMD_UNIT_DIR", (Raiz() / "units").string()},
            {"SONDEX_SYSTEMCTL", (Raiz() / "systemctl").string()}};
  }

  static std::string Texto(const fs::path& arquivo) {
    std::ifstream in(arquivo);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  template <typename Condicao>
  static bool AguardarAte(int milissegundos, Condicao condicao) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(milissegundos);
    while (!condicao()) {
      if (std::chrono::steady_clock::now() >= limite) {
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
  }

  // The shared libraries mapped into a running process.
  static std::string Mapas(int pid) { return Texto("/proc/" + std::to_string(pid) + "/maps"); }
};

TEST_F(ConfiguradorE2E, TheWindowShowsAndTheRunEndsWhenItIsClosed) {
  EscreverVeeder("[CONFIGURACAO]\r\nPROTOCOLO=RSP\r\nPORTA_SOCKET=4001\r\n");
  auto janela = Iniciar({"CONFIG"}, Ambiente());
  // Showing the window asks the service manager for the service's state.
  ASSERT_TRUE(AguardarAte(60000, [&] {
    return Texto(Raiz() / "systemctl.log")
               .find("show -p ActiveState --value "
                     "TalvoraSondex.service") != std::string::npos;
  })) << janela->Saida();
  const std::string mapas = Mapas(janela->Pid());
  EXPECT_NE(mapas.find("SondexWebJanelas.so"), std::string::npos);
  EXPECT_NE(mapas.find("libQt6Widgets"), std::string::npos);

  // A stop request closes the window as the user would.
  janela->Sinalizar(SIGTERM);
  const std::optional<int> status = janela->Aguardar(30000);
  ASSERT_TRUE(status.has_value()) << "the window did not close:\n" << janela->Saida();
  EXPECT_EQ(*status, 0) << janela->Saida();
  // Nothing was read nor sent.
  EXPECT_TRUE(BackOffice().Requisicoes().empty());
}

TEST_F(ConfiguradorE2E, TheIdleServiceHasNoQtLoaded) {
  EscreverVeederTcp(IniciarConsoleTcp(kConsolePadrao));
  ReceptorNotificacao gerenciador(Raiz() / "notify.sock");
  auto servico = Iniciar({}, {{"NOTIFY_SOCKET", gerenciador.Caminho().string()}});
  ASSERT_EQ(gerenciador.Receber(60000), std::optional<std::string>("READY=1")) << servico->Saida();
  const std::string mapas = Mapas(servico->Pid());
  EXPECT_NE(mapas.find("libpq"), std::string::npos);
  EXPECT_EQ(mapas.find("Qt6"), std::string::npos);
  EXPECT_EQ(mapas.find("SondexWebJanelas"), std::string::npos);
  servico->Sinalizar(SIGTERM);
  EXPECT_EQ(servico->Aguardar(30000), std::optional<int>(0)) << servico->Saida();
}

TEST_F(ConfiguradorE2E, AnUnreachableDatabaseOpensTheConnectionDialog) {
  DerrubarBanco();
  auto janela = Iniciar({"CONFIG"}, Ambiente());
  // The failed connection is logged, then the dialog waits for the technician.
  ASSERT_TRUE(AguardarAte(60000, [&] {
    return TextoLogSistema().find("Erro ao conectar no banco de dados") != std::string::npos;
  })) << janela->Saida();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_FALSE(janela->Aguardar(0).has_value()) << janela->Saida();
  EXPECT_NE(Mapas(janela->Pid()).find("libQt6Widgets"), std::string::npos);

  // Closed without saving: the run ends with the connection error.
  janela->Sinalizar(SIGTERM);
  const std::optional<int> status = janela->Aguardar(30000);
  ASSERT_TRUE(status.has_value()) << janela->Saida();
  EXPECT_EQ(*status, 1);
  EXPECT_NE(janela->Saida().find("Erro ao conectar no banco de dados: Erro ao conectar no banco "
                                 "de dados\n"),
            std::string::npos)
      << janela->Saida();
  EXPECT_FALSE(fs::exists(Raiz() / "systemctl.log"));
}

} // namespace
} // namespace sondex::testing
