// TRelogio: the injectable clock and sleeper through which every "now" and every wait of the engine
// goes.
#include "platform/Clock.h"

#include "platform/LocalTime.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace sondex {
namespace {

class RelogioReal final : public TRelogio {
public:
  TDateTime Agora() override { return AgoraSistema(); }
  void Dormir(std::int64_t milissegundos) override {
    if (milissegundos > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(milissegundos));
    }
  }
};

RelogioReal& Real() {
  static RelogioReal real;
  return real;
}

std::atomic<TRelogio*> instalado{nullptr};

} // namespace

TRelogio& Relogio() {
  TRelogio* r = instalado.load(std::memory_order_acquire);
  return r != nullptr ? *r : Real();
}

void InstalarRelogio(TRelogio* relogio) {
  instalado.store(relogio, std::memory_order_release);
}

} // namespace sondex
