// The Qt message and input boxes: shown modally on the windows' thread, also when another thread
// asks, and answered by the user.
#include "config/janelas/DialogosQt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <thread>

namespace sondex::testing {
namespace {

// Waits for the modal box the other side opened and hands it over.
template <typename T>
T* CaixaAberta() {
  T* caixa = nullptr;
  EXPECT_TRUE(QTest::qWaitFor(
      [&caixa] {
        caixa = qobject_cast<T*>(QApplication::activeModalWidget());
        return caixa != nullptr;
      },
      10000));
  return caixa;
}

TEST(DialogosQtTest, AMessageFromAnotherThreadWaitsForTheUserOnTheWindowsThread) {
  TDialogosQt dialogos;
  InstalarProvedorDialogos(&dialogos);
  std::atomic<bool> respondida{false};
  // The user, on the windows' thread: reads the box (running its own loop) and presses OK.
  QString texto;
  QString titulo;
  bool aindaEsperava = false;
  QTimer usuario;
  QObject::connect(&usuario, &QTimer::timeout, [&] {
    if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      texto = caixa->text();
      titulo = caixa->windowTitle();
      aindaEsperava = !respondida;
      EXPECT_EQ(caixa->icon(), QMessageBox::Information);
      caixa->button(QMessageBox::Ok)->click();
    }
  });
  usuario.start(20);
  std::thread leitura([&respondida] {
    MostrarMensagem("Banco de Dados criado com sucesso!", "SondexWeb", TTipoMensagem::Informacao);
    respondida = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&respondida] { return respondida.load(); }, 10000));
  leitura.join();
  usuario.stop();
  EXPECT_EQ(texto, "Banco de Dados criado com sucesso!");
  EXPECT_EQ(titulo, "SondexWeb");
  EXPECT_TRUE(aindaEsperava);
  InstalarProvedorDialogos(nullptr);
}

TEST(DialogosQtTest, TheInputBoxAnswersWhatWasTypedOrNothingWhenCancelled) {
  TDialogosQt dialogos;
  for (const bool confirmar : {true, false}) {
    SCOPED_TRACE(confirmar ? "confirmed" : "cancelled");
    std::string valor;
    bool resposta = !confirmar;
    QTimer::singleShot(0, [&] {
      QInputDialog* caixa = CaixaAberta<QInputDialog>();
      ASSERT_NE(caixa, nullptr);
      EXPECT_EQ(caixa->labelText(), "Digite o nome do banco :");
      caixa->setTextValue("posto2");
      confirmar ? caixa->accept() : caixa->reject();
    });
    resposta = dialogos.EntradaTexto("SondexWeb", "Digite o nome do banco :", valor);
    EXPECT_EQ(resposta, confirmar);
    EXPECT_EQ(valor, confirmar ? "posto2" : "");
  }
}

} // namespace
} // namespace sondex::testing
