// TField: a typed column of an in-memory table, and the text conversions of its values.
#include "backoffice/Field.h"

#include "backoffice/ClientDataSet.h"
#include "platform/Exception.h"

#include <fmt/format.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace sondex {
namespace {

// Removes leading and trailing characters that isspace classifies as blanks.
std::string Aparado(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
    s.remove_prefix(1);
  }
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
    s.remove_suffix(1);
  }
  return std::string(s);
}

bool EhInteiro(TFieldType t) {
  return t == TFieldType::ftInteger || t == TFieldType::ftLargeint;
}
bool EhFlutuante(TFieldType t) {
  return t == TFieldType::ftFloat || t == TFieldType::ftCurrency;
}
bool EhData(TFieldType t) {
  return t == TFieldType::ftDate || t == TFieldType::ftTime || t == TFieldType::ftDateTime;
}
bool EhTexto(TFieldType t) {
  // ftUnknown counts as text, so values of such columns are stored exactly as given.
  return t == TFieldType::ftString || t == TFieldType::ftMemo || t == TFieldType::ftUnknown;
}

// After trimming, the whole text must be a base-10 integer within long long. Inputs such as "12a",
// "" or an out-of-range number throw, quoting the untrimmed input.
std::int64_t TextoParaInteiro(std::string_view texto) {
  const std::string t = Aparado(texto);
  char* fim = nullptr;
  errno = 0;
  const long long v = std::strtoll(t.c_str(), &fim, 10);
  if (t.empty() || fim == nullptr || *fim != '\0' || errno != 0) {
    throw EConvertError("'" + std::string(texto) + "' is not a valid integer value");
  }
  return v;
}

// Only true, t, false or f are accepted, in any case and after trimming. "1" or "yes" throw.
bool TextoParaBooleano(std::string_view texto) {
  std::string t = Aparado(texto);
  for (char& c : t) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (t == "true" || t == "t") {
    return true;
  }
  if (t == "false" || t == "f") {
    return false;
  }
  throw EConvertError("'" + std::string(texto) + "' is not a valid boolean value");
}

} // namespace

std::string ForaDaFaixa(const std::string& valor, const std::string& campo) {
  return "'" + valor + "' is not a valid value for field '" + campo + "'";
}

std::string FloatToStr(double v) {
  // Uses 15 significant digits, so 0.1 prints as "0.1" rather than its binary expansion. The point
  // then becomes the configured separator and 'e' becomes 'E', so 1e-20 gives "1E-20".
  std::string texto = fmt::format("{:.15g}", v);
  const char separador = FormatSettings().DecimalSeparator;
  for (char& c : texto) {
    if (c == '.') {
      c = separador;
    } else if (c == 'e') {
      c = 'E';
    }
  }
  return texto;
}

bool TryStrToFloat(std::string_view texto, double& v) {
  std::string t = Aparado(texto);
  const char separador = FormatSettings().DecimalSeparator;
  // With a separator other than '.', any '.' is rejected outright. With ',' as separator, "1.5"
  // fails and "1,5" gives 1.5.
  if (t.empty() || (separador != '.' && t.find('.') != std::string::npos)) {
    return false;
  }
  for (char& c : t) {
    if (c == separador) {
      c = '.';
    }
  }
  char* fim = nullptr;
  errno = 0;
  const double r = std::strtod(t.c_str(), &fim);
  // Trailing text, range errors, infinities and NaN all fail. v is written only on success.
  if (fim == nullptr || *fim != '\0' || errno != 0 || !std::isfinite(r)) {
    return false;
  }
  v = r;
  return true;
}

double StrToFloat(std::string_view texto) {
  double v = 0;
  if (!TryStrToFloat(texto, v)) {
    throw EConvertError("'" + std::string(texto) + "' is not a valid floating point value");
  }
  return v;
}

std::string DataHoraTexto(TDateTime v) {
  // A value with no time of day prints as the date alone.
  if (v.TimePart().TotalMilliSeconds() == 0) {
    return DateToStr(v);
  }
  return DateToStr(v) + " " + TimeToStr(v);
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so a character is never
// split. Cutting "ação" to 2 gives "aç", which is 3 bytes.
std::string CortarCaracteres(std::string_view texto, std::size_t caracteres) {
  std::size_t contados = 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const auto u = static_cast<unsigned char>(texto[i]);
    if ((u & 0xC0) != 0x80) {
      if (contados == caracteres) {
        return std::string(texto.substr(0, i));
      }
      ++contados;
    }
  }
  return std::string(texto);
}

const TFieldDef& TField::Def() const {
  return dataSet_->FieldDef(indice_);
}

bool TField::IsNull() const {
  return std::holds_alternative<std::monostate>(Value());
}

// Reads through the dataset, so the result is always this column's value in the dataset's current
// row.
const TValor& TField::Value() const {
  return dataSet_->ValorAtual(indice_);
}

// Each variant alternative is routed to its typed setter, so conversion to the column type and its
// range checks apply. Only null is written directly.
void TField::SetValue(TValor valor) {
  std::visit(
      [this](auto&& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          dataSet_->GravarValorAtual(indice_, std::monostate{});
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          SetAsInteger(v);
        } else if constexpr (std::is_same_v<T, double>) {
          SetAsFloat(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          SetAsBoolean(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
          SetAsString(v);
        } else {
          SetAsDateTime(v);
        }
      },
      std::move(valor));
}

// Doubles round half away from zero, so 2.5 gives 3. Null gives 0, and text must parse as an
// integer or it throws.
std::int64_t TField::AsLargeInt() const {
  const TValor& v = Value();
  if (const auto* i = std::get_if<std::int64_t>(&v)) {
    return *i;
  }
  if (const auto* d = std::get_if<double>(&v)) {
    return std::llround(*d);
  }
  if (const auto* b = std::get_if<bool>(&v)) {
    return *b ? 1 : 0;
  }
  if (const auto* s = std::get_if<std::string>(&v)) {
    return TextoParaInteiro(*s);
  }
  if (const auto* t = std::get_if<TDateTime>(&v)) {
    return static_cast<std::int64_t>(t->Value());
  }
  return 0;
}

// Narrows the 64-bit result of AsLargeInt to 32 bits by a plain cast.
std::int32_t TField::AsInteger() const {
  return static_cast<std::int32_t>(AsLargeInt());
}

double TField::AsFloat() const {
  const TValor& v = Value();
  if (const auto* d = std::get_if<double>(&v)) {
    return *d;
  }
  if (const auto* i = std::get_if<std::int64_t>(&v)) {
    return static_cast<double>(*i);
  }
  if (const auto* b = std::get_if<bool>(&v)) {
    return *b ? 1.0 : 0.0;
  }
  if (const auto* s = std::get_if<std::string>(&v)) {
    return StrToFloat(*s);
  }
  if (const auto* t = std::get_if<TDateTime>(&v)) {
    return t->Value();
  }
  return 0.0;
}

// Null and date values read as false. Text must be one of the accepted boolean words.
bool TField::AsBoolean() const {
  const TValor& v = Value();
  if (const auto* b = std::get_if<bool>(&v)) {
    return *b;
  }
  if (const auto* i = std::get_if<std::int64_t>(&v)) {
    return *i != 0;
  }
  if (const auto* d = std::get_if<double>(&v)) {
    return *d != 0.0;
  }
  if (const auto* s = std::get_if<std::string>(&v)) {
    return TextoParaBooleano(*s);
  }
  return false;
}

TDateTime TField::AsDateTime() const {
  const TValor& v = Value();
  if (const auto* t = std::get_if<TDateTime>(&v)) {
    return *t;
  }
  if (const auto* d = std::get_if<double>(&v)) {
    return TDateTime(*d);
  }
  if (const auto* i = std::get_if<std::int64_t>(&v)) {
    return TDateTime(static_cast<double>(*i));
  }
  if (const auto* s = std::get_if<std::string>(&v)) {
    return StrToDateTime(*s);
  }
  return TDateTime();
}

// Null gives the empty string and stored text is returned as is. Other values are formatted by the
// column type first, then by the stored alternative for text-like columns.
std::string TField::AsString() const {
  const TValor& v = Value();
  if (std::holds_alternative<std::monostate>(v)) {
    return {};
  }
  if (const auto* s = std::get_if<std::string>(&v)) {
    return *s;
  }
  switch (DataType()) {
  case TFieldType::ftInteger:
  case TFieldType::ftLargeint:
    return std::to_string(AsLargeInt());
  case TFieldType::ftFloat:
  case TFieldType::ftCurrency:
    return FloatToStr(AsFloat());
  case TFieldType::ftBoolean:
    return AsBoolean() ? "True" : "False";
  case TFieldType::ftDate:
    return DateToStr(AsDateTime());
  case TFieldType::ftTime:
    return TimeToStr(AsDateTime());
  case TFieldType::ftDateTime:
    return DataHoraTexto(AsDateTime());
  default:
    break;
  }
  if (const auto* i = std::get_if<std::int64_t>(&v)) {
    return std::to_string(*i);
  }
  if (const auto* d = std::get_if<double>(&v)) {
    return FloatToStr(*d);
  }
  if (const auto* b = std::get_if<bool>(&v)) {
    return *b ? "True" : "False";
  }
  // Only a TDateTime can remain here, because every other alternative returned above.
  return DataHoraTexto(std::get<TDateTime>(v));
}

// An ftInteger column rejects values outside int32, so 3000000000 throws. ftLargeint stores any
// int64 value.
void TField::SetAsInteger(std::int64_t v) {
  const TFieldType t = DataType();
  if (EhInteiro(t)) {
    if (t == TFieldType::ftInteger && (v < std::numeric_limits<std::int32_t>::min() ||
                                       v > std::numeric_limits<std::int32_t>::max())) {
      throw EConvertError(ForaDaFaixa(std::to_string(v), FieldName()));
    }
    dataSet_->GravarValorAtual(indice_, v);
  } else if (EhFlutuante(t)) {
    dataSet_->GravarValorAtual(indice_, static_cast<double>(v));
  } else if (t == TFieldType::ftBoolean) {
    dataSet_->GravarValorAtual(indice_, v != 0);
  } else if (EhData(t)) {
    SetAsDateTime(TDateTime(static_cast<double>(v)));
  } else {
    SetAsString(std::to_string(v));
  }
}

void TField::SetAsFloat(double v) {
  const TFieldType t = DataType();
  if (EhFlutuante(t)) {
    dataSet_->GravarValorAtual(indice_, v);
  } else if (EhInteiro(t)) {
    // Beyond +-2^63 there is no integer to round to.
    if (!std::isfinite(v) || std::fabs(v) >= 9223372036854775808.0) {
      throw EConvertError(ForaDaFaixa(fmt::format("{}", v), FieldName()));
    }
    // Rounds and re-enters SetAsInteger so an ftInteger column still gets its int32 check. For
    // example, 2147483647.6 rounds to 2147483648 and throws.
    SetAsInteger(std::llround(v));
  } else if (t == TFieldType::ftBoolean) {
    dataSet_->GravarValorAtual(indice_, v != 0.0);
  } else if (EhData(t)) {
    SetAsDateTime(TDateTime(v));
  } else {
    SetAsString(FloatToStr(v));
  }
}

void TField::SetAsBoolean(bool v) {
  const TFieldType t = DataType();
  if (t == TFieldType::ftBoolean) {
    dataSet_->GravarValorAtual(indice_, v);
  } else if (EhInteiro(t)) {
    SetAsInteger(v ? 1 : 0);
  } else if (EhFlutuante(t)) {
    SetAsFloat(v ? 1.0 : 0.0);
  } else {
    SetAsString(v ? "True" : "False");
  }
}

void TField::SetAsDateTime(TDateTime v) {
  switch (DataType()) {
  case TFieldType::ftDate:
    // Date columns keep only the date part and time columns only the time part.
    dataSet_->GravarValorAtual(indice_, v.DatePart());
    return;
  case TFieldType::ftTime:
    dataSet_->GravarValorAtual(indice_, v.TimePart());
    return;
  case TFieldType::ftDateTime:
    dataSet_->GravarValorAtual(indice_, v);
    return;
  case TFieldType::ftFloat:
  case TFieldType::ftCurrency:
    dataSet_->GravarValorAtual(indice_, v.Value());
    return;
  default:
    SetAsString(DataHoraTexto(v));
  }
}

// Text columns store the text, with ftString cut to Size characters when Size is above 0. For
// other types, blank text means null, and anything else is parsed for the column type.
void TField::SetAsString(std::string_view v) {
  const TFieldType t = DataType();
  if (EhTexto(t)) {
    const int tamanho = Size();
    dataSet_->GravarValorAtual(indice_, t == TFieldType::ftString && tamanho > 0
                                            ? CortarCaracteres(v, static_cast<std::size_t>(tamanho))
                                            : std::string(v));
    return;
  }
  if (Aparado(v).empty()) {
    Clear();
    return;
  }
  switch (t) {
  case TFieldType::ftInteger:
  case TFieldType::ftLargeint:
    SetAsInteger(TextoParaInteiro(v));
    return;
  case TFieldType::ftFloat:
  case TFieldType::ftCurrency:
    SetAsFloat(StrToFloat(v));
    return;
  case TFieldType::ftBoolean:
    SetAsBoolean(TextoParaBooleano(v));
    return;
  case TFieldType::ftDate:
    SetAsDateTime(StrToDate(v));
    return;
  case TFieldType::ftTime:
    SetAsDateTime(StrToTime(v));
    return;
  default:
    // The remaining type, ftDateTime, parses both date and time from the text.
    SetAsDateTime(StrToDateTime(v));
  }
}

} // namespace sondex
