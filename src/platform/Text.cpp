// Small text helpers shared across the system.
#include "platform/Text.h"

namespace sondex {

// Bytes are compared as unsigned char, so bytes from 0x80 up are kept rather than read as negative
// and trimmed. The result is a view into the caller's buffer, so that buffer must outlive it. An
// empty or all-blank text gives an empty view, for example "\t ab \r\n" gives "ab".
std::string_view Aparar(std::string_view texto) {
  while (!texto.empty() && static_cast<unsigned char>(texto.front()) <= ' ') {
    texto.remove_prefix(1);
  }
  while (!texto.empty() && static_cast<unsigned char>(texto.back()) <= ' ') {
    texto.remove_suffix(1);
  }
  return texto;
}

std::vector<std::string> SepararTexto(char separador, std::string_view texto) {
  std::vector<std::string> itens;
  // NUL is not blank here (u >= 1), so a NUL byte is never skipped and ends the split below.
  const auto branco = [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= ' ';
  };
  std::size_t p = 0;
  const std::size_t n = texto.size();
  while (p < n && branco(texto[p])) {
    ++p;
  }
  // A NUL byte ends the text as in a C string, and whatever follows it is ignored.
  while (p < n && texto[p] != '\0') {
    std::string item;
    // A quote opens a quoted part only at the start of an item. An unclosed quote takes the rest
    // of the text, and "a""b" gives a"b.
    if (texto[p] == '"') {
      // Quoted part: taken whole, a doubled quote stands for one.
      ++p;
      while (p < n) {
        if (texto[p] == '"') {
          if (p + 1 < n && texto[p + 1] == '"') {
            item += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        item += texto[p++];
      }
    } else {
      const std::size_t inicio = p;
      // An unquoted item also ends at a blank, so "a b" gives two items.
      while (p < n && !branco(texto[p]) && texto[p] != '\0' && texto[p] != separador) {
        ++p;
      }
      item.assign(texto.substr(inicio, p - inicio));
    }
    itens.push_back(std::move(item));
    while (p < n && branco(texto[p])) {
      ++p;
    }
    // Consecutive separators give an empty item through the unquoted branch on the next pass:
    // "a,,b" gives a, "", b, and "a," gives a, "".
    if (p < n && texto[p] == separador) {
      if (p + 1 >= n || texto[p + 1] == '\0') {
        itens.emplace_back();
      }
      do {
        ++p;
      } while (p < n && branco(texto[p]));
    }
  }
  return itens;
}

} // namespace sondex
