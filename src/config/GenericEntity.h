// TGenericEntity: base of the entity classes; by reflection over its properties it gives every
// entity a JSON form (written and read in the package forms), reads its values from a window's
// controls, and resets them.
#pragma once

#include "config/ClasseEntidade.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace sondex {

class TClientDataSet;
class TTela;

class TGenericEntity {
public:
  TGenericEntity() = default;
  virtual ~TGenericEntity() = default;
  TGenericEntity(const TGenericEntity&) = default;
  TGenericEntity& operator=(const TGenericEntity&) = default;

  // The class description the entity declares (SONDEX_ENTIDADE).
  virtual const TClasseEntidade& Classe() const = 0;
  const std::string& ClassName() const { return Classe().Nome; }

  // Fills the entity from a text: nothing for an empty text, loadXMLData for a text starting with
  // "<?xml", loadJSONString for any other.
  virtual void create(const std::string& texto);

  // One member per property, in order, named in upper case (dates in the regional separators).
  // Throws GeneralError "Type not Supported" for a property of an unsupported kind.
  nlohmann::ordered_json AsJsonObject() const;
  std::string ToString() const;
  std::string ToJson() const;

  // Fills the properties from a package ("OBJ" object or one-element array, "CAM"/"DAD") or a
  // plain object. Throws GeneralError "O pacote JSON é inválido.  Classe: <class>", "Esse pacote
  // Json precisa ser desmontado em uma lista de <class>" and, for a member that does not convert,
  // "Erro ao carregar JSON Não foi possivel carregar o objeto <class> Erro ao preencher atributo
  // "<property>".\rValor: <value's JSON>" (the properties set before it keep their values).
  virtual void loadJSONString(const std::string& json);

  // A text starting with "<?xml" is read as a client dataset's XML data packet whose current row
  // fills the properties; any other text is ignored.
  void loadXMLData(const std::string& xml);
  // The package text of the entity (UtilsXE::ObjetoToJson).
  std::string StringJson(bool retornoPadrao) const;
  // Gives the dataset the columns of the entity class (UtilsXE::ObjetoToCds, structure only).
  static void EstruturaCdsXml(const TClasseEntidade& classe, TClientDataSet& cds);

  // Reads every property from the window's controls (getValueDaTela).
  void CarregarConteudoDaTela(TTela& tela);
  // Reads one property from the control named "cmp_", "edt_", "fra_" or "edt" + the property's
  // name (upper case first, then as declared); nothing without such a control. Throws
  // EConvertError for a date edit's text that is not a date, GeneralError "Tipo não suportado".
  void getValueDaTela(const TPropriedade& propriedade, TTela& tela);

  // Every property to its empty value: empty text, 0, false, the zero date.
  void Clear();

  // The text of the first property carrying a KeyField attribute, "" when none carries one.
  std::string GetValueReferenceFieldTable() const;
};

// Assigns one JSON value to a property by the entity model's conversion rules. Throws
// GeneralError "Tipo não suportado" for an unsupported kind, EConvertError for a text that does
// not convert.
void AtribuirJsonPropriedade(TGenericEntity& entidade, const TPropriedade& propriedade,
                             const nlohmann::ordered_json& valor);

// The property's value as text: integers in decimal, floating point in the regional format,
// texts as they are, Booleans "True"/"False", dates in the regional form of their type.
std::string TextoPropriedade(const TPropriedade& propriedade, const TGenericEntity& entidade);

// A value given to a property of another kind: numbers between themselves, texts parsed (C
// number format; "t"/"true" for Booleans), anything to text. Throws EConvertError for a text that
// is not a number.
TValorPropriedade ValorParaPropriedade(const TPropriedade& propriedade,
                                       const TValorPropriedade& valor);

// A new entity of class T filled from the text (create).
template <class T>
std::unique_ptr<T> CriarEntidade(const std::string& texto = {}) {
  auto entidade = std::make_unique<T>();
  entidade->create(texto);
  return entidade;
}

} // namespace sondex
