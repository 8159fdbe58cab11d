// Local time of the machine: the current instant and the offset from UTC.
#include "platform/LocalTime.h"

#include <chrono>
#include <ctime>

#include <time.h>

namespace sondex {
namespace {

// Multiplied by 86400000 to move a count of Unix milliseconds onto the OLE day scale the TDateTime
// values use.
constexpr std::int64_t kUnixEpochOle = 25569; // 1970-01-01 as an OLE day

// time_t holds whole seconds only, so the milliseconds are passed in separately and go straight
// into the encoded parts.
TDateTime LocalDe(std::time_t segundos, int milissegundos) {
  std::tm partes{};
  localtime_r(&segundos, &partes);
  TDateParts p{partes.tm_year + 1900, partes.tm_mon + 1, partes.tm_mday, partes.tm_hour,
               partes.tm_min,         partes.tm_sec,     milissegundos};
  return TDateTime::Encode(p);
}

} // namespace

TDateTime AgoraSistema() {
  const auto agora = std::chrono::system_clock::now();
  const std::int64_t ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(agora.time_since_epoch()).count();
  // The offset from UTC only changes on a minute boundary: ask the time-zone rules once a minute.
  static thread_local std::int64_t minutoCache = -1;
  static thread_local std::int64_t deslocamentoMs = 0;
  const std::int64_t minuto = ms / 60000;
  // minutoCache starts at -1, so the first call on each thread always asks localtime_r;
  // thread_local keeps the cache free of locks.
  if (minuto != minutoCache) {
    const auto segundos = static_cast<std::time_t>(ms / 1000);
    std::tm partes{};
    localtime_r(&segundos, &partes);
    // tm_gmtoff is in seconds east of UTC: -10800 (UTC-3) gives an offset of -10800000 ms.
    deslocamentoMs = static_cast<std::int64_t>(partes.tm_gmtoff) * 1000;
    minutoCache = minuto;
  }
  return TDateTime::FromTotalMilliSeconds(ms + deslocamentoMs + kUnixEpochOle * 86400000LL);
}

int DeslocamentoUtcMinutos(TDateTime local) {
  const TDateParts p = local.Decode();
  std::tm partes{};
  partes.tm_year = p.Year - 1900;
  partes.tm_mon = p.Month - 1;
  partes.tm_mday = p.Day;
  partes.tm_hour = p.Hour;
  partes.tm_min = p.Minute;
  partes.tm_sec = p.Second;
  // -1 lets mktime decide whether daylight saving applies at that local wall time.
  partes.tm_isdst = -1;
  std::time_t t = mktime(&partes);
  std::tm convertido{};
  // Converting back gives the tm_gmtoff that is in force at that instant.
  localtime_r(&t, &convertido);
  return static_cast<int>(convertido.tm_gmtoff / 60);
}

TDateTime UtcParaLocal(TDateTime utc) {
  const std::int64_t ms = utc.TotalMilliSeconds() - kUnixEpochOle * 86400000LL;
  // Floors toward minus infinity: ms = -1 gives -1 s plus 999 ms, not 0 s and -1 ms.
  const std::int64_t segundos = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
  return LocalDe(static_cast<std::time_t>(segundos), static_cast<int>(ms - segundos * 1000));
}

} // namespace sondex
