// TJsonClientDataSet: loading reply packages into rows and writing rows as packages.
#include "backoffice/JsonClientDataSet.h"
#include "platform/DateTime.h"
#include "platform/LocalTime.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace sondex {
namespace {

// A value whose TotalMilliSeconds is 0 counts as empty. ValorDeEnvio omits such date and datetime
// columns.
bool EhZero(TDateTime v) {
  return v.TotalMilliSeconds() == 0;
}

// Accepts only the form yyyy-mm-dd: exactly 10 characters, '-' at positions 4 and 7, digits
// everywhere else, and a date TDateTime::TryEncode accepts. Anything else throws EConvertError.
TDateTime DataAnoMesDia(const std::string& texto) {
  const auto digitos = [&](std::size_t de, std::size_t n, int& valor) {
    valor = 0;
    // Reads n digits starting at de. The size check comes first in the || chain, so the indexes
    // stay inside the 10 characters.
    for (std::size_t i = de; i < de + n; ++i) {
      if (texto[i] < '0' || texto[i] > '9') {
        return false;
      }
      valor = valor * 10 + (texto[i] - '0');
    }
    return true;
  };
  int ano = 0;
  int mes = 0;
  int dia = 0;
  TDateTime r;
  if (texto.size() != 10 || texto[4] != '-' || texto[7] != '-' || !digitos(0, 4, ano) ||
      !digitos(5, 2, mes) || !digitos(8, 2, dia) ||
      !TDateTime::TryEncode(TDateParts{ano, mes, dia, 0, 0, 0, 0}, r)) {
    throw EConvertError("'" + texto + "' is not a valid date");
  }
  return r;
}

} // namespace

// Only a "+00:00" offset is shortened to "Z" (as in "T10:00:00+00:00" becoming "T10:00:00Z"); any
// other offset is kept.
std::string DataHoraIsoPacote(TDateTime local) {
  std::string texto = DateToISO8601(local);
  if (texto.ends_with("+00:00")) {
    texto.replace(texto.size() - 6, 6, "Z");
  }
  return texto;
}

// Tries the exact name first. A name with no '_' is then tried in its NomeSnake form; a name that
// already has '_' gets only the exact lookup. Returns nullptr when nothing matches.
TField* TJsonClientDataSet::LocalizarCampo(std::string_view nome) {
  if (TField* campo = FindField(nome)) {
    return campo;
  }
  if (nome.find('_') == std::string_view::npos) {
    return FindField(NomeSnake(nome));
  }
  return nullptr;
}

void TJsonClientDataSet::AtribuirValorCampo(TField& campo, const TJson& valor) {
  // A JSON null clears the column, whatever its type.
  if (valor.is_null()) {
    campo.Clear();
    return;
  }
  switch (campo.DataType()) {
  case TFieldType::ftFloat:
  case TFieldType::ftCurrency: {
    if (valor.is_number()) {
      campo.SetAsFloat(valor.get<double>());
      return;
    }
    // For text, all '.' are removed first, so "1.234" gives 1234. Text that does not convert sets
    // 0.
    std::string texto = TextoJson(valor);
    std::erase(texto, '.');
    double numero = 0;
    campo.SetAsFloat(TryStrToFloat(texto, numero) ? numero : 0.0);
    return;
  }
  case TFieldType::ftInteger:
  case TFieldType::ftLargeint:
    // Unsigned values above the int64 maximum throw, rather than wrapping to a negative number.
    if (valor.is_number_unsigned() &&
        valor.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      throw EConvertError(ForaDaFaixa(TextoJson(valor), campo.FieldName()));
    }
    if (valor.is_number_integer()) {
      campo.SetAsInteger(valor.get<std::int64_t>());
      return;
    }
    // A floating-point value is rounded when it fits in int64: 2.5 gives 3, because llround rounds
    // halves away from zero. NaN, huge values, text and other types break out to the SetAsString
    // at the end.
    if (valor.is_number()) {
      const double d = valor.get<double>();
      if (std::isfinite(d) && std::fabs(d) < 9.2e18) {
        campo.SetAsInteger(std::llround(d));
        return;
      }
    }
    break;
  case TFieldType::ftBoolean:
    // Only a JSON true sets true; the string "true" or the number 1 set false.
    campo.SetAsBoolean(valor.is_boolean() && valor.get<bool>());
    return;
  case TFieldType::ftDateTime: {
    const std::string texto = TextoJson(valor);
    // Text containing '-' is tried as ISO 8601. When that conversion throws EConvertError, the
    // column converts the text itself.
    if (texto.find('-') != std::string::npos) {
      try {
        campo.SetAsDateTime(ISO8601ToDate(texto));
        return;
      } catch (const EConvertError&) {
        // not ISO 8601: the column's own conversion below
      }
    }
    campo.SetAsString(texto);
    return;
  }
  case TFieldType::ftDate: {
    const std::string texto = TextoJson(valor);
    // Unlike the datetime case, a 10-character text with '-' goes to the strict parser, and a bad
    // one throws instead of falling back.
    if (texto.find('-') != std::string::npos && texto.size() == 10) {
      campo.SetAsDateTime(DataAnoMesDia(texto));
    } else {
      campo.SetAsString(texto);
    }
    return;
  }
  case TFieldType::ftString:
  case TFieldType::ftMemo:
  case TFieldType::ftUnknown: {
    // Arrays are written as their JSON text with every bracket removed: [1,2] becomes "1,2".
    // Brackets inside string elements are removed too.
    if (valor.is_array()) {
      std::string texto = DumpJson(valor);
      std::erase(texto, '[');
      std::erase(texto, ']');
      campo.SetAsString(texto);
      return;
    }
    const std::string texto = TextoJson(valor);
    // Empty text leaves the column null rather than an empty string.
    if (texto.empty()) {
      campo.Clear();
    } else {
      campo.SetAsString(texto);
    }
    return;
  }
  default:
    break;
  }
  // Reached by types without a case, and by integer columns given values that could not be
  // converted above.
  campo.SetAsString(TextoJson(valor));
}

void TJsonClientDataSet::CarregarObjeto(const TJson& objeto, TCacheCampos& cache) {
  // An element that is not an object is no row: a blank one would pass for real data (a tank
  // with no gauge number).
  if (!objeto.is_object()) {
    return;
  }
  // Each object becomes exactly one appended and posted row.
  Append();
  for (const auto& [nome, valor] : objeto.items()) {
    // Each member name is looked up among the columns once per load, unknown names included.
    auto [it, novo] = cache.try_emplace(nome, nullptr);
    if (novo) {
      it->second = LocalizarCampo(nome);
    }
    if (it->second != nullptr) {
      AtribuirValorCampo(*it->second, valor);
    }
  }
  Post();
}

void TJsonClientDataSet::CarregarRetorno(const std::string& texto, bool First) {
  // Unparsable or non-object text passes nullptr, which CarregarPacote rejects with an error only
  // after creating and opening the dataset.
  const auto json = ParseJson(texto);
  CarregarPacote(json && json->is_object() ? &*json : nullptr, First);
}

void TJsonClientDataSet::CarregarPacote(const TJson* pacote, bool First) {
  // The event fires before the package is validated, so it also fires for packages that are then
  // rejected.
  if (OnAntesCarregarDados) {
    OnAntesCarregarDados();
  }
  CreateDataSet();
  OpenTable();
  if (pacote == nullptr) {
    throw GeneralError("O pacote JSON é inválido.");
  }
  const TJson& p = *pacote;
  const auto membro = [&p](const char* nome) -> const TJson* {
    const auto it = p.find(nome);
    return it == p.end() ? nullptr : &*it;
  };
  const TJson* obj = membro("OBJ");
  const TJson* cam = membro("CAM");
  const TJson* mes = membro("MES");
  const TJson* det = membro("DET");
  // Members of the wrong JSON type are ignored without error, and so is an empty "DET".
  const bool temObj = obj != nullptr && (obj->is_array() || obj->is_object());
  const bool temCam = cam != nullptr && cam->is_array();
  const bool temMes = mes != nullptr && mes->is_object();
  const bool temDet = det != nullptr && det->is_array() && !det->empty();

  TCacheCampos cache;
  // Loading order is "MES", then "DET" into the detail, then "CAM"/"DAD", then "OBJ". All but
  // "DET" append to this dataset, and "MES" and "OBJ" share one name cache.
  if (temMes) {
    CarregarObjeto(*mes, cache);
  }
  if (temDet && DetailSource != nullptr && DetailSource->DataSet != nullptr) {
    TJsonClientDataSet& detalhe = *DetailSource->DataSet;
    // The detail is emptied only when "DET" has elements. With a missing or empty "DET" its rows
    // stay.
    detalhe.EmptyDataSet();
    detalhe.CreateDataSet();
    TCacheCampos cacheDetalhe;
    for (const auto& elemento : *det) {
      detalhe.CarregarObjeto(elemento, cacheDetalhe);
    }
  }
  if (temCam) {
    std::vector<TField*> colunas;
    for (const auto& nome : *cam) {
      // Each "CAM" name is resolved once. Unknown names give nullptr, and values at those
      // positions are skipped.
      colunas.push_back(LocalizarCampo(TextoJson(nome)));
    }
    const TJson* dad = membro("DAD");
    if (dad != nullptr && dad->is_array()) {
      for (const auto& elemento : *dad) {
        // A bare value is a row only when "CAM" names exactly one column.
        if (!elemento.is_array() && colunas.size() != 1) {
          continue;
        }
        Append();
        if (elemento.is_array()) {
          // Short rows leave their remaining columns unset, and extra values are ignored. With
          // "CAM" ["A","B"] and "DAD" [[1]], A gets 1 and B is left as Append leaves it.
          for (std::size_t i = 0; i < colunas.size() && i < elemento.size(); ++i) {
            if (colunas[i] != nullptr) {
              AtribuirValorCampo(*colunas[i], elemento[i]);
            }
          }
        } else if (colunas[0] != nullptr) {
          AtribuirValorCampo(*colunas[0], elemento);
        }
        Post();
      }
    }
  }
  if (temObj) {
    if (obj->is_array()) {
      for (const auto& elemento : *obj) {
        CarregarObjeto(elemento, cache);
      }
    } else {
      CarregarObjeto(*obj, cache);
    }
  }
  // The handler receives the First flag; the move to the first row happens only when First is
  // true.
  if (OnDadosCarregados) {
    OnDadosCarregados(First);
  }
  if (First) {
    TClientDataSet::FirstRow();
  }
}

// The names are indexed like the fields, and EscreverLinha and getJSON rely on that alignment
// through nomes[i] and prefixos[i].
std::vector<std::string> TJsonClientDataSet::NomesParaEnvio(bool Converter) const {
  std::vector<std::string> nomes;
  nomes.reserve(FieldCount());
  for (std::size_t i = 0; i < FieldCount(); ++i) {
    nomes.push_back(Converter ? NomeCamel(FieldDef(i).Name) : NomeMaiusculo(FieldDef(i).Name));
  }
  return nomes;
}

namespace {

// What one column contributes to a sent row.
struct TValorEnvio {
  // Omitir leaves the column out of the row entirely; Nulo writes it as null.
  enum class TTipo { Omitir, Nulo, Inteiro, Real, Booleano, Texto } Tipo = TTipo::Omitir;
  std::int64_t Inteiro = 0;
  double Real = 0;
  bool Booleano = false;
  std::string Texto;
};

TValorEnvio Inteiro(std::int64_t v) {
  TValorEnvio r;
  r.Tipo = TValorEnvio::TTipo::Inteiro;
  r.Inteiro = v;
  return r;
}

TValorEnvio Texto(std::string v) {
  TValorEnvio r;
  r.Tipo = TValorEnvio::TTipo::Texto;
  r.Texto = std::move(v);
  return r;
}

TValorEnvio Nulo() {
  TValorEnvio r;
  r.Tipo = TValorEnvio::TTipo::Nulo;
  return r;
}

TValorEnvio Numero(double v) {
  // Floating-point values that hold a whole number travel without a fraction.
  constexpr double kLimite = 9007199254740992.0; // 2^53
  // Above 2^53 not every whole number is exact in a double, so such values stay real. 12.0 is sent
  // as 12; 12.5 stays real.
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < kLimite) {
    return Inteiro(static_cast<std::int64_t>(v));
  }
  TValorEnvio r;
  r.Tipo = TValorEnvio::TTipo::Real;
  r.Real = v;
  return r;
}

// The writing rules of packages, by column type.
TValorEnvio ValorDeEnvio(const TField& campo, bool Converter, bool EnviarNull) {
  // A calculated column is never sent.
  if (campo.Calculated()) {
    return {};
  }
  // With EnviarNull, any null column is written as null. Without it, null columns go through the
  // type rules below.
  if (EnviarNull && campo.IsNull()) {
    return Nulo();
  }
  switch (campo.DataType()) {
  case TFieldType::ftInteger: {
    const std::int32_t v = campo.AsInteger();
    // Without EnviarNull an integer 0 is omitted, so the receiver cannot tell 0 from null. Large
    // integers are always sent, 0 included.
    return v != 0 || EnviarNull ? Inteiro(v) : TValorEnvio{};
  }
  case TFieldType::ftLargeint:
    return Inteiro(campo.AsLargeInt());
  case TFieldType::ftFloat:
  case TFieldType::ftCurrency:
    return Numero(campo.AsFloat());
  case TFieldType::ftBoolean: {
    TValorEnvio r;
    r.Tipo = TValorEnvio::TTipo::Booleano;
    r.Booleano = campo.AsBoolean();
    return r;
  }
  case TFieldType::ftDate: {
    const TDateTime v = campo.AsDateTime();
    if (EhZero(v)) {
      return {};
    }
    // Converted, the date uses the fixed yyyy-mm-dd pattern; otherwise it is DateToStr's text.
    return Texto(Converter ? FormatDateTime("yyyy-mm-dd", v) : DateToStr(v));
  }
  case TFieldType::ftTime:
    // Not converted it is the column's text, empty when null (and so dropped when cleaned).
    return Texto(Converter ? FormatDateTime("hh:nn:ss", campo.AsDateTime()) : campo.AsString());
  case TFieldType::ftDateTime: {
    const TDateTime v = campo.AsDateTime();
    if (EhZero(v)) {
      return {};
    }
    // Converted, the value is ISO 8601 with "Z" for a zero offset; otherwise it is DataHoraTexto's
    // text.
    return Texto(Converter ? DataHoraIsoPacote(v) : DataHoraTexto(v));
  }
  default: {
    std::string texto = campo.AsString();
    if (!texto.empty()) {
      return Texto(std::move(texto));
    }
    // Empty text becomes null with EnviarNull, and is omitted without it.
    return EnviarNull ? Nulo() : TValorEnvio{};
  }
  }
}

// Omitir and Nulo both map to null here; EscreverLinha never passes Omitir.
TJson ParaJson(TValorEnvio&& v) {
  switch (v.Tipo) {
  case TValorEnvio::TTipo::Inteiro:
    return TJson(v.Inteiro);
  case TValorEnvio::TTipo::Real:
    return TJson(v.Real);
  case TValorEnvio::TTipo::Booleano:
    return TJson(v.Booleano);
  case TValorEnvio::TTipo::Texto:
    return TJson(std::move(v.Texto));
  default:
    return TJson(nullptr);
  }
}

// JSON text of a string exactly as DumpJson writes it.
void AcrescentarTextoJson(std::string& saida, const std::string& texto) {
  // Any byte at or above 0x80 sends the whole string through the library's own dump instead of the
  // loop below.
  for (const char c : texto) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      saida += DumpJson(TJson(texto)); // non-ASCII: let the library validate and escape
      return;
    }
  }
  static constexpr char kHex[] = "0123456789abcdef";
  saida += '"';
  for (const char c : texto) {
    switch (c) {
    case '"':
      saida += "\\\"";
      break;
    case '\\':
      saida += "\\\\";
      break;
    case '\b':
      saida += "\\b";
      break;
    case '\f':
      saida += "\\f";
      break;
    case '\n':
      saida += "\\n";
      break;
    case '\r':
      saida += "\\r";
      break;
    case '\t':
      saida += "\\t";
      break;
    default:
      if (static_cast<unsigned char>(c) < 0x20) {
        saida += "\\u00";
        saida += kHex[(c >> 4) & 0xF];
        saida += kHex[c & 0xF];
      } else {
        saida += c;
      }
    }
  }
  saida += '"';
}

void AcrescentarValorJson(std::string& saida, const TValorEnvio& v) {
  char numero[64];
  switch (v.Tipo) {
  case TValorEnvio::TTipo::Inteiro: {
    // A 64-byte buffer easily holds any int64, which needs at most 20 characters.
    const auto r = std::to_chars(numero, numero + sizeof numero, v.Inteiro);
    saida.append(numero, static_cast<std::size_t>(r.ptr - numero));
    break;
  }
  case TValorEnvio::TTipo::Real:
    if (std::isfinite(v.Real)) {
      // Uses the same shortest round-trip routine that nlohmann::json uses when dumping doubles;
      // non-finite values become null, as they would there.
      const char* fim = nlohmann::detail::to_chars(numero, numero + sizeof numero, v.Real);
      saida.append(numero, static_cast<std::size_t>(fim - numero));
    } else {
      saida += "null";
    }
    break;
  case TValorEnvio::TTipo::Booleano:
    saida += v.Booleano ? "true" : "false";
    break;
  case TValorEnvio::TTipo::Texto:
    AcrescentarTextoJson(saida, v.Texto);
    break;
  default:
    saida += "null";
  }
}

} // namespace

void TJsonClientDataSet::EscreverLinha(TJson& objeto, const std::vector<std::string>& nomes,
                                       bool Converter) {
  for (std::size_t i = 0; i < FieldCount(); ++i) {
    TValorEnvio v = ValorDeEnvio(Fields(i), Converter, EnviarNull);
    if (v.Tipo != TValorEnvio::TTipo::Omitir) {
      // Assigning by name overwrites an existing member of the same name in the caller's object
      // and keeps all its other members.
      objeto[nomes[i]] = ParaJson(std::move(v));
    }
  }
}

void TJsonClientDataSet::EscreverTextoLinha(std::string& saida,
                                            const std::vector<std::string>& prefixos,
                                            bool Converter) {
  // Applies the same per-column rules and omissions as EscreverLinha, but appends the row's text
  // directly.
  saida += '{';
  bool primeiro = true;
  for (std::size_t i = 0; i < FieldCount(); ++i) {
    const TValorEnvio v = ValorDeEnvio(Fields(i), Converter, EnviarNull);
    if (v.Tipo == TValorEnvio::TTipo::Omitir) {
      continue;
    }
    if (!primeiro) {
      saida += ',';
    }
    primeiro = false;
    // Each prefix already holds the quoted name followed by the colon.
    saida += prefixos[i];
    AcrescentarValorJson(saida, v);
  }
  saida += '}';
}

TJson TJsonClientDataSet::getDataJSON(TJson* JSONObject, bool Converter) {
  TJson novo = TJson::object();
  // The caller's object is filled in place, and a copy of it is returned.
  TJson& objeto = JSONObject != nullptr ? *JSONObject : novo;
  EscreverLinha(objeto, NomesParaEnvio(Converter), Converter);
  return objeto;
}

std::string TJsonClientDataSet::getDataJSON(bool Converter) {
  return DumpJson(getDataJSON(nullptr, Converter));
}

TJson TJsonClientDataSet::getJSON(TJson* JSONArray, bool Converter) {
  TJson novo = TJson::array();
  TJson& lista = JSONArray != nullptr ? *JSONArray : novo;
  if (!IsEmpty()) {
    // The position is restored through a bookmark; the controls are not disabled during this walk.
    const TBookmark marca = GetBookmark();
    const auto nomes = NomesParaEnvio(Converter);
    FirstRow();
    while (!Eof()) {
      TJson objeto = TJson::object();
      EscreverLinha(objeto, nomes, Converter);
      lista.push_back(std::move(objeto));
      Next();
    }
    GotoBookmark(marca);
  }
  if (DetailSource != nullptr && DetailSource->DataSet != nullptr) {
    // The detail's rows are appended as one nested array, always with unconverted names. Two
    // master rows give [{..},{..},[...]].
    lista.push_back(DetailSource->DataSet->getJSON(nullptr, false));
  }
  return lista;
}

std::string TJsonClientDataSet::getJSON(bool Converter) {
  // Written straight to text (the same bytes as serialising getJSON's array), since whole
  // datasets go through here.
  std::string saida = "[";
  // vazio decides whether a comma is needed, including before the detail's nested array.
  bool vazio = true;
  if (!IsEmpty()) {
    const TBookmark marca = GetBookmark();
    std::vector<std::string> prefixos;
    // Prefixes are built once per call: a name A becomes "A": with its quotes and colon.
    for (const auto& nome : NomesParaEnvio(Converter)) {
      std::string prefixo;
      AcrescentarTextoJson(prefixo, nome);
      prefixos.push_back(prefixo + ":");
    }
    FirstRow();
    while (!Eof()) {
      if (!vazio) {
        saida += ',';
      }
      vazio = false;
      EscreverTextoLinha(saida, prefixos, Converter);
      Next();
    }
    GotoBookmark(marca);
  }
  if (DetailSource != nullptr && DetailSource->DataSet != nullptr) {
    if (!vazio) {
      saida += ',';
    }
    // The text overload writes the same nested array that the JSON overload appends.
    saida += DetailSource->DataSet->getJSON(false);
  }
  saida += ']';
  return saida;
}

} // namespace sondex
