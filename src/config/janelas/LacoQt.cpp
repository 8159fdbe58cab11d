// The windows' event loop as the process main loop.
#include "config/janelas/LacoQt.h"

#include "platform/Clock.h"
#include "platform/MainThread.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <algorithm>

namespace sondex {
namespace {

// The length of each slice of waiting. It also caps how long a single processEvents call may run.
constexpr std::int64_t kPassoMs = 50;

void ProcessarEventos() {
  // Handles the Qt events that are pending, for at most 50 ms, and then runs the tasks queued for
  // the main thread.
  QCoreApplication::processEvents(QEventLoop::AllEvents, kPassoMs);
  TMainThread::Instancia().ProcessarPendentes();
}

} // namespace

TLacoPrincipalQt::TLacoPrincipalQt() {
  // A QPointer, so the wake-up becomes a no-op once the application object has been destroyed,
  // instead of posting to a freed object.
  QPointer<QCoreApplication> app = QCoreApplication::instance();
  TMainThread::Instancia().DefinirThreadPrincipal();
  // A queued invokeMethod on the application object makes the pending tasks run on the thread that
  // runs its event loop, whichever thread hands a task over.
  TMainThread::Instancia().DefinirDespertador([app] {
    if (app) {
      QMetaObject::invokeMethod(
          app.data(), [] { TMainThread::Instancia().ProcessarPendentes(); }, Qt::QueuedConnection);
    }
  });
}

TLacoPrincipalQt::~TLacoPrincipalQt() {
  // Clearing the wake-up stops later hand-overs from posting to the event loop once this object is
  // gone.
  TMainThread::Instancia().DefinirDespertador({});
}

void EsperarProcessandoEventos(std::int64_t milissegundos) {
  // For 120 ms the loop sleeps 50, 50 and then 20 ms, each after a processing pass, and then makes
  // one last pass. For 0 or a negative value only that last pass runs.
  for (std::int64_t esperado = 0; esperado < milissegundos; esperado += kPassoMs) {
    ProcessarEventos();
    Sleep(std::min(kPassoMs, milissegundos - esperado));
  }
  ProcessarEventos();
}

std::optional<int> ExecutarProgramaAguardando(const std::string& programa,
                                              const std::vector<std::string>& argumentos,
                                              std::int64_t limiteMs) {
  QStringList lista;
  for (const std::string& a : argumentos) {
    lista << QString::fromStdString(a);
  }
  QProcess processo;
  processo.setProcessChannelMode(QProcess::ForwardedChannels);
  processo.start(QString::fromStdString(programa), lista);
  // Ten seconds to start, waited in real time by Qt, not on the process clock.
  if (!processo.waitForStarted(10000)) {
    return std::nullopt;
  }
  // The program is outside the process: each step is a real wait for its end (Aguardar).
  for (std::int64_t esperado = 0; processo.state() != QProcess::NotRunning; esperado += kPassoMs) {
    if (esperado >= limiteMs) {
      processo.kill();
      // After the kill, waits up to 5 s so the ended process is reaped before returning.
      processo.waitForFinished(5000);
      return std::nullopt;
    }
    ProcessarEventos();
    Relogio().Aguardar(kPassoMs, [&processo](std::int64_t ms) {
      return processo.waitForFinished(static_cast<int>(ms));
    });
  }
  // A crashed program gives nothing, even though an exit code can still be read.
  if (processo.exitStatus() != QProcess::NormalExit) {
    return std::nullopt;
  }
  return processo.exitCode();
}

} // namespace sondex
