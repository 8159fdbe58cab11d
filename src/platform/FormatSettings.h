// The process-wide regional settings (Brazilian defaults) used to write and read dates, times and
// numbers.
#pragma once

#include <string>

namespace sondex {

struct TFormatSettings {
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string LongTimeFormat = "hh:nn:ss";
  char DecimalSeparator = ',';
  char ThousandSeparator = '.';
  // Two-digit years fall within this many years of the current year.
  int TwoDigitYearCenturyWindow = 50;
};

// The settings of the process. Tests may change them and must restore them.
TFormatSettings& FormatSettings();

} // namespace sondex
