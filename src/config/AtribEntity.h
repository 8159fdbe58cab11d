// Mapping attributes of entity classes: the table, the key column, the key query and each
// property's column. Every name is stored in lower case.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sondex {

// Base of the four attributes: the constructor lower-cases the text it is given.
class TAtributoMapeamento {
public:
  explicit TAtributoMapeamento(std::string_view nome);
  std::string Name;
};

// On the class: the table.
class TableName : public TAtributoMapeamento {
  using TAtributoMapeamento::TAtributoMapeamento;
};
// On the class (or on a property): the key column.
class KeyField : public TAtributoMapeamento {
  using TAtributoMapeamento::TAtributoMapeamento;
};
// On the class: a query whose first column of its first row is a new key.
class GeneratedQry : public TAtributoMapeamento {
  using TAtributoMapeamento::TAtributoMapeamento;
};
// On a property: its column.
class FieldName : public TAtributoMapeamento {
  using TAtributoMapeamento::TAtributoMapeamento;
};

using TAtributo = std::variant<TableName, KeyField, GeneratedQry, FieldName>;
using TAtributos = std::vector<TAtributo>;

// The first attribute of that class in the list, or nullptr.
template <class A>
const A* BuscarAtributo(const TAtributos& atributos) {
  for (const TAtributo& a : atributos) {
    if (const A* achado = std::get_if<A>(&a)) {
      return achado;
    }
  }
  return nullptr;
}

// ASCII lower case.
std::string Minusculas(std::string_view texto);

} // namespace sondex
