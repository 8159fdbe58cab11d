// The number format of the Veeder-Root console: IEEE single-precision values written as eight
// upper-case hexadecimal digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sondex {

// Each upper-case hexadecimal digit becomes its four base-2 digits, most significant first; any
// other character is left as it is.
std::string ConverteHexBinario(std::string_view hexadecimal);

// Sum of each character's decimal value times 2 to the power of its distance from the end.
// Throws EConvertError for a character that is not a decimal digit or a result beyond 32 bits.
std::int32_t ConverteBinarioInteiro(std::string_view binario);

// The value of eight upper-case hexadecimal digits (sign, 8-bit exponent, 23-bit mantissa),
// truncated toward zero. Anything else (another length, a lower-case or non-hexadecimal digit, a
// value beyond 32 bits, infinity or NaN) writes "erro - calculo retorno veeder" to the
// diagnostic log and gives 0.
std::int32_t ConverteFloatVeeder(std::string_view hexadecimal);

} // namespace sondex
