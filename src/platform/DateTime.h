// TDateTime: a local date and time as an OLE date (days since 1899-12-30, time as the fraction),
// with formatting and parsing.
#pragma once

#include "platform/FormatSettings.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace sondex {

struct TDateParts {
  int Year = 1899;
  int Month = 12;
  int Day = 30;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int MilliSecond = 0;
};

class TDateTime {
public:
  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double value) : value_(value) {}

  constexpr double Value() const { return value_; }
  // Instants compare to the millisecond, so values built different ways still compare equal.
  std::strong_ordering operator<=>(const TDateTime& outro) const {
    return TotalMilliSeconds() <=> outro.TotalMilliSeconds();
  }
  bool operator==(const TDateTime& outro) const {
    return TotalMilliSeconds() == outro.TotalMilliSeconds();
  }

  // Throws EConvertError for an impossible date or time.
  static TDateTime EncodeDate(int year, int month, int day);
  static TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
  static TDateTime Encode(const TDateParts& parts);
  static bool TryEncode(const TDateParts& parts, TDateTime& result);

  TDateParts Decode() const;
  TDateTime DatePart() const;
  TDateTime TimePart() const;

  TDateTime IncMilliSecond(std::int64_t count) const;
  TDateTime IncSecond(std::int64_t count) const { return IncMilliSecond(count * 1000); }

  // Milliseconds since 1899-12-30 00:00:00.000, rounded to the nearest millisecond.
  std::int64_t TotalMilliSeconds() const;
  static TDateTime FromTotalMilliSeconds(std::int64_t ms);

private:
  double value_ = 0.0;
};

// Whole seconds between two instants (always positive, truncated).
std::int64_t SecondsBetween(TDateTime a, TDateTime b);

// Delphi-style FormatDateTime: c d dd ddddd m mm yy yyyy h hh n nn s ss z zzz t tt am/pm / : and
// quoted literals; specifiers are case-insensitive and "m" after an hour means minutes.
std::string FormatDateTime(std::string_view format, TDateTime value,
                           const TFormatSettings& settings = FormatSettings());

std::string DateToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
std::string TimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
// Short date, blank, long time (the time is always written).
std::string DateTimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());

// Regional parsing. The Str* forms throw EConvertError with the platform's messages
// ("'x' is not a valid date", "... time", "... date and time"). Times are
// hour[:minute[:second[,milliseconds]]] with an optional AM/PM before or after and blanks
// allowed before every part ("8", "08 : 00", "2:15 PM"); the milliseconds are the number as
// written. Two-digit and missing years are taken relative to the year of Relogio().
bool TryStrToDate(std::string_view text, TDateTime& result,
                  const TFormatSettings& settings = FormatSettings());
bool TryStrToTime(std::string_view text, TDateTime& result,
                  const TFormatSettings& settings = FormatSettings());
bool TryStrToDateTime(std::string_view text, TDateTime& result,
                      const TFormatSettings& settings = FormatSettings());
TDateTime StrToDate(std::string_view text, const TFormatSettings& settings = FormatSettings());
TDateTime StrToTime(std::string_view text, const TFormatSettings& settings = FormatSettings());
TDateTime StrToDateTime(std::string_view text, const TFormatSettings& settings = FormatSettings());

// ISO 8601 with the local offset, e.g. 2025-03-07T09:05:03.042-03:00.
std::string DateToISO8601(TDateTime local);
// Accepts yyyy-mm-dd[Thh:nn[:ss[.zzz]]][Z|+hh:mm|-hh:mm|+hhmm]; an offset converts to local time.
// Throws EConvertError.
TDateTime ISO8601ToDate(std::string_view text);

} // namespace sondex
