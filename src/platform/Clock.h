// TRelogio: the injectable clock and sleeper through which every "now" and every wait of the engine
// goes.
#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <functional>

namespace sondex {

class TRelogio {
public:
  virtual ~TRelogio() = default;
  virtual TDateTime Agora() = 0;
  virtual void Dormir(std::int64_t milissegundos) = 0;
  // Waits at most milissegundos of this clock for something outside the process (a link's
  // bytes). esperar makes one real bounded wait of at most the milliseconds it is given and says
  // whether what it waited for came. The real clock hands it the whole time.
  virtual bool Aguardar(std::int64_t milissegundos,
                        const std::function<bool(std::int64_t)>& esperar) {
    return esperar(milissegundos);
  }
};

// The clock of the process: the real one unless a test installed another.
TRelogio& Relogio();

// Installs a clock (not owned); nullptr restores the real clock.
void InstalarRelogio(TRelogio* relogio);

// Shorthands for Relogio().Agora() and Relogio().Dormir().
inline TDateTime Now() {
  return Relogio().Agora();
}
inline void Sleep(std::int64_t milissegundos) {
  Relogio().Dormir(milissegundos);
}

} // namespace sondex
