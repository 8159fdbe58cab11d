// The program's start-up sequence, shared by the three run modes.
#pragma once

#include <string>
#include <vector>

namespace sondex {

// Opens the local database through the system manager (an unreachable database ends here, in
// every mode), fills the application record, creates the data module, then runs the mode the
// first argument names: "EXECUTA" (foreground reading), "CONFIG" (configuration window), anything
// else the service application. Returns the process exit status.
int ExecutarPrograma(const std::vector<std::string>& argumentos);

} // namespace sondex
