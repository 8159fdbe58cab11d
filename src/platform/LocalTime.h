// Local time of the machine: the current instant and the offset from UTC.
#pragma once

#include "platform/DateTime.h"

#include <cstdint>

namespace sondex {

// The real current local time, with milliseconds.
TDateTime AgoraSistema();

// Offset of local time from UTC, in minutes, at the given local time (e.g. -180 for Brazil).
int DeslocamentoUtcMinutos(TDateTime local);

// Converts an UTC instant into local time.
TDateTime UtcParaLocal(TDateTime utc);

} // namespace sondex
