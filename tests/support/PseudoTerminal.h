// A pseudo-terminal pair for serial tests: the test holds the far (master) side, the code under
// test opens the device path as its serial port.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sondex::testing {

struct LinhaObservada {
  unsigned Velocidade = 0;
  int BitsDados = 0;
  bool DoisBitsParada = false;
  bool Paridade = false;
  bool ParidadeImpar = false;
  bool ChecaParidade = false;
};

class PseudoTerminal {
public:
  // Creates the pair with a raw line. Fails the test (ADD_FAILURE) when the system refuses.
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::string& Dispositivo() const { return dispositivo_; }
  // Writes to the device's input (what the code under test will read).
  void Escrever(std::string_view bytes);
  // What the code under test wrote, waiting up to esperaMs for the first byte.
  std::string Ler(std::size_t maximo, int esperaMs);
  // The line settings the device has now.
  LinhaObservada Linha() const;

private:
  int mestre_ = -1;
  int escravo_ = -1;
  std::string dispositivo_;
};

} // namespace sondex::testing
