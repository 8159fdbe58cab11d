// TRelogio: the injectable clock and sleeper through which every "now" and every wait of the engine
// goes.
#include "platform/Clock.h"

#include "platform/LocalTime.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace sondex {
namespace {

class RelogioReal final : public TRelogio {
public:
  TDateTime Agora() override { return AgoraSistema(); }
  void Dormir(std::int64_t milissegundos) override {
    EsperarSalvoAbandono(std::chrono::milliseconds(std::max<std::int64_t>(0, milissegundos)));
  }
  bool Pausar(std::int64_t milissegundos) override {
    return PausarAteParada(std::chrono::milliseconds(std::max<std::int64_t>(0, milissegundos)));
  }
  // The wait goes in slices, so a stop's tolerance running out is seen within one of them.
  bool Aguardar(std::int64_t milissegundos,
                const std::function<bool(std::int64_t)>& esperar) override {
    using Estavel = std::chrono::steady_clock;
    const auto fim = Estavel::now() + std::chrono::milliseconds(milissegundos);
    for (;;) {
      VerificarAbandono();
      const auto restante =
          std::chrono::duration_cast<std::chrono::milliseconds>(fim - Estavel::now()).count();
      if (restante <= 0) {
        return false;
      }
      const std::int64_t fatia = std::min<std::int64_t>(restante, kFatiaEsperaMs);
      const auto inicio = Estavel::now();
      if (esperar(fatia)) {
        return true;
      }
      // A wait that gave up before its slice was over (a closed link) would give up again.
      if (Estavel::now() - inicio < std::chrono::milliseconds(fatia / 2)) {
        return false;
      }
    }
  }

private:
  static constexpr std::int64_t kFatiaEsperaMs = 250;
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
