// The windows' event loop as the process main loop: the main thread's hand-over, waits that keep
// the windows responsive, and programs run while they wait.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sondex {

// Makes the tasks handed to the main thread (TMainThread) run on the Qt event loop; the
// destructor stops it. Create it on the main thread once the application object exists.
class TLacoPrincipalQt {
public:
  TLacoPrincipalQt();
  ~TLacoPrincipalQt();
  TLacoPrincipalQt(const TLacoPrincipalQt&) = delete;
  TLacoPrincipalQt& operator=(const TLacoPrincipalQt&) = delete;
};

// Waits that long on the process clock while the windows keep handling their events and the
// tasks handed to the main thread.
void EsperarProcessandoEventos(std::int64_t milissegundos);

// Runs a program with its arguments and waits for its end, at most limiteMs of the process
// clock, handling the windows' events meanwhile. Its exit code, or nothing when it could not
// start, was ended by a signal or was still running at the limit (it is killed then).
std::optional<int> ExecutarProgramaAguardando(const std::string& programa,
                                              const std::vector<std::string>& argumentos,
                                              std::int64_t limiteMs);

} // namespace sondex
