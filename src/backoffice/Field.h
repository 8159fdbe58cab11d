// TField: a typed column of an in-memory table, and the text conversions of its values.
#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace sondex {

enum class TFieldType {
  ftUnknown,
  ftString,   // sized text
  ftMemo,     // text without size
  ftInteger,  // 32-bit
  ftLargeint, // 64-bit
  ftFloat,    // double
  ftCurrency,
  ftBoolean,
  ftDate,
  ftTime,
  ftDateTime
};

// A column value: null, integer (both widths), floating point, Boolean, text or date-time.
using TValor = std::variant<std::monostate, std::int64_t, double, bool, std::string, TDateTime>;

struct TFieldDef {
  std::string Name;
  TFieldType DataType = TFieldType::ftString;
  int Size = 0;
  bool Required = false;
  bool Calculated = false;
};

class TClientDataSet;

// Reads and writes the current row's value of one column. Writes need the dataset in edit or
// insert state (EDatabaseError otherwise).
class TField {
public:
  TField(TClientDataSet& dataSet, std::size_t indice) : dataSet_(&dataSet), indice_(indice) {}

  const TFieldDef& Def() const;
  const std::string& FieldName() const { return Def().Name; }
  TFieldType DataType() const { return Def().DataType; }
  int Size() const { return Def().Size; }
  bool Calculated() const { return Def().Calculated; }
  std::size_t Index() const { return indice_; }

  bool IsNull() const;
  const TValor& Value() const;
  void SetValue(TValor valor);
  void Clear() { SetValue(std::monostate{}); }

  // Null reads as 0, false, empty text or date 0.
  std::int32_t AsInteger() const;
  std::int64_t AsLargeInt() const;
  double AsFloat() const;
  bool AsBoolean() const;
  TDateTime AsDateTime() const;
  // The column's text: regional number, date and time formats; "True"/"False".
  std::string AsString() const;

  // A value a 32-bit integer column cannot hold (or a floating-point value no integer column
  // can) throws EConvertError with ForaDaFaixa's text.
  void SetAsInteger(std::int64_t v);
  void SetAsFloat(double v);
  void SetAsBoolean(bool v);
  void SetAsDateTime(TDateTime v);
  // The column's own text conversion; throws EConvertError on text of the wrong form.
  void SetAsString(std::string_view v);

private:
  TClientDataSet* dataSet_;
  std::size_t indice_;
};

// "'<valor>' is not a valid value for field '<campo>'".
std::string ForaDaFaixa(const std::string& valor, const std::string& campo);
// Regional text of a floating-point value (decimal separator of the settings, no thousands).
std::string FloatToStr(double v);
// Regional floating-point text; throws EConvertError.
double StrToFloat(std::string_view texto);
bool TryStrToFloat(std::string_view texto, double& v);
// Short date, and the long time unless it is exactly midnight.
std::string DataHoraTexto(TDateTime v);
// Cuts UTF-8 text to a number of characters.
std::string CortarCaracteres(std::string_view texto, std::size_t caracteres);

} // namespace sondex
