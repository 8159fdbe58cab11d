// TRelogio: the injectable clock and sleeper through which every "now" and every wait of the engine
// goes.
#pragma once

#include "platform/DateTime.h"
#include "platform/Parada.h"

#include <cstdint>
#include <functional>

namespace sondex {

class TRelogio {
public:
  virtual ~TRelogio() = default;
  virtual TDateTime Agora() = 0;
  // A wait on a peer (a protocol's pause): once a stop was asked, the real clock gives up with
  // EEsperaAbandonada when the stop's tolerance runs out.
  virtual void Dormir(std::int64_t milissegundos) = 0;
  // A pause for nothing in particular, which a stop request ends at once; true when a stop was
  // asked (before or during it).
  virtual bool Pausar(std::int64_t milissegundos) {
    if (ParadaPedida()) {
      return true;
    }
    Dormir(milissegundos);
    return ParadaPedida();
  }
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
inline bool Pausar(std::int64_t milissegundos) {
  return Relogio().Pausar(milissegundos);
}

} // namespace sondex
