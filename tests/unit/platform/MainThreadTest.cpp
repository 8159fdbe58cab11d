// The main thread's task loop: the blocking hand-over from another thread and the inline run.
#include "platform/MainThread.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace sondex {
namespace {

class MainThreadTest : public ::testing::Test {
protected:
  void SetUp() override { TMainThread::Instancia().DefinirThreadPrincipal(); }
};

TEST_F(MainThreadTest, AHandOverRunsOnTheMainThreadAndWaitsForIt) {
  TMainThread& principal = TMainThread::Instancia();
  const std::thread::id idPrincipal = std::this_thread::get_id();
  std::thread::id executouEm;
  bool concluidaAoVoltar = false;
  bool erroConversao = false;
  bool reinicio = false;
  std::thread outra([&] {
    std::atomic<bool> concluida{false};
    principal.Synchronize([&] {
      executouEm = std::this_thread::get_id();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      concluida = true;
    });
    concluidaAoVoltar = concluida;
    // A task's error reaches the thread that handed it over, the restart request included.
    try {
      principal.Synchronize([] { throw EConvertError("'x' is not a valid integer value"); });
    } catch (const EConvertError& e) {
      erroConversao = e.Message() == "'x' is not a valid integer value";
    }
    try {
      principal.Synchronize([] { throw ProcessRestartRequested("SondexWeb"); });
    } catch (const ProcessRestartRequested&) {
      reinicio = true;
    }
    principal.Terminar();
  });
  principal.ExecutarLaco();
  outra.join();
  EXPECT_EQ(executouEm, idPrincipal);
  EXPECT_TRUE(concluidaAoVoltar);
  EXPECT_TRUE(erroConversao);
  EXPECT_TRUE(reinicio);
}

TEST_F(MainThreadTest, OnTheMainThreadTheTaskRunsInline) {
  TMainThread& principal = TMainThread::Instancia();
  int executadas = 0;
  principal.Synchronize([&] { ++executadas; });
  EXPECT_EQ(executadas, 1);
  EXPECT_EQ(principal.ProcessarPendentes(), 0); // nothing was left queued
}

} // namespace
} // namespace sondex
