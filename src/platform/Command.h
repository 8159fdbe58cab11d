// Running another program and collecting its exit status and output.
#pragma once

#include <string>
#include <vector>

namespace sondex {

struct ResultadoComando {
  int codigoSaida = -1; // -1 when the program could not be started or was killed
  std::string saida;    // standard output and standard error, interleaved
};

// Runs argumentos[0] (looked up in PATH) with the rest as its arguments and waits for it.
ResultadoComando ExecutarComando(const std::vector<std::string>& argumentos);

} // namespace sondex
