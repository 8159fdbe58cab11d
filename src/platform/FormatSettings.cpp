// The process-wide regional settings (Brazilian defaults) used to write and read dates, times and
// numbers.
#include "platform/FormatSettings.h"

namespace sondex {

TFormatSettings& FormatSettings() {
  static TFormatSettings settings;
  return settings;
}

} // namespace sondex
