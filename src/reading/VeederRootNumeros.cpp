// The number format of the Veeder-Root console: IEEE single-precision values written as eight
// upper-case hexadecimal digits.
#include "reading/VeederRootNumeros.h"

#include "platform/Exception.h"
#include "service/Global.h"

#include <cmath>
#include <limits>

namespace sondex {
namespace {

// Only '0'–'9' and 'A'–'F' count. A lower-case 'a' fails here, so ConverteHexBinario copies it
// through as one character, and the 32-bit length check in ConverteFloatVeeder then rejects the
// reply.
bool HexMaiusculo(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

} // namespace

std::string ConverteHexBinario(std::string_view hexadecimal) {
  std::string bits;
  bits.reserve(hexadecimal.size() * 4);
  for (const char c : hexadecimal) {
    if (!HexMaiusculo(c)) {
      bits += c;
      continue;
    }
    // The digit's value, for example 'C' gives 12.
    const int valor = c <= '9' ? c - '0' : c - 'A' + 10;
    // Writes the weights 8, 4, 2 and 1 in turn, so 12 becomes "1100".
    for (int peso = 3; peso >= 0; --peso) {
      bits += ((valor >> peso) & 1) != 0 ? '1' : '0';
    }
  }
  return bits;
}

std::int32_t ConverteBinarioInteiro(std::string_view binario) {
  std::int64_t soma = 0;
  std::size_t distancia = 0;
  // Walks from the last character, so distancia is the power of two for that character.
  for (auto it = binario.rbegin(); it != binario.rend(); ++it, ++distancia) {
    if (*it < '0' || *it > '9') {
      throw EConvertError("'" + std::string(1, *it) + "' is not a valid integer value");
    }
    const int digito = *it - '0';
    // Zeros are skipped, so leading zeros at any distance never reach the 31-bit limit below.
    if (digito == 0) {
      continue;
    }
    // A non-zero digit at distance 31 or more would reach 2^31, past the int32 range.
    if (distancia >= 31) {
      throw EConvertError("'" + std::string(binario) + "' is not a valid integer value");
    }
    soma += static_cast<std::int64_t>(digito) << distancia;
    if (soma > std::numeric_limits<std::int32_t>::max()) {
      throw EConvertError("'" + std::string(binario) + "' is not a valid integer value");
    }
  }
  return static_cast<std::int32_t>(soma);
}

std::int32_t ConverteFloatVeeder(std::string_view hexadecimal) {
  try {
    if (hexadecimal.size() != 8) {
      throw EConvertError("'" + std::string(hexadecimal) + "' is not a valid floating point value");
    }
    const std::string bits = ConverteHexBinario(hexadecimal);
    if (bits.size() != 32) {
      throw EConvertError("'" + std::string(hexadecimal) + "' is not a valid floating point value");
    }
    const int sinal = bits[0] == '1' ? -1 : 1;
    const int expoente = ConverteBinarioInteiro(std::string_view(bits).substr(1, 8));
    const int mantissa = ConverteBinarioInteiro(std::string_view(bits).substr(9, 23));
    // For example, "45C35000" gives sign 1, exponent 139 and mantissa 4411392. That is
    // 1.52587890625 × 2^12 = 6250. Exponent 255 gives a value near 2^128, which fails the range
    // check below.
    const double valor =
        sinal * std::ldexp(1.0 + static_cast<double>(mantissa) / 8388608.0, expoente - 127);
    // Truncates toward zero: 12.7 gives 12 and -12.7 gives -12.
    const double truncado = std::trunc(valor);
    if (!std::isfinite(truncado) || truncado > std::numeric_limits<std::int32_t>::max() ||
        truncado < std::numeric_limits<std::int32_t>::min()) {
      throw EConvertError("Invalid floating point operation");
    }
    return static_cast<std::int32_t>(truncado);
  } catch (const Exception&) {
    GravarLog("erro - calculo retorno veeder");
    return 0;
  }
}

} // namespace sondex
