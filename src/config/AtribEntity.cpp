// Mapping attributes of entity classes.
#include "config/AtribEntity.h"

#include <cctype>

namespace sondex {

std::string Minusculas(std::string_view texto) {
  std::string r(texto);
  // Each byte goes to tolower as unsigned char, keeping bytes above 127 in its valid range.
  for (char& c : r) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return r;
}

TAtributoMapeamento::TAtributoMapeamento(std::string_view nome) : Name(Minusculas(nome)) {}

} // namespace sondex
