// UtilsXE: conversions between entities, in-memory tables and JSON package texts.
#include "config/UtilsXE.h"

#include "backoffice/ClientDataSet.h"
#include "backoffice/UtilsJson.h"
#include "config/UtilsDS.h"
#include "platform/Exception.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace sondex {
namespace {

// True when parte occurs anywhere in texto, so a match inside a longer name or a nested member
// also counts.
bool Contem(std::string_view texto, std::string_view parte) {
  return texto.find(parte) != std::string_view::npos;
}

// The column type of a property, as a field-list entry.
std::string EntradaColuna(const TPropriedade& p) {
  // Dates are tested before the Boolean name and the kind switch, so a date property never becomes
  // a float or string column.
  if (p.EhData()) {
    return "ftDateTime;";
  }
  if (p.NomeTipo == "Boolean") {
    return "ftBoolean;";
  }
  switch (p.Tipo) {
  case TTipoPropriedade::tkInteger:
  case TTipoPropriedade::tkInt64:
    return "ftInteger;";
  case TTipoPropriedade::tkChar:
  case TTipoPropriedade::tkString:
    // String properties whose upper-case name contains "_JS_" get 5000 characters and every other
    // string gets 250; a property Obs_js_dados gives "ftString,5000;".
    return Contem(Maiusculas(p.Nome), "_JS_") ? "ftString,5000;" : "ftString,250;";
  case TTipoPropriedade::tkFloat:
    return "ftFloat;";
  default:
    return "ftString,250;";
  }
}

// One row's column value for CdsToObjeto, by the column's type.
TValorPropriedade ValorDaColuna(const TField& campo, const TPropriedade& p) {
  // The value is chosen by the column's own type, not the property's; CdsToObjeto then adapts it
  // to the property through ValorParaPropriedade.
  switch (campo.DataType()) {
  case TFieldType::ftString:
    // A date kept in a text column is parsed back into its numeric date value, so a TDateTime
    // property receives a number rather than the text.
    if (p.NomeTipo == "TDateTime") {
      return StrToDateTime(campo.AsString()).Value();
    }
    return campo.AsString();
  case TFieldType::ftMemo:
    return campo.AsString();
  case TFieldType::ftInteger:
    return campo.AsInteger();
  case TFieldType::ftDate:
  case TFieldType::ftTime:
  case TFieldType::ftDateTime:
    return campo.AsDateTime().Value();
  case TFieldType::ftFloat:
  case TFieldType::ftCurrency:
    return campo.AsFloat();
  case TFieldType::ftBoolean:
    return campo.AsBoolean();
  default:
    return campo.AsString();
  }
}

} // namespace

std::string UtilsXE::ObjetoToJson(const TGenericEntity& objeto, bool retornoPadrao) {
  std::string texto;
  try {
    // The entity's own JSON form is tried first; the fallback below is built only when it throws.
    texto = objeto.ToJson();
  } catch (const Exception&) {
    // Every property as its text, the kinds the JSON form cannot write included.
    TJson simples = TJson::object();
    for (const TPropriedade& p : objeto.Classe().Propriedades) {
      // Keys are the upper-cased property names, so the fallback text can differ in case from the
      // ToJson text.
      simples[Maiusculas(p.Nome)] = TextoPropriedade(p, objeto);
    }
    texto = DumpJson(simples);
  }
  // The wrapper is added by concatenation, so texto is embedded as JSON, not quoted as a string.
  return retornoPadrao ? "{\"OBJ\":" + texto + "}" : texto;
}

std::string UtilsXE::JsonToJsonPadraoOBJ(const std::string& json, bool retornoPadrao) {
  // The four searches are plain substring tests, so a wrapper anywhere in the text, even nested or
  // escaped inside a string, prevents a second wrapping.
  if (retornoPadrao && !Contem(json, "{\"OBJ\":") && !Contem(json, "{\"CAM\":") &&
      !Contem(json, "{\\\"OBJ\\\":") && !Contem(json, "{\\\"CAM\\\":")) {
    return "{\"OBJ\":" + json + "}";
  }
  return json;
}

TJson UtilsXE::JsonToJSONObject(const std::string& psParametro, const std::string& psProperty) {
  TJson objeto = UtilsJson::newJsonObject(psParametro);
  // Only a top-level member counts; a member that exists but is a number, string or array throws
  // EInvalidCast instead of falling back to the whole object.
  if (const auto membro = objeto.find(psProperty); membro != objeto.end()) {
    if (!membro->is_object()) {
      throw EInvalidCast("Invalid class typecast");
    }
    return *membro;
  }
  // Without the member the whole parsed object is returned, so both a bare entity object and one
  // under psProperty are accepted.
  return objeto;
}

std::string UtilsXE::Escapar(std::string_view texto) {
  std::string r;
  // Characters are copied one by one; anything not listed, the double quote included, passes
  // unchanged.
  for (const char c : texto) {
    switch (c) {
    case '\b':
      r += "\\b";
      break;
    case '\t':
      r += "\\t";
      break;
    case '\n':
      r += "\\n";
      break;
    case '\f':
      r += "\\f";
      break;
    case '\r':
      r += "\\r";
      break;
    case '/':
      r += "\\/";
      break;
    case '\\':
      r += "\\\\";
      break;
    default:
      r += c;
    }
  }
  return r;
}

void UtilsXE::JsonToObjeto(TGenericEntity& objeto, const std::string& psParametro,
                           const std::string& psProperty) {
  // getStringJson narrows the text to the psProperty member first, and JsonToJSONObject looks for
  // that member again, so {"OBJ":{"OBJ":{...}}} also ends at the inner object.
  const std::string texto = getStringJson(psParametro, psProperty);
  TJson json;
  try {
    json = JsonToJSONObject(texto, psProperty);
  } catch (const Exception&) {
    // A text that fails to parse is retried once with control characters and slashes escaped; a
    // second failure propagates to the caller.
    json = JsonToJSONObject(Escapar(texto), psProperty);
  }
  for (const auto& [nome, valor] : json.items()) {
    // Members naming no property are skipped; each matching property is assigned from its JSON
    // value, in member order.
    if (const TPropriedade* p = objeto.Classe().Propriedade(nome)) {
      AtribuirJsonPropriedade(objeto, *p, valor);
    }
  }
}

void UtilsXE::ObjetoToCdsEstrutura(TClientDataSet& cds, const TClasseEntidade& classe) {
  // A table that already has any column is left untouched, so the structure is built once and
  // never merged.
  if (cds.FieldCount() != 0) {
    return;
  }
  std::string lista;
  for (const TPropriedade& p : classe.Propriedades) {
    const std::string nome(Aparar(Maiusculas(p.Nome)));
    if (!nome.empty() && !UtilsDS::Campo_Existe(&cds, nome)) {
      // Entries accumulate as "NAME,type;"; properties Id (integer) and Nome (string) give
      // "ID,ftInteger;NOME,ftString,250;". Blank names are skipped.
      lista += nome + "," + EntradaColuna(p);
    }
  }
  if (!lista.empty()) {
    // Drops the last ";", giving "ID,ftInteger;NOME,ftString,250"; an empty list stays empty.
    lista.pop_back();
  }
  UtilsDS::Campo_AdicionaLista(lista, cds);
}

void UtilsXE::ObjetoToCds(TClientDataSet& cds, const TGenericEntity& objeto, bool somenteEstrutura,
                          bool editar) {
  if (!editar) {
    ObjetoToCdsEstrutura(cds, objeto.Classe());
  }
  if (somenteEstrutura) {
    return;
  }
  cds.OpenTable();
  if (editar) {
    // editar overwrites the current row; otherwise a new row is appended.
    cds.Edit();
  } else {
    cds.AppendRow();
  }
  for (const TPropriedade& p : objeto.Classe().Propriedades) {
    // Columns are looked up by the upper-case property name, as ObjetoToCdsEstrutura creates them;
    // properties without a column are skipped.
    TField* campo = cds.FindField(Maiusculas(p.Nome));
    if (campo == nullptr) {
      continue;
    }
    const TValorPropriedade valor = p.Ler(objeto);
    if (p.EhData()) {
      // The branch order mirrors EntradaColuna: date, Boolean, integer, string, float, then any
      // other kind written as its text.
      campo->SetAsDateTime(TDateTime(detalhe::DeValor<double>(valor)));
    } else if (p.NomeTipo == "Boolean") {
      campo->SetAsBoolean(detalhe::DeValor<bool>(valor));
    } else if (p.Tipo == TTipoPropriedade::tkInteger || p.Tipo == TTipoPropriedade::tkInt64) {
      campo->SetAsInteger(detalhe::DeValor<std::int64_t>(valor));
    } else if (p.Tipo == TTipoPropriedade::tkString || p.Tipo == TTipoPropriedade::tkChar) {
      campo->SetAsString(detalhe::DeValor<std::string>(valor));
    } else if (p.Tipo == TTipoPropriedade::tkFloat) {
      campo->SetAsFloat(detalhe::DeValor<double>(valor));
    } else {
      campo->SetAsString(TextoPropriedade(p, objeto));
    }
  }
  if (cds.State() == TDataSetState::dsEdit || cds.State() == TDataSetState::dsInsert) {
    // Post runs only while the table is still editing or inserting.
    cds.Post();
  }
}

void UtilsXE::CdsToObjeto(const TClientDataSet& cds, TGenericEntity& objeto) {
  for (std::size_t i = 0; i < cds.FieldCount(); ++i) {
    const TField& campo = cds.Fields(i);
    const TPropriedade* p = objeto.Classe().Propriedade(campo.FieldName());
    if (p == nullptr) {
      continue;
    }
    try {
      p->Gravar(objeto, ValorParaPropriedade(*p, ValorDaColuna(campo, *p)));
    } catch (const Exception&) {
      // An error converting or writing any one column stops the whole load and reports the class,
      // the column and its raw text.
      throw GeneralError("Erro ao carregar XMLData. Não foi possivel carregar o objeto " +
                         objeto.ClassName() + " Erro ao preencher atributo \"" + campo.FieldName() +
                         "\".\rValor: " + campo.AsString());
    }
  }
}

void UtilsXE::CdsXmlToObjeto(const std::string& xml, TGenericEntity& objeto) {
  TClientDataSet tabela("CdsTemp");
  UtilsDS::XmlToCds(xml, tabela);
  // An empty packet leaves the entity untouched instead of failing.
  if (!tabela.IsEmpty()) {
    CdsToObjeto(tabela, objeto);
  }
}

std::string UtilsXE::CdsToJson(TClientDataSet& cds, const std::string& psProperty,
                               bool retornoPadrao) {
  // Holds the column being read so the log message below can name it; cleared once every row is
  // done.
  std::string coluna;
  try {
    TJson linhas = TJson::array();
    // An inactive or empty table yields an empty array.
    if (cds.Active() && !cds.IsEmpty()) {
      // The loop moves the cursor through every row; the bookmark restores the caller's current
      // row afterward.
      const TBookmark marca = cds.GetBookmark();
      for (cds.FirstRow(); !cds.Eof(); cds.Next()) {
        TJson linha = TJson::object();
        for (std::size_t i = 0; i < cds.FieldCount(); ++i) {
          const TField& campo = cds.Fields(i);
          coluna = campo.FieldName();
          // Integer, float, currency and Boolean columns become JSON numbers and booleans; every
          // other type, dates included, is written as the column's text.
          switch (campo.DataType()) {
          case TFieldType::ftInteger:
            linha[coluna] = campo.AsInteger();
            break;
          case TFieldType::ftFloat:
          case TFieldType::ftCurrency:
            linha[coluna] = campo.AsFloat();
            break;
          case TFieldType::ftBoolean:
            linha[coluna] = campo.AsBoolean();
            break;
          default:
            linha[coluna] = campo.AsString();
          }
        }
        linhas.push_back(std::move(linha));
      }
      cds.GotoBookmark(marca);
    }
    coluna.clear();
    if (retornoPadrao) {
      // The rows are serialized first and carried as a JSON string under OBJ, so the array appears
      // escaped inside the package, not nested.
      return RetornaObjeto(DumpJson(linhas), "OBJ");
    }
    TJson objeto = TJson::object();
    if (!psProperty.empty()) {
      objeto[psProperty] = linhas;
    }
    const std::string texto = DumpJson(objeto);
    // With no psProperty the object stays empty, dumps as "{}", and the bare rows array is
    // returned instead.
    return texto == "{}" ? DumpJson(linhas) : texto;
  } catch (const std::exception& erro) {
    GravarErroSistema("CdsToJson " + coluna + ": " + erro.what());
    return {};
  }
}

std::string UtilsXE::CdsXmlToJson(const std::string& psParametro, const std::string& psProperty) {
  TClientDataSet tabela("CdsTemp");
  UtilsDS::XmlToCds(psParametro, tabela);
  return CdsToJson(tabela, psProperty, false);
}

std::string UtilsXE::RetornaObjeto(const std::string& pPacote, const std::string& psProperty) {
  TJson objeto = TJson::object();
  objeto["RET"] = 0;
  // Stored as a string value, so the package text is escaped inside the result rather than nested
  // as JSON.
  objeto[psProperty] = pPacote;
  return DumpJson(objeto);
}

std::string UtilsXE::getStringJson(const std::string& psParametro, const std::string& psProperty,
                                   bool pbArray, bool pbRetornaSomenteSeExistir, bool pbUtilsJson,
                                   bool pbRemoveAspas) {
  if (Aparar(psParametro).empty()) {
    return {};
  }
  if (pbUtilsJson) {
    return UtilsJson::getValueTag(psParametro, psProperty);
  }
  const std::string texto =
      psParametro.starts_with("<?xml") ? CdsXmlToJson(psParametro, psProperty) : psParametro;
  std::string resultado = texto;
  // The quoted name is a quick text test: without it nothing is parsed and the text is kept whole,
  // or cleared with pbRetornaSomenteSeExistir.
  if (Contem(texto, "\"" + psProperty + "\"")) {
    // A text that names the member but does not parse is answered whole.
    if (const std::optional<TJson> json = ParseJson(texto); json && json->is_object()) {
      const auto membro = json->find(psProperty);
      if (membro == json->end()) {
        // The name occurred only nested or inside a value, so the whole object is answered,
        // re-serialized.
        resultado = DumpJson(*json);
      } else if (membro->is_object() || membro->is_array()) {
        resultado = DumpJson(*membro);
      } else {
        resultado = TextoJson(*membro);
      }
    }
  } else if (pbRetornaSomenteSeExistir) {
    resultado.clear();
  }
  if (!pbArray) {
    // Without pbArray one outer bracket pair is removed: [{"A":1}] gives {"A":1}, and the quoted
    // text "[1,2]" gives 1,2. Only the outermost characters are checked.
    if (resultado.size() >= 2 && resultado.front() == '[' && resultado.back() == ']') {
      resultado = resultado.substr(1, resultado.size() - 2);
    } else if (resultado.size() >= 4 && resultado.starts_with("\"[") &&
               resultado.ends_with("]\"")) {
      resultado = resultado.substr(2, resultado.size() - 4);
    }
  }
  if (pbRemoveAspas) {
    std::erase(resultado, '"');
  }
  return resultado;
}

std::string UtilsXE::getCampoJsonString(const std::string& psJson, const std::string& psCampo,
                                        const std::string& psProperty) {
  std::string json = psJson;
  // When the psProperty name appears, the record is taken from member OBJ, whatever psProperty
  // names.
  if (Contem(json, "\"" + psProperty + "\"")) {
    json = getStringJson(json, "OBJ");
  }
  if (Aparar(json).empty()) {
    return {};
  }
  if (json.starts_with("<?xml")) {
    // The packet's rows under "OBJ", then the row itself.
    json = getStringJson(CdsXmlToJson(json, "OBJ"), "OBJ");
  }
  // A quick text test in the given and the upper-case spelling; a field named nowhere in the text
  // gives "" without parsing.
  if (!Contem(json, psCampo) && !Contem(json, Maiusculas(psCampo))) {
    return {};
  }
  if (const std::optional<TJson> objeto = ParseJson(json); objeto && objeto->is_object()) {
    std::string resultado;
    for (const auto& [nome, valor] : objeto->items()) {
      // Names are compared trimmed and without case; when several match, the last one wins.
      if (IguaisSemCaixa(Aparar(nome), psCampo)) {
        resultado = TextoJson(valor);
      }
    }
    return resultado;
  }
  // Text that does not parse as an object, for instance several rows left after the brackets were
  // removed, is scanned as raw text for the first occurrence of the name.
  auto inicio = json.find(psCampo);
  if (inicio == std::string::npos) {
    inicio = json.find(Maiusculas(psCampo));
  }
  // Skips the name and the three characters ":" after it; in {"NOME":"abc"} the name starts at 2,
  // so the value starts at 2+4+3 = 9.
  inicio += psCampo.size() + 3;
  if (inicio >= json.size()) {
    return {};
  }
  const auto fim = json.find("\"}", inicio);
  // The value ends before the first "} after it, at 12 in the example, giving "abc"; without one
  // the rest of the text is returned.
  return json.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
}

} // namespace sondex
