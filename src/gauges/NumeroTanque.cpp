// The tank's number on its gauge as the readers that address tanks by number read it.
#include "gauges/NumeroTanque.h"

#include "platform/Exception.h"
#include "platform/IniFile.h"

#include <string>

namespace sondex {

int StrToInt(std::string_view texto) {
  int valor = 0;
  if (!TryStrToInt(texto, valor)) {
    throw EConvertError("'" + std::string(texto) + "' is not a valid integer value");
  }
  return valor;
}

} // namespace sondex
