// The gauge simulator: one family module served over the transports it talks through (a TCP
// listener, a pseudo-terminal, an HTTP server on loopback), with the shared fault switches.
#pragma once

#include "Falhas.h"
#include "ModuloMedidor.h"

#include <memory>
#include <string>
#include <vector>

namespace sondex::gauge_sim {

class SimuladorMedidor {
public:
  SimuladorMedidor(std::unique_ptr<ModuloMedidor> modulo, FalhasComuns falhas);
  ~SimuladorMedidor();
  SimuladorMedidor(const SimuladorMedidor&) = delete;
  SimuladorMedidor& operator=(const SimuladorMedidor&) = delete;

  // Listens on the address and port (0 = any free port); returns the port. Throws
  // std::system_error, or std::runtime_error when the family does not talk over a byte stream.
  int OuvirTcp(const std::string& endereco, int porta);
  // Creates a pseudo-terminal and returns the device path a client opens as its serial port.
  // Throws as OuvirTcp.
  std::string AbrirPseudoTerminal();
  // Listens on 127.0.0.1 (0 = any free port), HTTPS when given PEM certificate and key files;
  // returns the port. Throws std::runtime_error, also when the family does not talk HTTP.
  int OuvirHttp(int porta, const std::string& certificado = {}, const std::string& chave = {});
  // Starts serving in the background (after the transports above are open).
  void Iniciar();
  // Stops serving and closes everything; called by the destructor.
  void Parar();

  // Changes the shared fault switches while serving.
  void DefinirFalhasComuns(const FalhasComuns& falhas);
  // Every request received so far, in order, as the module names it (a Veeder-Root command
  // "i20101") or, over HTTP, method and target ("GET /tanques?n=1").
  std::vector<std::string> ComandosRecebidos() const;

protected:
  ModuloMedidor& Modulo();

private:
  struct Estado;
  std::unique_ptr<Estado> estado_;
};

} // namespace sondex::gauge_sim
