// Reflection of entity classes: each entity declares once its properties (order, name, type name,
// kind, access on a tagged value, attributes) and its class attributes; a registry finds entity
// classes by their unit-qualified name.
//
// Adding an entity: derive from TGenericEntity with SONDEX_ENTIDADE() and public data members with
// setters; in its .cpp define ClasseEntidade() with DeclararEntidade (class attributes, then one
// Propriedade per member in column order) and register it with RegistrarClasseEntidade. The DAO,
// the JSON forms and the class-based SQL then work from that table alone.
#pragma once

#include "config/AtribEntity.h"
#include "platform/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace sondex {

class TGenericEntity;

// The kind of a property's value.
enum class TTipoPropriedade {
  tkInteger,     // 32-bit integer
  tkInt64,       // 64-bit integer
  tkFloat,       // floating point (dates and times are OLE dates)
  tkEnumeration, // Boolean
  tkChar,        // one character
  tkString,      // text
  tkClass,       // an object: never read or written here
  tkOther
};

// A property value as reflection hands it over: the alternative follows the kind (int32 for
// tkInteger, int64 for tkInt64, double for tkFloat, bool for tkEnumeration, text for tkChar and
// tkString; nothing for the rest).
using TValorPropriedade =
    std::variant<std::monostate, std::int32_t, std::int64_t, double, bool, std::string>;

struct TPropriedade {
  std::string Nome;
  // "TDateTime", "TDate", "TTime", "Boolean", "Real", "Integer", "Int64", "Double", "string"...
  std::string NomeTipo;
  TTipoPropriedade Tipo = TTipoPropriedade::tkOther;
  std::function<TValorPropriedade(const TGenericEntity&)> Ler;
  std::function<void(TGenericEntity&, const TValorPropriedade&)> Gravar;
  TAtributos Atributos;

  // The column of the FieldName attribute, "" without one.
  std::string Coluna() const;
  bool EhData() const {
    return NomeTipo == "TDateTime" || NomeTipo == "TDate" || NomeTipo == "TTime";
  }
};

class TClasseEntidade {
public:
  std::string Nome; // the class name, "TMedidorTanque"
  TAtributos Atributos;
  std::vector<TPropriedade> Propriedades; // own ones first, then inherited ones
  std::function<std::unique_ptr<TGenericEntity>()> Criar;

  // By name, not case-sensitive; nullptr when the class has no such property.
  const TPropriedade* Propriedade(std::string_view nome) const;
  // The class attribute's name, "" when the class has none.
  std::string TableName() const;
  std::string KeyField() const;
  std::string GeneratedQry() const;
  // The name the registry knows the class by: a class T + X is "uc" + X + "." + T + X.
  std::string NomeQualificado() const;
};

// Registers an entity class under its qualified name; returns true (for static registration).
bool RegistrarClasseEntidade(const TClasseEntidade& classe);
// The class registered under that qualified name (not case-sensitive), or nullptr.
const TClasseEntidade* BuscarClasseEntidade(std::string_view nomeQualificado);
// The class whose plain name is given ("TMedidorTanque"), through its qualified name.
const TClasseEntidade* BuscarClassePorNome(std::string_view nomeClasse);

namespace detalhe {

// The kind and the type name the platform gives a field of type V.
struct TipoPropriedade {
  TTipoPropriedade tipo;
  const char* nome;
};

template <class V>
constexpr TipoPropriedade TipoDe() {
  using enum TTipoPropriedade;
  if constexpr (std::is_same_v<V, std::int32_t>) {
    return {tkInteger, "Integer"};
  } else if constexpr (std::is_same_v<V, std::int64_t>) {
    return {tkInt64, "Int64"};
  } else if constexpr (std::is_same_v<V, double>) {
    return {tkFloat, "Double"};
  } else if constexpr (std::is_same_v<V, TDateTime>) {
    return {tkFloat, "TDateTime"};
  } else if constexpr (std::is_same_v<V, bool>) {
    return {tkEnumeration, "Boolean"};
  } else if constexpr (std::is_same_v<V, char>) {
    return {tkChar, "Char"};
  } else {
    static_assert(std::is_same_v<V, std::string>, "a property is of one of the types above");
    return {tkString, "string"};
  }
}

template <class V>
TValorPropriedade ParaValor(const V& v) {
  if constexpr (std::is_same_v<V, TDateTime>) {
    return v.Value();
  } else if constexpr (std::is_same_v<V, char>) {
    return std::string(v == '\0' ? 0 : 1, v);
  } else {
    return v;
  }
}

template <class V>
V DeValor(const TValorPropriedade& valor) {
  if constexpr (std::is_same_v<V, std::string>) {
    const std::string* texto = std::get_if<std::string>(&valor);
    return texto != nullptr ? *texto : std::string();
  } else if constexpr (std::is_same_v<V, char>) {
    const std::string* texto = std::get_if<std::string>(&valor);
    return texto != nullptr && !texto->empty() ? texto->front() : '\0';
  } else if constexpr (std::is_same_v<V, TDateTime>) {
    return TDateTime(DeValor<double>(valor));
  } else {
    return std::visit(
        [](const auto& v) -> V {
          using A = std::decay_t<decltype(v)>;
          if constexpr (std::is_arithmetic_v<A>) {
            return static_cast<V>(v);
          } else {
            return V{};
          }
        },
        valor);
  }
}

} // namespace detalhe

// One property of entity class E: its public data member and its setter. The type name defaults
// to the C++ type's ("Integer", "Int64", "Double", "TDateTime", "Boolean", "Char", "string");
// give "TDate" or "TTime" for a TDateTime member that holds only a date or only a time.
template <class E, class V, class P>
TPropriedade Propriedade(std::string nome, V E::*membro, void (E::*setter)(P),
                         TAtributos atributos = {}, std::string nomeTipo = {}) {
  TPropriedade p;
  p.Nome = std::move(nome);
  constexpr detalhe::TipoPropriedade kTipo = detalhe::TipoDe<V>();
  p.Tipo = kTipo.tipo;
  p.NomeTipo = nomeTipo.empty() ? std::string(kTipo.nome) : std::move(nomeTipo);
  p.Ler = [membro](const TGenericEntity& e) {
    return detalhe::ParaValor(static_cast<const E&>(e).*membro);
  };
  p.Gravar = [setter](TGenericEntity& e, const TValorPropriedade& v) {
    (static_cast<E&>(e).*setter)(detalhe::DeValor<V>(v));
  };
  p.Atributos = std::move(atributos);
  return p;
}

// The description of entity class E: its name, class attributes and own properties, followed by
// those of the entity class it derives from when one is given.
template <class E>
TClasseEntidade DeclararEntidade(std::string nome, TAtributos atributos,
                                 std::vector<TPropriedade> propriedades,
                                 const TClasseEntidade* ancestral = nullptr) {
  TClasseEntidade classe;
  classe.Nome = std::move(nome);
  classe.Atributos = std::move(atributos);
  classe.Propriedades = std::move(propriedades);
  if (ancestral != nullptr) {
    classe.Propriedades.insert(classe.Propriedades.end(), ancestral->Propriedades.begin(),
                               ancestral->Propriedades.end());
  }
  classe.Criar = [] { return std::unique_ptr<TGenericEntity>(std::make_unique<E>()); };
  return classe;
}

} // namespace sondex

// Inside an entity class: the class description, reached statically and through any entity.
#define SONDEX_ENTIDADE()                                                                          \
public:                                                                                            \
  static const ::sondex::TClasseEntidade& ClasseEntidade();                                        \
  const ::sondex::TClasseEntidade& Classe() const override {                                       \
    return ClasseEntidade();                                                                       \
  }
