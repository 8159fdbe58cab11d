// The Telemed checksum and the framing of its second-generation requests.
#include "reading/QuadroTelemed.h"

namespace sondex {

unsigned char CalcularLCRTelemed(std::string_view texto) {
  unsigned char lcr = 0;
  for (const char c : texto) {
    lcr ^= static_cast<unsigned char>(c);
  }
  return lcr;
}

std::string QuadroTelemed_V2(std::string_view corpo) {
  std::string quadro = std::string(corpo) + '\x03';
  const char lcr = static_cast<char>(CalcularLCRTelemed(quadro));
  return '\x02' + quadro + lcr;
}

} // namespace sondex
