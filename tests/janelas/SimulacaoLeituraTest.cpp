// "Simular Leitura": a reading thread inside the window's process whose cycles run on the
// windows' event loop, ended in order when the window closes.
#include "BackOfficeSimulator.h"
#include "DialogosGravados.h"
#include "backoffice/udm_veeder.h"
#include "config/janelas/FormConfiguracaoSondex.h"
#include "database/SistemaGerenciamento.h"
#include "platform/Paths.h"
#include "support/ControleServicoFalso.h"
#include "support/LogTeste.h"
#include "support/PostgresTeste.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>

namespace sondex::testing {
namespace {

class SimulacaoLeituraTest : public BancoTest {
protected:
  void SetUp() override {
    BancoTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    InstanciaSistemaGerenciamento(&Banco());
    simulador_.Iniciar(0);
    Escrever(CaminhoTalvora("C:\\Talvora\\Conf\\SondexWeb.ini"),
             "[ENDERECOS]\r\nBACKOFFICE_REMOTO=" + simulador_.Base() + "\r\n");
    // A family no reader knows: the cycle only logs that.
    Escrever(ArquivoConfiguracaoVeeder(), "[CONFIGURACAO]\r\nPROTOCOLO=NENHUM\r\nlog=YES\r\n"
                                          "PORTA_SOCKET=1\r\nUNIDADE_NEGOCIO=3\r\n");
    modulo_ = std::make_unique<Tdm_veeder>();
    dm_veeder = modulo_.get();
  }

  void TearDown() override {
    dm_veeder = nullptr;
    modulo_.reset();
    simulador_.Parar();
    BancoTest::TearDown();
  }

  std::vector<std::string> Mensagens() const {
    std::string todos;
    if (!std::filesystem::exists(Raiz() / "LOG")) {
      return {};
    }
    for (const auto& e : std::filesystem::recursive_directory_iterator(Raiz() / "LOG")) {
      if (e.is_regular_file() && e.path().string().find("TraviaSondex") != std::string::npos) {
        todos += Ler(e.path());
      }
    }
    return MensagensDeLog(todos);
  }

  TDialogosGravados dialogos_;
  ControleServicoFalso controle_;
  BackOfficeSimulator simulador_;
  std::unique_ptr<Tdm_veeder> modulo_;
};

TEST_F(SimulacaoLeituraTest, CyclesRunOnTheWindowsLoopAndEndWithTheWindow) {
  auto janela =
      std::make_unique<Tform_configuracao_sondex>(TDependenciasConfigurador{controle_, {}, {}});
  janela->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
  QTest::mouseClick(janela->findChild<QPushButton*>("btnProcessoLeitura"), Qt::LeftButton);
  EXPECT_TRUE(dialogos_.Mensagens.empty()) << dialogos_.Textos().front();

  // Only the event loop runs here: the cycle reaches the main thread through it.
  const auto cicloFeito = [this] {
    const auto m = Mensagens();
    return std::find(m.begin(), m.end(), "Voltou para a Thread") != m.end();
  };
  ASSERT_TRUE(QTest::qWaitFor(cicloFeito, 30000));
  const std::vector<std::string> mensagens = Mensagens();
  auto pos = mensagens.begin();
  for (const char* esperada : {"Entrou Na Thead", "Atualiza", "Inicia Leitura",
                               "Protocolo não configurado", "Voltou para a Thread"}) {
    pos = std::find(pos, mensagens.end(), esperada);
    ASSERT_NE(pos, mensagens.end()) << esperada << " missing or out of order";
  }
  EXPECT_FALSE(simulador_.RequisicoesPara("/TALVORA_PDV/TOKEN_PDV").empty());

  // Closing the window ends the reading thread in order: the run's row gets its end.
  janela->close();
  janela.reset();
  EXPECT_EQ(Valor("select count(*) from sistema_registro where sre_ts_fim is null"), "0");
  EXPECT_EQ(Valor("select count(*) from sistema_registro"), "1");
}

} // namespace
} // namespace sondex::testing
