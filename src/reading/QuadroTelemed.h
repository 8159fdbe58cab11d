// The Telemed checksum and the framing of its second-generation requests.
#pragma once

#include <string>
#include <string_view>

namespace sondex {

// XOR of the codes of every character of the text, starting from 0.
unsigned char CalcularLCRTelemed(std::string_view texto);

// STX + body + ETX + the checksum of body + ETX.
std::string QuadroTelemed_V2(std::string_view corpo);

} // namespace sondex
