// Waiting on a descriptor with a deadline: the bounded reads and writes of the gauge links.
#pragma once

namespace sondex {

// Waits until fd is ready for the poll events or esperaMs have passed, resuming after signals.
// Returns 1 when ready, 0 when the time is up, and the errno value negated when poll fails.
int AguardarDescritor(int fd, short eventos, int esperaMs);

} // namespace sondex
