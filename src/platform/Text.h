// Small text helpers shared across the system: case-insensitive comparison and upper case (ASCII).
#pragma once

#include <cctype>
#include <string>
#include <string_view>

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

} // namespace sondex
