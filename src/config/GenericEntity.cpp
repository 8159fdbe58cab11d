// TGenericEntity: the JSON form of an entity, written and read, and the reset.
#include "config/GenericEntity.h"

#include "backoffice/Field.h"
#include "backoffice/UtilsJson.h"
#include "config/UtilsXE.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace sondex {
namespace {

// The JSON text of a date property, chosen by its type name. TDate gives day/month/year, TTime
// gives the time, and anything else gives both.
std::string TextoData(const TPropriedade& p, double valor) {
  const TDateTime data(valor);
  if (p.NomeTipo == "TTime") {
    return FormatDateTime("hh:nn:ss", data);
  }
  if (p.NomeTipo == "TDate") {
    return FormatDateTime("dd/mm/yyyy", data);
  }
  return FormatDateTime("dd/mm/yyyy hh:nn:ss", data);
}

// The whole text must be a decimal integer. An empty text or any trailing character throws.
std::int64_t Int64DeTexto(const std::string& texto) {
  std::int64_t valor = 0;
  const char* fim = texto.data() + texto.size();
  const auto [ptr, erro] = std::from_chars(texto.data(), fim, valor);
  if (texto.empty() || erro != std::errc() || ptr != fim) {
    throw EConvertError("'" + texto + "' is not a valid integer value");
  }
  return valor;
}

std::int32_t Int32DeTexto(const std::string& texto) {
  int valor = 0;
  if (!TryStrToInt(texto, valor)) {
    throw EConvertError("'" + texto + "' is not a valid integer value");
  }
  return valor;
}

// A JSON number as a 32-bit integer (truncated); out of range is a failure.
std::int32_t Int32DeNumero(const TJson& numero) {
  // Unsigned numbers are checked separately so that a large value is compared as unsigned instead
  // of being wrapped through int64.
  if (numero.is_number_integer()) {
    if (numero.is_number_unsigned()) {
      const auto v = numero.get<std::uint64_t>();
      if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return static_cast<std::int32_t>(v);
      }
    } else {
      const auto v = numero.get<std::int64_t>();
      if (v >= std::numeric_limits<std::int32_t>::min() &&
          v <= std::numeric_limits<std::int32_t>::max()) {
        return static_cast<std::int32_t>(v);
      }
    }
  } else {
    // The value is truncated toward zero, so 3.9 gives 3 and -3.9 gives -3. A value such as 3e10
    // fails the range check and throws, and so does NaN, because every comparison with NaN is
    // false.
    const double v = std::trunc(numero.get<double>());
    if (v >= std::numeric_limits<std::int32_t>::min() &&
        v <= std::numeric_limits<std::int32_t>::max()) {
      return static_cast<std::int32_t>(v);
    }
  }
  throw EConvertError(DumpJson(numero) + " is not a valid integer value");
}

// The floating-point reading of a text: every "." removed (thousands), the regional decimal
// separator; 0 when it does not convert.
double RealDeTexto(std::string texto) {
  // With a ',' decimal separator, "1.234,5" becomes "1234,5", which reads as 1234.5. Any text that
  // still fails to convert reads as 0.
  std::erase(texto, '.');
  double v = 0;
  return TryStrToFloat(texto, v) ? v : 0.0;
}

std::string MensagemFalhaMembro(const std::string& classe, const std::string& propriedade,
                                const TJson& valor) {
  // The message names the class, the property and the dumped JSON value.
  return "Erro ao carregar JSON Não foi possivel carregar o objeto " + classe +
         " Erro ao preencher atributo \"" + propriedade + "\".\rValor: " + DumpJson(valor);
}

// Reads one object's members into the properties of the same name (not case-sensitive).
void LerObjeto(TGenericEntity& entidade, const TJson& objeto) {
  const TClasseEntidade& classe = entidade.Classe();
  // Members with no matching property are skipped. Members assigned before a failing one keep
  // their new values.
  for (const auto& [nome, valor] : objeto.items()) {
    const TPropriedade* p = classe.Propriedade(nome);
    if (p == nullptr) {
      continue;
    }
    try {
      AtribuirJsonPropriedade(entidade, *p, valor);
    } catch (const Exception&) {
      // Any Exception from the assignment is replaced by a GeneralError that names the class and
      // the property.
      throw GeneralError(MensagemFalhaMembro(classe.Nome, p->Nome, valor));
    }
  }
}

// Reads "OBJ": an object, or an array of none or one object.
void LerOBJ(TGenericEntity& entidade, const TJson& obj) {
  const std::string& classe = entidade.ClassName();
  if (obj.is_array()) {
    // An empty array changes nothing. An array of more than one element must be read as a list,
    // and a single element that is not an object is rejected.
    if (obj.empty()) {
      return;
    }
    if (obj.size() > 1) {
      throw GeneralError("Esse pacote Json precisa ser desmontado em uma lista de " + classe);
    }
    if (!obj.front().is_object()) {
      throw GeneralError("O pacote JSON é inválido.  Classe: " + classe);
    }
    LerObjeto(entidade, obj.front());
  } else if (obj.is_object()) {
    // Any other JSON kind, such as a text or null, is ignored without error.
    LerObjeto(entidade, obj);
  }
}

// Reads "CAM"/"DAD": the i-th element of "DAD" into the property named by the i-th name.
void LerCAMDAD(TGenericEntity& entidade, const TJson& pacote) {
  const TJson& cam = pacote["CAM"];
  // Nothing is read unless "CAM" and "DAD" are both arrays.
  if (!cam.is_array() || !pacote.contains("DAD") || !pacote["DAD"].is_array()) {
    return;
  }
  const TJson& dad = pacote["DAD"];
  const TClasseEntidade& classe = entidade.Classe();
  // Names and values are paired by position, up to the shorter array. CAM ["ID","NOME"] with DAD
  // [7] assigns only ID.
  for (std::size_t i = 0; i < cam.size() && i < dad.size(); ++i) {
    const TPropriedade* p = classe.Propriedade(TextoJson(cam[i]));
    if (p == nullptr) {
      continue;
    }
    try {
      AtribuirJsonPropriedade(entidade, *p, dad[i]);
    } catch (const Exception&) {
      throw GeneralError(MensagemFalhaMembro(classe.Nome, p->Nome, dad[i]));
    }
  }
}

template <class N>
N NumeroDeTexto(std::string_view texto) {
  // The same whole-text rule as NumeroDeTexto in DaoEntidade.cpp: an empty, partial or
  // out-of-range text throws EConvertError.
  N valor{};
  const char* fim = texto.data() + texto.size();
  const auto [ptr, erro] = std::from_chars(texto.data(), fim, valor);
  if (texto.empty() || erro != std::errc() || ptr != fim) {
    throw EConvertError("'" + std::string(texto) + "' is not a valid number");
  }
  return valor;
}

} // namespace

// A value given to a property of another kind: numbers between themselves, texts parsed,
// anything to text. Throws EConvertError for a text that is not a number.
TValorPropriedade ValorParaPropriedade(const TPropriedade& p, const TValorPropriedade& v) {
  // A text is parsed into the property's numeric kind, so "42" becomes 42 and "42 " throws. For an
  // enumeration, "t" or "true" in any case is true. Any other kind keeps the text.
  if (const std::string* texto = std::get_if<std::string>(&v)) {
    switch (p.Tipo) {
    case TTipoPropriedade::tkInteger:
      return NumeroDeTexto<std::int32_t>(*texto);
    case TTipoPropriedade::tkInt64:
      return NumeroDeTexto<std::int64_t>(*texto);
    case TTipoPropriedade::tkFloat:
      return NumeroDeTexto<double>(*texto);
    case TTipoPropriedade::tkEnumeration:
      return *texto == "t" || IguaisSemCaixa(*texto, "true");
    default:
      return *texto;
    }
  }
  // A non-text value given to a text property is turned into a string. A bool gives "True" or
  // "False", a double goes through FloatToStr, an integer goes through to_string, and any other
  // alternative gives "".
  if (p.Tipo == TTipoPropriedade::tkString || p.Tipo == TTipoPropriedade::tkChar) {
    return std::visit(
        [](const auto& x) -> TValorPropriedade {
          using A = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<A, bool>) {
            return std::string(x ? "True" : "False");
          } else if constexpr (std::is_same_v<A, double>) {
            return FloatToStr(x);
          } else if constexpr (std::is_arithmetic_v<A>) {
            return std::to_string(x);
          } else {
            return std::string();
          }
        },
        v);
  }
  // Every other pairing of value and property kind is returned unchanged.
  return v;
}

void AtribuirJsonPropriedade(TGenericEntity& entidade, const TPropriedade& p, const TJson& valor) {
  // The text form is taken once and used by every branch that parses a text.
  const std::string texto = TextoJson(valor);
  if (p.EhData()) {
    // An empty date or "0" stores 0. Anything else is parsed by StrToDateTime under the regional
    // settings.
    if (!texto.empty() && texto != "0") {
      p.Gravar(entidade, StrToDateTime(texto).Value());
    } else {
      p.Gravar(entidade, 0.0);
    }
    return;
  }
  if (p.NomeTipo == "Boolean") {
    // Only a JSON true sets a Boolean. The text "true", a number or null all store false.
    p.Gravar(entidade, valor.is_boolean() && valor.get<bool>());
    return;
  }
  // The Real and Integer type names take a JSON number directly. Any other value of those names
  // falls through to the parse by kind below.
  if (p.NomeTipo == "Real" && valor.is_number()) {
    p.Gravar(entidade, valor.get<double>());
    return;
  }
  if (p.NomeTipo == "Integer" && valor.is_number()) {
    p.Gravar(entidade, Int32DeNumero(valor));
    return;
  }
  switch (p.Tipo) {
  case TTipoPropriedade::tkInteger:
    p.Gravar(entidade, Int32DeTexto(texto));
    return;
  case TTipoPropriedade::tkString:
  case TTipoPropriedade::tkChar:
    // An empty text leaves a text property unchanged; it does not clear it.
    if (!texto.empty()) {
      p.Gravar(entidade, texto);
    }
    return;
  case TTipoPropriedade::tkFloat:
    // A JSON number is the number; only a text goes through the regional reading.
    p.Gravar(entidade, valor.is_number() ? valor.get<double>() : RealDeTexto(texto));
    return;
  case TTipoPropriedade::tkInt64:
    p.Gravar(entidade, Int64DeTexto(texto));
    return;
  case TTipoPropriedade::tkClass:
    // Class-valued properties are not read from JSON.
    return;
  default:
    throw GeneralError("Tipo não suportado");
  }
}

std::string TextoPropriedade(const TPropriedade& p, const TGenericEntity& entidade) {
  const TValorPropriedade valor = p.Ler(entidade);
  // Dates use the regional date, time or date-time text, chosen by type name.
  if (p.EhData()) {
    const TDateTime data(detalhe::DeValor<double>(valor));
    if (p.NomeTipo == "TDate") {
      return DateToStr(data);
    }
    return p.NomeTipo == "TTime" ? TimeToStr(data) : DateTimeToStr(data);
  }
  switch (p.Tipo) {
  case TTipoPropriedade::tkInteger:
  case TTipoPropriedade::tkInt64:
    return std::to_string(detalhe::DeValor<std::int64_t>(valor));
  case TTipoPropriedade::tkFloat:
    return FloatToStr(detalhe::DeValor<double>(valor));
  case TTipoPropriedade::tkEnumeration:
    // An enumeration is read as a bool.
    return detalhe::DeValor<bool>(valor) ? "True" : "False";
  case TTipoPropriedade::tkString:
  case TTipoPropriedade::tkChar:
    return detalhe::DeValor<std::string>(valor);
  default:
    return {};
  }
}

void TGenericEntity::create(const std::string& texto) {
  // An empty text leaves the entity untouched. A text beginning with the XML declaration is read
  // as XML, and anything else as JSON.
  if (texto.empty()) {
    return;
  }
  if (texto.starts_with("<?xml")) {
    loadXMLData(texto);
  } else {
    loadJSONString(texto);
  }
}

TJson TGenericEntity::AsJsonObject() const {
  TJson objeto = TJson::object();
  for (const TPropriedade& p : Classe().Propriedades) {
    // Member names are the property names in upper case.
    const std::string nome = Maiusculas(p.Nome);
    const TValorPropriedade valor = p.Ler(*this);
    if (p.EhData()) {
      const double data = detalhe::DeValor<double>(valor);
      const std::string texto = TextoData(p, data);
      // A TDate whose text equals the zero date is left out. Times and date-times are always
      // written.
      if (p.NomeTipo == "TDate" && texto == TextoData(p, 0.0)) {
        continue;
      }
      objeto[nome] = texto;
    } else if (p.NomeTipo == "Boolean") {
      objeto[nome] = detalhe::DeValor<bool>(valor);
    } else {
      switch (p.Tipo) {
      case TTipoPropriedade::tkInteger:
        // Integers below 1 are left out, so 0 and -5 never appear. Int64 values are written only
        // when above 0.
        if (const auto v = detalhe::DeValor<std::int32_t>(valor); v >= 1) {
          objeto[nome] = v;
        }
        break;
      case TTipoPropriedade::tkInt64:
        if (const auto v = detalhe::DeValor<std::int64_t>(valor); v > 0) {
          objeto[nome] = v;
        }
        break;
      case TTipoPropriedade::tkString:
      case TTipoPropriedade::tkChar:
        if (auto v = detalhe::DeValor<std::string>(valor); !v.empty()) {
          objeto[nome] = std::move(v);
        }
        break;
      case TTipoPropriedade::tkEnumeration:
        // Enumerations whose type name is not Boolean are written as their integer value.
        objeto[nome] = detalhe::DeValor<std::int32_t>(valor);
        break;
      case TTipoPropriedade::tkFloat:
        objeto[nome] = detalhe::DeValor<double>(valor);
        break;
      case TTipoPropriedade::tkClass:
        break;
      default:
        // Any kind not handled here stops the whole serialisation.
        throw GeneralError("Type not Supported");
      }
    }
  }
  return objeto;
}

std::string TGenericEntity::ToString() const {
  return DumpJson(AsJsonObject());
}

std::string TGenericEntity::ToJson() const {
  // The same text as ToString.
  return ToString();
}

void TGenericEntity::loadJSONString(const std::string& json) {
  const std::optional<TJson> pacote = ParseJson(json);
  if (!pacote || !pacote->is_object()) {
    // The text must parse as a JSON object before any of the layouts below is tried.
    throw GeneralError("O pacote JSON é inválido.  Classe: " + ClassName());
  }
  // The layouts are tried in order: "OBJ", then "CAM"/"DAD", then the standard "OBJ" form that
  // UtilsXE builds from the text, and finally UtilsXE's generic reader.
  if (pacote->contains("OBJ")) {
    LerOBJ(*this, (*pacote)["OBJ"]);
    return;
  }
  if (pacote->contains("CAM")) {
    LerCAMDAD(*this, *pacote);
    return;
  }
  const std::optional<TJson> padrao = ParseJson(UtilsXE::JsonToJsonPadraoOBJ(json, true));
  if (padrao && padrao->is_object() && padrao->contains("OBJ")) {
    LerOBJ(*this, (*padrao)["OBJ"]);
    return;
  }
  UtilsXE::JsonToObjeto(*this, json, "OBJ");
}

void TGenericEntity::loadXMLData(const std::string& xml) {
  // Text without the XML declaration is ignored.
  if (xml.starts_with("<?xml")) {
    UtilsXE::CdsXmlToObjeto(xml, *this);
  }
}

std::string TGenericEntity::StringJson(bool retornoPadrao) const {
  return UtilsXE::ObjetoToJson(*this, retornoPadrao);
}

void TGenericEntity::EstruturaCdsXml(const TClasseEntidade& classe, TClientDataSet& cds) {
  UtilsXE::ObjetoToCdsEstrutura(cds, classe);
}

void TGenericEntity::Clear() {
  // Each property is reset to the same empty value Vazio gives in DaoEntidade.cpp. Class-valued
  // properties and other kinds keep their values.
  for (const TPropriedade& p : Classe().Propriedades) {
    switch (p.Tipo) {
    case TTipoPropriedade::tkInteger:
      p.Gravar(*this, std::int32_t{0});
      break;
    case TTipoPropriedade::tkInt64:
      p.Gravar(*this, std::int64_t{0});
      break;
    case TTipoPropriedade::tkFloat:
      p.Gravar(*this, 0.0);
      break;
    case TTipoPropriedade::tkEnumeration:
      p.Gravar(*this, false);
      break;
    case TTipoPropriedade::tkString:
    case TTipoPropriedade::tkChar:
      p.Gravar(*this, std::string());
      break;
    default:
      break;
    }
  }
}

std::string TGenericEntity::GetValueReferenceFieldTable() const {
  // The first property carrying a KeyField attribute supplies the value, in its regional text
  // form. Without one the result is "".
  for (const TPropriedade& p : Classe().Propriedades) {
    if (BuscarAtributo<KeyField>(p.Atributos) != nullptr) {
      return TextoPropriedade(p, *this);
    }
  }
  return {};
}

} // namespace sondex
