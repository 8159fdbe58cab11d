// Message and input boxes shown as Qt dialogs, on the windows' thread.
#include "config/janelas/DialogosQt.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QThread>
#include <functional>

namespace sondex {
namespace {

// Converts the text from UTF-8.
QString Q(const std::string& texto) {
  return QString::fromStdString(texto);
}

// Runs the box on the application's thread and waits for it there.
void NaThreadDasJanelas(const std::function<void()>& caixa) {
  QCoreApplication* app = QCoreApplication::instance();
  // Without an application object, or when already on its thread, the box runs directly in the
  // caller.
  if (app == nullptr || QThread::currentThread() == app->thread()) {
    caixa();
    return;
  }
  // Queued on the application's thread; the caller blocks until the box has closed, which keeps
  // the callers' by-reference captures valid.
  QMetaObject::invokeMethod(app, caixa, Qt::BlockingQueuedConnection);
}

} // namespace

TRespostaDialogo TDialogosQt::PerguntaSimNaoCancelar(const std::string& texto,
                                                     const std::string& titulo) {
  // Stays Cancelar unless Yes or No is pressed, so closing the box any other way counts as cancel.
  TRespostaDialogo resposta = TRespostaDialogo::Cancelar;
  NaThreadDasJanelas([&] {
    const auto botao = QMessageBox::question(
        QApplication::activeWindow(), Q(titulo), Q(texto),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    resposta = botao == QMessageBox::Yes  ? TRespostaDialogo::Sim
               : botao == QMessageBox::No ? TRespostaDialogo::Nao
                                          : TRespostaDialogo::Cancelar;
  });
  return resposta;
}

void TDialogosQt::Mensagem(const std::string& texto, const std::string& titulo,
                           TTipoMensagem tipo) {
  NaThreadDasJanelas([&] {
    QMessageBox caixa(tipo == TTipoMensagem::Erro ? QMessageBox::Critical
                                                  : QMessageBox::Information,
                      Q(titulo), Q(texto), QMessageBox::Ok, QApplication::activeWindow());
    if (tipo == TTipoMensagem::Erro) {
      // Error boxes stay above other windows.
      caixa.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    caixa.exec();
  });
}

bool TDialogosQt::EntradaTexto(const std::string& titulo, const std::string& rotulo,
                               std::string& valor) {
  bool confirmado = false;
  NaThreadDasJanelas([&] {
    const QString texto = QInputDialog::getText(QApplication::activeWindow(), Q(titulo), Q(rotulo),
                                                QLineEdit::Normal, Q(valor), &confirmado);
    // valor is the initial text and changes only on confirmation; on cancel it keeps what the
    // caller passed.
    if (confirmado) {
      valor = texto.toStdString();
    }
  });
  return confirmado;
}

} // namespace sondex
