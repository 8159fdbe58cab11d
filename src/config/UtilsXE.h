// UtilsXE: conversions between entities, in-memory tables (and their XML data packets) and JSON
// package texts.
#pragma once

#include "config/GenericEntity.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace sondex {

class TClientDataSet;

class UtilsXE {
public:
  UtilsXE() = delete;

  // The entity's ToJson; with retornoPadrao wrapped as {"OBJ":<text>}.
  static std::string ObjetoToJson(const TGenericEntity& objeto, bool retornoPadrao);
  // With retornoPadrao, a text holding none of {"OBJ":, {"CAM": (nor their backslash-escaped
  // forms) is wrapped as {"OBJ":<text>}; otherwise the text as it is.
  static std::string JsonToJsonPadraoOBJ(const std::string& json, bool retornoPadrao);
  // Fills the entity from member psProperty of a JSON text (or the whole object when it has no
  // such member), by property name, not case-sensitive. Text that is not an object, even after
  // escaping, throws EJSONException.
  static void JsonToObjeto(TGenericEntity& objeto, const std::string& psParametro,
                           const std::string& psProperty);
  // The text parsed as an object; its member psProperty instead when it has one (an object).
  // Throws EJSONException.
  static nlohmann::ordered_json JsonToJSONObject(const std::string& psParametro,
                                                 const std::string& psProperty);
  // Backspace, tab, line feed, form feed, carriage return, "/" and "\" written as escapes.
  static std::string Escapar(std::string_view texto);

  // Columns for the entity's properties (upper-case names) when the table has none yet.
  static void ObjetoToCdsEstrutura(TClientDataSet& cds, const TClasseEntidade& classe);
  // The entity as a row: columns first when the table has none and editar is false; then
  // (unless somenteEstrutura) the current row edited or a new row appended, and posted.
  static void ObjetoToCds(TClientDataSet& cds, const TGenericEntity& objeto, bool somenteEstrutura,
                          bool editar);
  // The current row into the properties of the same names. Throws GeneralError "Erro ao carregar
  // XMLData. Não foi possivel carregar o objeto <class> Erro ao preencher atributo
  // "<column>".\rValor: <text>".
  static void CdsToObjeto(const TClientDataSet& cds, TGenericEntity& objeto);
  // An XML data packet's first row into the entity.
  static void CdsXmlToObjeto(const std::string& xml, TGenericEntity& objeto);

  // Every row as an object, in column order: under member psProperty, or as the package
  // {"RET":0,"OBJ":"<rows>"} with retornoPadrao. Never throws: a failure goes to the system log
  // as "CdsToJson <column>: <message>" and the result holds what was built so far.
  static std::string CdsToJson(TClientDataSet& cds, const std::string& psProperty,
                               bool retornoPadrao);
  // An XML data packet's rows as CdsToJson(table, psProperty, false).
  static std::string CdsXmlToJson(const std::string& psParametro, const std::string& psProperty);
  // {"RET":0,"<psProperty>":"<pPacote>"}: the text carried as a JSON string.
  static std::string RetornaObjeto(const std::string& pPacote, const std::string& psProperty);

  // The text of member psProperty of a JSON text (or of an XML data packet's rows).
  static std::string getStringJson(const std::string& psParametro, const std::string& psProperty,
                                   bool pbArray = false, bool pbRetornaSomenteSeExistir = false,
                                   bool pbUtilsJson = false, bool pbRemoveAspas = false);
  // The text of field psCampo of a record given as JSON (under psProperty) or as an XML data
  // packet; "" when absent.
  static std::string getCampoJsonString(const std::string& psJson, const std::string& psCampo,
                                        const std::string& psProperty);
};

} // namespace sondex
