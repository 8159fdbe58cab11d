// Small text helpers shared across the system: case-insensitive comparison, upper case (ASCII),
// trimming and the delimited-text split.
#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace sondex {

// Equal ignoring ASCII letter case (section, key, field and switch names).
inline bool IguaisSemCaixa(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The text with its ASCII letters in upper case.
inline std::string Maiusculas(std::string_view texto) {
  std::string r(texto);
  for (char& c : r) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return r;
}

// The text without the blanks and control characters at either end (every byte up to ' ').
std::string_view Aparar(std::string_view texto);

// Splits text as the platform's non-strict delimited text: blanks and control characters
// separate too, a double-quoted part is taken whole, a trailing separator gives an empty item.
std::vector<std::string> SepararTexto(char separador, std::string_view texto);

} // namespace sondex
