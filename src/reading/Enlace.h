// TEnlace: the link a gauge reader talks through (serial port, TCP socket, or a test double).
#pragma once

#include <cstddef>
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
  // Drops what is waiting to be read or sent.
  virtual void LimparBuffers() = 0;
  // Never throws; closing a closed link does nothing.
  virtual void Fechar() = 0;
};

} // namespace sondex
