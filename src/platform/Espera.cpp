// Waiting on a descriptor with a deadline.
#include "platform/Espera.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>

#include <poll.h>

namespace sondex {

int AguardarDescritor(int fd, short eventos, int esperaMs) {
  pollfd pfd{fd, eventos, 0};
  // The deadline is fixed once, so a poll cut short by a signal retries with only the time left:
  // esperaMs 500 interrupted at 480 ms waits 20 more.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(esperaMs);
  for (;;) {
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
        limite - std::chrono::steady_clock::now());
    // A deadline already passed clamps to 0, which makes a non-blocking check.
    const int r = ::poll(&pfd, 1, static_cast<int>(std::max<std::int64_t>(0, resta.count())));
    if (r >= 0) {
      return r > 0 ? 1 : 0;
    }
    if (errno != EINTR) {
      return -errno;
    }
  }
}

} // namespace sondex
