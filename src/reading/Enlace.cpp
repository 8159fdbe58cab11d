// Receiving a reply over a gauge link until it is whole or its time is up.
#include "reading/Enlace.h"

#include "platform/DateTime.h"

#include <algorithm>
#include <limits>

namespace sondex {

std::string ReceberAteCompleta(TEnlace& enlace, TRelogio& relogio, std::int64_t prazoMs,
                               std::size_t maximo,
                               const std::function<bool(std::string_view)>& completa) {
  const TDateTime inicio = relogio.Agora();
  std::string recebido;
  while (recebido.size() < maximo && !completa(recebido)) {
    // A clock set back counts as no time passed; every wait is still bounded by the time left.
    const std::int64_t decorrido =
        std::max<std::int64_t>(0, relogio.Agora().TotalMilliSeconds() - inicio.TotalMilliSeconds());
    const std::int64_t restante = prazoMs - decorrido;
    if (restante <= 0) {
      break;
    }
    std::string parte;
    const bool veio = relogio.Aguardar(restante, [&](std::int64_t esperaMs) {
      parte = enlace.ReceberAte(
          maximo - recebido.size(),
          static_cast<int>(std::min<std::int64_t>(esperaMs, std::numeric_limits<int>::max())));
      return !parte.empty();
    });
    if (!veio) {
      break;
    }
    recebido += parte;
  }
  return recebido;
}

} // namespace sondex
