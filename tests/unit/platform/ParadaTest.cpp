// The stop request as the real clock's waits see it: pauses end at once, waits on peers give up
// once the tolerance after the request is over, and only then.
#include "platform/Parada.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace sondex {
namespace {

using namespace std::chrono_literals;
using Estavel = std::chrono::steady_clock;

class ParadaTest : public ::testing::Test {
protected:
  void TearDown() override { EsquecerParada(); }

  // Asks the stop from another thread after a moment, as the service manager's thread does.
  std::thread PedirDepois(std::chrono::milliseconds atraso, std::chrono::milliseconds tolerancia) {
    return std::thread([=] {
      std::this_thread::sleep_for(atraso);
      PedirParada(tolerancia);
    });
  }
};

TEST_F(ParadaTest, APauseEndsWhenTheStopIsAsked) {
  EXPECT_FALSE(Relogio().Pausar(10)); // nothing asked: the pause runs its time
  std::thread outro = PedirDepois(50ms, 5000ms);
  EXPECT_TRUE(Relogio().Pausar(600000));
  outro.join();
  EXPECT_TRUE(ParadaPedida());
  EXPECT_FALSE(EsperaAbandonada());
  EXPECT_TRUE(Relogio().Pausar(600000)); // asked before: no pause at all
}

TEST_F(ParadaTest, AWaitOnAPeerGoesOnThroughTheToleranceThenGivesUp) {
  std::thread outro = PedirDepois(20ms, 200ms);
  const auto inicio = Estavel::now();
  EXPECT_THROW(Relogio().Dormir(600000), EEsperaAbandonada);
  outro.join();
  EXPECT_GE(Estavel::now() - inicio, 200ms);
  // A wait that ends within the tolerance is left alone.
  EsquecerParada();
  PedirParada(5000ms);
  EXPECT_NO_THROW(Relogio().Dormir(20));
}

TEST_F(ParadaTest, ALinkWaitIsCutIntoSlicesAndGivesUpAfterTheTolerance) {
  int fatias = 0;
  std::thread outro = PedirDepois(20ms, 300ms);
  EXPECT_THROW(Relogio().Aguardar(600000,
                                  [&](std::int64_t ms) {
                                    ++fatias;
                                    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                                    return false;
                                  }),
               EEsperaAbandonada);
  outro.join();
  EXPECT_GE(fatias, 2);
  // Without a stop, a wait that gives up early (a closed link) is not asked again.
  EsquecerParada();
  fatias = 0;
  EXPECT_FALSE(Relogio().Aguardar(600000, [&](std::int64_t) {
    ++fatias;
    return false;
  }));
  EXPECT_EQ(fatias, 1);
}

} // namespace
} // namespace sondex
