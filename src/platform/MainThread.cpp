// TMainThread: the process main thread's task loop and the blocking hand-over of work to it.
#include "platform/MainThread.h"

#include <exception>
#include <future>

namespace sondex {

TMainThread& TMainThread::Instancia() {
  static TMainThread instancia;
  return instancia;
}

TMainThread::TMainThread() : principal_(std::this_thread::get_id()) {}

void TMainThread::DefinirThreadPrincipal() {
  std::lock_guard lock(mutex_);
  principal_ = std::this_thread::get_id();
}

bool TMainThread::NaThreadPrincipal() const {
  std::lock_guard lock(mutex_);
  return principal_ == std::this_thread::get_id();
}

void TMainThread::Synchronize(const std::function<void()>& tarefa) {
  if (NaThreadPrincipal()) {
    tarefa();
    return;
  }
  // The task's error is kept here, on the waiting thread, and the main thread signals only once it
  // has left its handler: from then on this thread holds every reference to the exception object
  // and destroys it. (The runtime's reference count would be right anyway, but ThreadSanitizer
  // cannot see it, so a destruction on the main thread after our reads would look like a race.)
  std::exception_ptr erro;
  std::promise<void> concluida;
  std::future<void> resultado = concluida.get_future();
  Queue([&tarefa, &concluida, &erro] {
    try {
      tarefa();
    } catch (...) {
      erro = std::current_exception();
    }
    concluida.set_value();
  });
  resultado.get();
  if (erro) {
    std::rethrow_exception(erro);
  }
}

void TMainThread::Queue(std::function<void()> tarefa) {
  std::function<void()> despertador;
  {
    std::lock_guard lock(mutex_);
    fila_.push_back(std::move(tarefa));
    despertador = despertador_;
  }
  cond_.notify_all();
  if (despertador) {
    despertador();
  }
}

void TMainThread::DefinirDespertador(std::function<void()> despertador) {
  std::lock_guard lock(mutex_);
  despertador_ = std::move(despertador);
}

void TMainThread::ExecutarLaco() {
  for (;;) {
    std::function<void()> tarefa;
    {
      std::unique_lock lock(mutex_);
      cond_.wait(lock, [this] { return terminar_ || !fila_.empty(); });
      if (terminar_) {
        terminar_ = false;
        return;
      }
      tarefa = std::move(fila_.front());
      fila_.pop_front();
    }
    tarefa();
  }
}

int TMainThread::ProcessarPendentes() {
  int executadas = 0;
  for (;;) {
    std::function<void()> tarefa;
    {
      std::lock_guard lock(mutex_);
      if (fila_.empty()) {
        return executadas;
      }
      tarefa = std::move(fila_.front());
      fila_.pop_front();
    }
    tarefa();
    ++executadas;
  }
}

void TMainThread::Terminar() {
  {
    std::lock_guard lock(mutex_);
    terminar_ = true;
  }
  cond_.notify_all();
}

} // namespace sondex
