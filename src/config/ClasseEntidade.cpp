// Reflection of entity classes and the registry of entity classes.
#include "config/ClasseEntidade.h"

#include "platform/Text.h"

#include <map>
#include <mutex>

namespace sondex {
namespace {

// The mutex guards the map; keys are lower-cased, so lookups ignore case.
struct Registro {
  std::mutex trava;
  std::map<std::string, const TClasseEntidade*> classes; // by lower-cased qualified name
};

// A function-local static is built on first use, so it exists even when the first registration
// runs during static initialization of another file.
Registro& RegistroClasses() {
  static Registro registro;
  return registro;
}

} // namespace

std::string TPropriedade::Coluna() const {
  // The first FieldName attribute in the list wins.
  const FieldName* campo = BuscarAtributo<FieldName>(Atributos);
  return campo != nullptr ? campo->Name : std::string();
}

const TPropriedade* TClasseEntidade::Propriedade(std::string_view nome) const {
  for (const TPropriedade& p : Propriedades) {
    if (IguaisSemCaixa(p.Nome, nome)) {
      return &p;
    }
  }
  return nullptr;
}

std::string TClasseEntidade::TableName() const {
  const auto* a = BuscarAtributo<sondex::TableName>(Atributos);
  return a != nullptr ? a->Name : std::string();
}

std::string TClasseEntidade::KeyField() const {
  const auto* a = BuscarAtributo<sondex::KeyField>(Atributos);
  return a != nullptr ? a->Name : std::string();
}

std::string TClasseEntidade::GeneratedQry() const {
  const auto* a = BuscarAtributo<sondex::GeneratedQry>(Atributos);
  return a != nullptr ? a->Name : std::string();
}

std::string TClasseEntidade::NomeQualificado() const {
  // For "TMedidorTanque" this gives "ucMedidorTanque.TMedidorTanque"; a name of one character or
  // none gives "uc." followed by the name.
  const std::string x = Nome.size() > 1 ? Nome.substr(1) : std::string();
  return "uc" + x + "." + Nome;
}

bool RegistrarClasseEntidade(const TClasseEntidade& classe) {
  Registro& r = RegistroClasses();
  const std::lock_guard<std::mutex> guarda(r.trava);
  // Only the pointer is kept, so the class description must outlive every lookup; registering a
  // second class under the same name replaces the first.
  r.classes[Minusculas(classe.NomeQualificado())] = &classe;
  return true;
}

const TClasseEntidade* BuscarClasseEntidade(std::string_view nomeQualificado) {
  Registro& r = RegistroClasses();
  const std::lock_guard<std::mutex> guarda(r.trava);
  const auto achado = r.classes.find(Minusculas(nomeQualificado));
  return achado != r.classes.end() ? achado->second : nullptr;
}

const TClasseEntidade* BuscarClassePorNome(std::string_view nomeClasse) {
  // Names shorter than two characters cannot form a qualified name and find nothing.
  if (nomeClasse.size() < 2) {
    return nullptr;
  }
  const std::string nome(nomeClasse);
  return BuscarClasseEntidade("uc" + nome.substr(1) + "." + nome);
}

} // namespace sondex
