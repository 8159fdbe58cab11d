// TDateTime: a local date and time as an OLE date (days since 1899-12-30, time as the fraction),
// with formatting and parsing.
#include "platform/DateTime.h"

#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/LocalTime.h"
#include "platform/Text.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <vector>

namespace sondex {
namespace {

// Milliseconds in a day (24 × 60 × 60 × 1000); the time fraction and the linear millisecond counts
// both use it.
constexpr std::int64_t kMsPorDia = 86400000;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DiasDesdeCivil(std::int64_t y, unsigned m, unsigned d) {
  // Counting the year from March puts February's leap day at the year's end, so the day of year
  // needs no leap test; 400-year eras of 146097 days keep negative years right. Example:
  // 1970-01-01 gives y 1969, era 4, yoe 369, doy 306, doe 135080, and 4 × 146097 + 135080 − 719468
  // = 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DiasDesdeCivil: shifts to a March-based count, splits it into era, year of era
// and day of year, then maps months March..February back to 3..12, 1, 2, moving January and
// February into the next year.
void CivilDeDias(std::int64_t z, int& ano, int& mes, int& dia) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  ano = static_cast<int>(y + (mes <= 2));
}

constexpr std::int64_t kOleEmDiasUnix = -25569; // 1899-12-30 in days since 1970-01-01

bool Bissexto(int ano) {
  return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

// mes must already lie in 1..12 because it indexes the table; TryEncode tests the month before it
// calls here.
int DiasNoMes(int ano, int mes) {
  static constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return mes == 2 && Bissexto(ano) ? 29 : kDias[mes - 1];
}

std::string Dois(int v) {
  return fmt::format("{:02d}", v);
}

} // namespace

// Every field is validated before any arithmetic, so on false result is left untouched.
bool TDateTime::TryEncode(const TDateParts& p, TDateTime& result) {
  if (p.Year < 1 || p.Year > 9999 || p.Month < 1 || p.Month > 12 || p.Day < 1 ||
      p.Day > DiasNoMes(p.Year, p.Month) || p.Hour < 0 || p.Hour > 23 || p.Minute < 0 ||
      p.Minute > 59 || p.Second < 0 || p.Second > 59 || p.MilliSecond < 0 || p.MilliSecond > 999) {
    return false;
  }
  // OLE day number, the days since 1970 minus -25569. Example: 1988-01-01 is 6574 days after 1970,
  // giving 32143.
  const std::int64_t dias =
      DiasDesdeCivil(p.Year, static_cast<unsigned>(p.Month), static_cast<unsigned>(p.Day)) -
      kOleEmDiasUnix;
  // The time as a fraction of the day: 12:00:00.000 is 43200000 / 86400000 = 0.5.
  const double fracao =
      static_cast<double>(((p.Hour * 60 + p.Minute) * 60 + p.Second) * 1000 + p.MilliSecond) /
      static_cast<double>(kMsPorDia);
  // OLE dates before 1899-12-30 keep the time as a positive fraction of a negative day.
  result = TDateTime(dias >= 0 ? static_cast<double>(dias) + fracao
                               : static_cast<double>(dias) - fracao);
  return true;
}

TDateTime TDateTime::Encode(const TDateParts& parts) {
  TDateTime r;
  if (!TryEncode(parts, r)) {
    throw EConvertError("Invalid argument to date encode");
  }
  return r;
}

TDateTime TDateTime::EncodeDate(int year, int month, int day) {
  return Encode(TDateParts{year, month, day, 0, 0, 0, 0});
}

// Encoding on 1899-12-30, OLE day zero, leaves only the fraction: 00:00:01 becomes 1000 /
// 86400000.
TDateTime TDateTime::EncodeTime(int hour, int minute, int second, int millisecond) {
  TDateParts p{1899, 12, 30, hour, minute, second, millisecond};
  TDateTime r;
  if (!TryEncode(p, r)) {
    throw EConvertError("Invalid argument to time encode");
  }
  return r;
}

std::int64_t TDateTime::TotalMilliSeconds() const {
  const double dias = std::trunc(value_);
  const auto fracao = static_cast<std::int64_t>(
      std::llround(std::fabs(value_ - dias) * static_cast<double>(kMsPorDia)));
  // The time is a positive fraction of the day whatever the day's sign, so the count grows with
  // the instant on both sides of the epoch.
  const auto d = static_cast<std::int64_t>(dias);
  // Example: -1.25 (1899-12-29 06:00) gives day -1 and fraction 0.25, so -86400000 + 21600000 =
  // -64800000, 18 hours before day zero.
  return d * kMsPorDia + fracao;
}

// The inverse of TotalMilliSeconds, with floor division: -64800000 gives day 0 and remainder
// -64800000, adjusted to day -1 and 21600000, then rebuilt as -1 - 0.25 = -1.25.
TDateTime TDateTime::FromTotalMilliSeconds(std::int64_t ms) {
  std::int64_t dias = ms / kMsPorDia;
  std::int64_t resto = ms % kMsPorDia;
  if (resto < 0) {
    --dias;
    resto += kMsPorDia;
  }
  const double fracao = static_cast<double>(resto) / static_cast<double>(kMsPorDia);
  return TDateTime(dias < 0 ? static_cast<double>(dias) - fracao
                            : static_cast<double>(dias) + fracao);
}

TDateParts TDateTime::Decode() const {
  const double diasInteiros = std::trunc(value_);
  std::int64_t dia = static_cast<std::int64_t>(diasInteiros);
  // Rounds to the nearest millisecond and takes the fraction as positive whatever the day's sign.
  std::int64_t ms = std::llround(std::fabs(value_ - diasInteiros) * static_cast<double>(kMsPorDia));
  if (ms >= kMsPorDia) { // rounding reached the next midnight
    ms -= kMsPorDia;
    dia += value_ < 0 ? -1 : 1;
  }
  TDateParts p;
  // The OLE day number goes back to days since 1970 and then to the civil date.
  CivilDeDias(dia + kOleEmDiasUnix, p.Year, p.Month, p.Day);
  p.MilliSecond = static_cast<int>(ms % 1000);
  p.Second = static_cast<int>((ms / 1000) % 60);
  p.Minute = static_cast<int>((ms / 60000) % 60);
  p.Hour = static_cast<int>(ms / 3600000);
  return p;
}

TDateTime TDateTime::DatePart() const {
  // trunc goes toward zero, which keeps the day for negative values too because their fraction is
  // stored as positive: -1.25 gives -1.
  return TDateTime(std::trunc(value_));
}

TDateTime TDateTime::TimePart() const {
  // Never negative: -1.25 gives 0.25.
  return TDateTime(std::fabs(value_ - std::trunc(value_)));
}

TDateTime TDateTime::IncMilliSecond(std::int64_t count) const {
  // Goes through the civil fields to a signed, linear millisecond count, so adding across day zero
  // moves forward in time instead of following the raw double.
  TDateParts p = Decode();
  std::int64_t total =
      (DiasDesdeCivil(p.Year, static_cast<unsigned>(p.Month), static_cast<unsigned>(p.Day)) -
       kOleEmDiasUnix) *
          kMsPorDia +
      ((p.Hour * 60LL + p.Minute) * 60 + p.Second) * 1000 + p.MilliSecond + count;
  // Floor division: a total of -1 gives day -1 and ms 86399999, which is 23:59:59.999 of the
  // previous day.
  std::int64_t dias = total >= 0 ? total / kMsPorDia : (total - kMsPorDia + 1) / kMsPorDia;
  std::int64_t ms = total - dias * kMsPorDia;
  TDateParts r;
  CivilDeDias(dias + kOleEmDiasUnix, r.Year, r.Month, r.Day);
  r.Hour = static_cast<int>(ms / 3600000);
  r.Minute = static_cast<int>((ms / 60000) % 60);
  r.Second = static_cast<int>((ms / 1000) % 60);
  r.MilliSecond = static_cast<int>(ms % 1000);
  return Encode(r);
}

std::int64_t SecondsBetween(TDateTime a, TDateTime b) {
  // The absolute difference, truncated to whole seconds: values 1999 ms apart give 1.
  const std::int64_t diff = a.TotalMilliSeconds() - b.TotalMilliSeconds();
  return (diff < 0 ? -diff : diff) / 1000;
}

// ---------------------------------------------------------------------------------------------
// Formatting

std::string FormatDateTime(std::string_view format, TDateTime value,
                           const TFormatSettings& settings) {
  // Decoded once; every token reads from these fields, and the recursive calls for 'ddddd', 't'
  // and 'c' decode the same value again.
  const TDateParts p = value.Decode();
  std::string out;
  // Set right after an 'h' token and kept across ':' and spaces, so that a following 'm' prints
  // minutes instead of the month.
  bool depoisDeHora = false;
  std::size_t i = 0;
  // Length of the run of c, in any case, starting at i; the whole run is consumed as one token.
  auto contar = [&](char c) {
    std::size_t n = 0;
    while (i + n < format.size() && std::tolower(static_cast<unsigned char>(format[i + n])) == c) {
      ++n;
    }
    return n;
  };
  while (i < format.size()) {
    const char original = format[i];
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(original)));
    // Quoted text is copied without its quotes; an unterminated quote runs to the end and leaves i
    // past the end, which ends the loop.
    if (original == '"' || original == '\'') {
      std::size_t fim = format.find(original, i + 1);
      if (fim == std::string_view::npos) {
        fim = format.size();
      }
      out.append(format.substr(i + 1, fim - i - 1));
      i = fim + 1;
      continue;
    }
    if (format.substr(i, 5) == "am/pm" || format.substr(i, 5) == "AM/PM") {
      // Before noon the format's own two letters ('am' or 'AM') are copied; otherwise 'pm' in the
      // matching case. Only these two exact spellings are recognised.
      out += p.Hour < 12 ? format.substr(i, 2) : (original == 'a' ? "pm" : "PM");
      i += 5;
      continue;
    }
    switch (c) {
    case 'y': {
      const std::size_t n = contar('y');
      // One or two letters give the last two digits (1988 gives '88'); three or more give four
      // digits.
      out += n <= 2 ? Dois(p.Year % 100) : fmt::format("{:04d}", p.Year);
      i += n;
      break;
    }
    case 'm': {
      const std::size_t n = contar('m');
      // In 'hh:mm' this prints minutes, in 'dd/mm' the month; either way the flag is then cleared.
      const int v = depoisDeHora ? p.Minute : p.Month;
      out += n >= 2 ? Dois(v) : std::to_string(v);
      i += n;
      depoisDeHora = false;
      break;
    }
    case 'd': {
      const std::size_t n = contar('d');
      // Five or more letters insert the whole short date format; two to four give the two-digit
      // day.
      if (n >= 5) {
        out += FormatDateTime(settings.ShortDateFormat, value, settings);
      } else {
        out += n >= 2 ? Dois(p.Day) : std::to_string(p.Day);
      }
      i += n;
      break;
    }
    case 'h': {
      const std::size_t n = contar('h');
      out += n >= 2 ? Dois(p.Hour) : std::to_string(p.Hour);
      i += n;
      depoisDeHora = true;
      // continue skips the flag update at the bottom, so the flag stays set for the next token.
      continue;
    }
    case 'n': {
      const std::size_t n = contar('n');
      out += n >= 2 ? Dois(p.Minute) : std::to_string(p.Minute);
      i += n;
      break;
    }
    case 's': {
      const std::size_t n = contar('s');
      out += n >= 2 ? Dois(p.Second) : std::to_string(p.Second);
      i += n;
      break;
    }
    case 'z': {
      const std::size_t n = contar('z');
      // Three or more letters pad to three digits (7 gives '007'); fewer print the bare number.
      out += n >= 3 ? fmt::format("{:03d}", p.MilliSecond) : std::to_string(p.MilliSecond);
      i += n;
      break;
    }
    case 't': {
      const std::size_t n = contar('t');
      // 't' is a short time in the fixed 'hh:nn' pattern; 'tt' uses LongTimeFormat.
      out += FormatDateTime(n >= 2 ? settings.LongTimeFormat : "hh:nn", value, settings);
      i += n;
      break;
    }
    case 'c': {
      out += FormatDateTime(settings.ShortDateFormat, value, settings);
      if (value.TimePart().Value() != 0.0) {
        out += ' ';
        out += FormatDateTime(settings.LongTimeFormat, value, settings);
      }
      ++i;
      break;
    }
    case '/':
      out += settings.DateSeparator;
      ++i;
      break;
    case ':':
      out += settings.TimeSeparator;
      ++i;
      break;
    default:
      out += original;
      ++i;
      break;
    }
    if (c != ' ') {
      // Spaces leave the flag as it is; ':' keeps it, and any other character clears it.
      depoisDeHora = depoisDeHora && (c == ':' || c == 'h');
    }
  }
  return out;
}

std::string DateToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(settings.ShortDateFormat, value, settings);
}

std::string TimeToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(settings.LongTimeFormat, value, settings);
}

std::string DateTimeToStr(TDateTime value, const TFormatSettings& settings) {
  return DateToStr(value, settings) + ' ' + TimeToStr(value, settings);
}

// ---------------------------------------------------------------------------------------------
// Parsing

namespace {

// Reads an unsigned decimal number; returns the digit count (0 when none).
std::size_t LerNumero(std::string_view s, std::size_t& pos, int& valor) {
  std::size_t inicio = pos;
  valor = 0;
  // At most nine digits, so the value stays below 1000000000 and fits an int; further digits stay
  // in the text and make the caller's end-of-text check fail.
  while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])) && pos - inicio < 9) {
    valor = valor * 10 + (s[pos] - '0');
    ++pos;
  }
  return pos - inicio;
}

// Two-digit and missing years take the century and year from the process clock.
int AnoCorrente() {
  return Now().Decode().Year;
}

int ExpandirAno(int ano, std::size_t digitos, const TFormatSettings& settings) {
  // Three or more digits are taken as written, so '088' is year 88.
  if (digitos > 2) {
    return ano;
  }
  const int atual = AnoCorrente();
  // With a window W, a two-digit year falls in the hundred years that start at the current year
  // minus W. Example: current year 2030 and W 50 start at 1980; '88' gives 1988, and '10' gives
  // 1910, which is moved up to 2010.
  int seculo = atual - settings.TwoDigitYearCenturyWindow;
  int resultado = (seculo / 100) * 100 + ano;
  if (settings.TwoDigitYearCenturyWindow > 0 && resultado < seculo) {
    resultado += 100;
  }
  // A window of zero or less puts the year in the current century: '88' with current year 2030
  // gives 2088.
  if (settings.TwoDigitYearCenturyWindow <= 0) {
    resultado = (atual / 100) * 100 + ano;
  }
  return resultado;
}

// Parses the date at the start of s (regional order); pos ends after it.
bool LerData(std::string_view s, std::size_t& pos, const TFormatSettings& settings, TDateParts& p) {
  int numeros[3] = {0, 0, 0};
  std::size_t digitos[3] = {0, 0, 0};
  int lidos = 0;
  // Up to three numbers joined by DateSeparator; reading stops at the first other character, which
  // the caller then checks.
  while (lidos < 3) {
    digitos[lidos] = LerNumero(s, pos, numeros[lidos]);
    if (digitos[lidos] == 0) {
      return false;
    }
    ++lidos;
    if (pos < s.size() && s[pos] == settings.DateSeparator && lidos < 3) {
      ++pos;
    } else {
      break;
    }
  }
  // A single number is not a date. When ':' is not the date separator, '10:30' reads 10, meets ':'
  // and fails here, so TryStrToDateTime reads it as a time.
  if (lidos < 2) {
    return false;
  }
  // The order of day, month and year follows the short date format.
  std::string ordem;
  // The first appearance of each letter counts: 'dd/mm/yyyy' gives 'dmy', and 'm/d/yy' gives
  // 'mdy'.
  for (char c : settings.ShortDateFormat) {
    const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if ((l == 'd' || l == 'm' || l == 'y') && ordem.find(l) == std::string::npos) {
      ordem += l;
    }
  }
  if (ordem.size() != 3) {
    ordem = "dmy";
  }
  int ano = AnoCorrente();
  // Without a year, digitosAno stays 4, so ExpandirAno keeps the clock's year unchanged.
  std::size_t digitosAno = 4;
  int dia = 0;
  int mes = 0;
  if (lidos == 2) {
    // Without a year the two numbers are day and month in their regional order.
    const bool mesPrimeiro = ordem.find('m') < ordem.find('d');
    mes = mesPrimeiro ? numeros[0] : numeros[1];
    dia = mesPrimeiro ? numeros[1] : numeros[0];
  } else {
    for (int k = 0; k < 3; ++k) {
      if (ordem[static_cast<std::size_t>(k)] == 'd') {
        dia = numeros[k];
      } else if (ordem[static_cast<std::size_t>(k)] == 'm') {
        mes = numeros[k];
      } else {
        ano = numeros[k];
        digitosAno = digitos[k];
      }
    }
  }
  p.Year = ExpandirAno(ano, digitosAno, settings);
  p.Month = mes;
  p.Day = dia;
  return true;
}

void PularBrancos(std::string_view s, std::size_t& pos) {
  while (pos < s.size() && s[pos] == ' ') {
    ++pos;
  }
}

// The platform's time scanner reads numbers after any blanks and stops adding digits once the
// value reaches 1000.
bool LerNumeroHora(std::string_view s, std::size_t& pos, int& valor) {
  PularBrancos(s, pos);
  std::size_t i = pos;
  valor = 0;
  // The loop stops once the value reaches 1000: '12345' stops at 1234 and leaves '5', so the
  // caller's end check fails.
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && valor < 1000) {
    valor = valor * 10 + (s[i] - '0');
    ++i;
  }
  if (i == pos) {
    return false;
  }
  pos = i;
  return true;
}

bool LerCaractere(std::string_view s, std::size_t& pos, char c) {
  PularBrancos(s, pos);
  if (pos < s.size() && s[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

// "AM" or "PM" after blanks, any case: 0 or 12 hours to add, -1 when neither is there.
int LerMarcaAmPm(std::string_view s, std::size_t& pos) {
  // Works on a copy of pos, so nothing is consumed when no mark is found; the size test keeps s[q
  // + 1] inside the text.
  std::size_t q = pos;
  PularBrancos(s, q);
  if (s.size() - q < 2 || std::toupper(static_cast<unsigned char>(s[q + 1])) != 'M') {
    return -1;
  }
  const int letra = std::toupper(static_cast<unsigned char>(s[q]));
  if (letra != 'A' && letra != 'P') {
    return -1;
  }
  pos = q + 2;
  return letra == 'A' ? 0 : 12;
}

// Reads hour[:minute[:second[<decimal>milliseconds]]] with an optional AM/PM before or after,
// blanks allowed before every number and separator, as the platform's time scanner does. The
// milliseconds are the number as written ("03.5" is 5 ms).
bool LerHora(std::string_view s, std::size_t& pos, const TFormatSettings& settings, TDateParts& p) {
  // A leading mark is tried first; a trailing one is tried only when none came before the hour.
  int baseHora = LerMarcaAmPm(s, pos);
  int h = 0;
  int n = 0;
  int sec = 0;
  int ms = 0;
  if (!LerNumeroHora(s, pos, h)) {
    return false;
  }
  if (LerCaractere(s, pos, settings.TimeSeparator)) {
    if (!LerNumeroHora(s, pos, n)) {
      return false;
    }
    if (LerCaractere(s, pos, settings.TimeSeparator)) {
      if (!LerNumeroHora(s, pos, sec)) {
        return false;
      }
      // The regional decimal separator, and the point the station's files also carry.
      if ((LerCaractere(s, pos, settings.DecimalSeparator) || LerCaractere(s, pos, '.')) &&
          !LerNumeroHora(s, pos, ms)) {
        return false;
      }
    }
  }
  if (baseHora < 0) {
    baseHora = LerMarcaAmPm(s, pos);
  }
  if (baseHora >= 0) {
    // With a mark the hour must be 1..12: 12 AM gives 0, 12 PM gives 12, and 3 PM gives 15.
    if (h == 0 || h > 12) {
      return false;
    }
    h = (h % 12) + baseHora;
  }
  PularBrancos(s, pos);
  p.Hour = h;
  p.Minute = n;
  p.Second = sec;
  p.MilliSecond = ms;
  return true;
}

} // namespace

bool TryStrToDate(std::string_view text, TDateTime& result, const TFormatSettings& settings) {
  const std::string_view s = Aparar(text);
  std::size_t pos = 0;
  TDateParts p;
  // The whole trimmed text must be the date; anything left over fails.
  if (!LerData(s, pos, settings, p) || pos != s.size()) {
    return false;
  }
  return TDateTime::TryEncode(p, result);
}

bool TryStrToTime(std::string_view text, TDateTime& result, const TFormatSettings& settings) {
  const std::string_view s = Aparar(text);
  std::size_t pos = 0;
  TDateParts p;
  if (!LerHora(s, pos, settings, p) || pos != s.size()) {
    return false;
  }
  return TDateTime::TryEncode(p, result);
}

bool TryStrToDateTime(std::string_view text, TDateTime& result, const TFormatSettings& settings) {
  const std::string_view s = Aparar(text);
  std::size_t pos = 0;
  TDateParts p;
  if (!LerData(s, pos, settings, p)) {
    // A text with only a time is a time on day zero.
    return TryStrToTime(s, result, settings);
  }
  if (pos < s.size()) {
    // A date must be followed by the end of the text or a space: '01/02/2020x' fails.
    if (s[pos] != ' ') {
      return false;
    }
    while (pos < s.size() && s[pos] == ' ') {
      ++pos;
    }
    if (!LerHora(s, pos, settings, p) || pos != s.size()) {
      return false;
    }
  }
  return TDateTime::TryEncode(p, result);
}

TDateTime StrToDate(std::string_view text, const TFormatSettings& settings) {
  TDateTime r;
  if (!TryStrToDate(text, r, settings)) {
    throw EConvertError(fmt::format("'{}' is not a valid date", text));
  }
  return r;
}

TDateTime StrToTime(std::string_view text, const TFormatSettings& settings) {
  TDateTime r;
  if (!TryStrToTime(text, r, settings)) {
    throw EConvertError(fmt::format("'{}' is not a valid time", text));
  }
  return r;
}

TDateTime StrToDateTime(std::string_view text, const TFormatSettings& settings) {
  TDateTime r;
  if (!TryStrToDateTime(text, r, settings)) {
    throw EConvertError(fmt::format("'{}' is not a valid date and time", text));
  }
  return r;
}

// ---------------------------------------------------------------------------------------------
// ISO 8601

std::string DateToISO8601(TDateTime local) {
  const TDateParts p = local.Decode();
  // The offset from DeslocamentoUtcMinutos is written as a sign and hours:minutes: -180 gives
  // '-03:00'.
  const int desloc = DeslocamentoUtcMinutos(local);
  const int abs = desloc < 0 ? -desloc : desloc;
  return fmt::format("{:04d}-{:02d}-{:02d}T{:02d}:{:02d}:{:02d}.{:03d}{}{:02d}:{:02d}", p.Year,
                     p.Month, p.Day, p.Hour, p.Minute, p.Second, p.MilliSecond,
                     desloc < 0 ? '-' : '+', abs / 60, abs % 60);
}

TDateTime ISO8601ToDate(std::string_view text) {
  const std::string_view s = Aparar(text);
  // Throws on every call; its declared TDateTime return type lets the callers write 'return
  // falha()'.
  auto falha = [&]() -> TDateTime {
    throw EConvertError(fmt::format("'{}' is not a valid ISO8601 date", text));
  };
  std::size_t pos = 0;
  TDateParts p;
  int v = 0;
  // The year must have exactly four digits, and month, day, hour, minute and second exactly two.
  if (LerNumero(s, pos, v) != 4) {
    return falha();
  }
  p.Year = v;
  auto campo = [&](char sep, int& destino) {
    if (pos >= s.size() || s[pos] != sep) {
      return false;
    }
    ++pos;
    return LerNumero(s, pos, destino) == 2;
  };
  if (!campo('-', p.Month) || !campo('-', p.Day)) {
    return falha();
  }
  p.Hour = p.Minute = p.Second = p.MilliSecond = 0;
  bool temZona = false;
  int deslocamento = 0;
  if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
    ++pos;
    if (LerNumero(s, pos, p.Hour) != 2 || !campo(':', p.Minute)) {
      return falha();
    }
    if (pos < s.size() && s[pos] == ':' && !campo(':', p.Second)) {
      return falha();
    }
    if (pos < s.size() && (s[pos] == '.' || s[pos] == ',')) {
      ++pos;
      int frac = 0;
      std::size_t d = LerNumero(s, pos, frac);
      if (d == 0) {
        return falha();
      }
      // Scales the fraction to milliseconds: '.5' gives 500, and '.12345' gives 123 with the later
      // digits dropped.
      while (d > 3) {
        frac /= 10;
        --d;
      }
      while (d < 3) {
        frac *= 10;
        ++d;
      }
      p.MilliSecond = frac;
    }
    if (pos < s.size() && (s[pos] == 'Z' || s[pos] == 'z')) {
      temZona = true;
      ++pos;
    } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
      const int sinal = s[pos] == '-' ? -1 : 1;
      ++pos;
      int hh = 0;
      int mm = 0;
      if (LerNumero(s, pos, hh) != 2) {
        return falha();
      }
      // The colon in the offset is optional: '+0300' and '+03:00' both read 03 and 00.
      if (pos < s.size() && s[pos] == ':') {
        ++pos;
      }
      // Offset minutes may be left out only at the end of the text: '+03' gives 180 minutes.
      if (pos < s.size() && LerNumero(s, pos, mm) != 2) {
        return falha();
      }
      temZona = true;
      deslocamento = sinal * (hh * 60 + mm);
    }
  }
  TDateTime r;
  if (pos != s.size() || !TDateTime::TryEncode(p, r)) {
    return falha();
  }
  // Without a zone, the time is taken as local and returned as written.
  if (!temZona) {
    return r;
  }
  // Subtracting the offset gives UTC, so '10:00+03:00' becomes 07:00 UTC, which is then converted
  // to local time.
  return UtcParaLocal(r.IncSecond(-static_cast<std::int64_t>(deslocamento) * 60));
}

} // namespace sondex
