// TEnlace: the link a gauge reader talks through (serial port, TCP socket, or a test double).
#pragma once

#include "platform/Clock.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sondex {

class TEnlace {
public:
  virtual ~TEnlace() = default;

  virtual bool Conectado() const = 0;
  // Sends every byte. Throws a member of the exception family when the link fails.
  virtual void Enviar(std::string_view bytes) = 0;
  // What has arrived, at most maximo bytes, waiting no longer than the link's own bounded read
  // time. Empty when nothing came. Throws when the link fails.
  virtual std::string Receber(std::size_t maximo) = 0;
  // The same, waiting at most esperaMs for the first byte. Throws when the link fails.
  virtual std::string ReceberAte(std::size_t maximo, int esperaMs) = 0;
  // Drops what is waiting to be read or sent.
  virtual void LimparBuffers() = 0;
  // Never throws; closing a closed link does nothing.
  virtual void Fechar() = 0;
};

// Receives until completa says what has arrived is whole, maximo bytes have come, the peer has
// closed, or prazoMs have passed on the clock. Waits only while nothing is arriving (no polling).
std::string ReceberAteCompleta(TEnlace& enlace, TRelogio& relogio, std::int64_t prazoMs,
                               std::size_t maximo,
                               const std::function<bool(std::string_view)>& completa);

} // namespace sondex
