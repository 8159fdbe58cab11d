// The simulator's transports: a TCP listener and a pseudo-terminal, both answering as the
// configured console, served by one background thread.
#pragma once

#include "ConsoleVeeder.h"

#include <memory>
#include <string>
#include <vector>

namespace sondex::veeder_sim {

class SimuladorVeeder {
public:
  explicit SimuladorVeeder(ConfiguracaoConsole config);
  ~SimuladorVeeder();
  SimuladorVeeder(const SimuladorVeeder&) = delete;
  SimuladorVeeder& operator=(const SimuladorVeeder&) = delete;

  // Listens on the address and port (0 = any free port); returns the port. Throws
  // std::system_error.
  int OuvirTcp(const std::string& endereco, int porta);
  // Creates a pseudo-terminal and returns the device path a client opens as its serial port.
  // Throws std::system_error.
  std::string AbrirPseudoTerminal();
  // Starts serving in the background (after OuvirTcp and/or AbrirPseudoTerminal).
  void Iniciar();
  // Stops serving and closes everything; called by the destructor.
  void Parar();

  // Changes the fault switches while serving.
  void DefinirFalhas(const FalhasSimuladas& falhas);
  // Every command received so far (the six characters after SOH), in order.
  std::vector<std::string> ComandosRecebidos() const;

private:
  struct Estado;
  std::unique_ptr<Estado> estado_;
};

} // namespace sondex::veeder_sim
