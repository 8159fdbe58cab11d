// TMainThread: the process main thread's task loop and the blocking hand-over of work to it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace sondex {

class TMainThread {
public:
  // The process-wide instance. The thread that first calls Instancia() is taken as the main
  // thread until DefinirThreadPrincipal() says otherwise.
  static TMainThread& Instancia();

  // Marks the calling thread as the main thread.
  void DefinirThreadPrincipal();
  bool NaThreadPrincipal() const;

  // Runs the task on the main thread and waits until it returns; an exception of the task is
  // rethrown in the caller. On the main thread itself the task runs inline.
  void Synchronize(const std::function<void()>& tarefa);

  // Queues the task for the main thread without waiting.
  void Queue(std::function<void()> tarefa);

  // Called, on the queuing thread, after every task queued: a main thread that runs another event
  // loop (the windows' one) uses it to get ProcessarPendentes() called there. Empty: none.
  void DefinirDespertador(std::function<void()> despertador);

  // Runs the queued tasks until Terminar() is called (the main loop of the service and of the
  // foreground run).
  void ExecutarLaco();
  // Runs what is queued now, without waiting; returns how many tasks ran.
  int ProcessarPendentes();
  // Ends ExecutarLaco() after the task that runs now.
  void Terminar();

private:
  TMainThread();

  mutable std::mutex mutex_;
  std::condition_variable cond_;
  std::deque<std::function<void()>> fila_;
  std::function<void()> despertador_;
  std::thread::id principal_;
  bool terminar_ = false;
};

} // namespace sondex
