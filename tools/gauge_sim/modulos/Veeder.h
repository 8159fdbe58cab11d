// The Veeder-Root console family: its configuration, its computer-format replies and its own fault
// switches, the module that serves them and the simulator the tests run in-process.
#pragma once

#include "Falhas.h"
#include "ModuloMedidor.h"
#include "SimuladorMedidor.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sondex::gauge_sim::veeder {

struct TanqueSimulado {
  std::string Numero; // two digits, as the console numbers it ("01")
  char Produto = '1';
  std::string Status = "0000";
  double Volume = 0;
  double Capacidade = 30000;
};

struct EntregaSimulada {
  std::string Tanque;
  std::string Inicio; // YYMMDDHHmm
  std::string Fim;    // YYMMDDHHmm
  double VolumeInicio = 0;
  double VolumeFim = 0;
};

// The shared switches (silence, noise, delay, cut), which the transports apply, and the
// console's own.
struct FalhasSimuladas : FalhasComuns {
  bool EcoErrado = false;          // echo the next tank's number
  bool VolumeZero = false;         // report every volume as 0
  bool VolumeNegativo = false;     // report every volume as -100
  bool TanqueDesconhecido = false; // treat every tank as unknown
  bool ChecksumErrado = false;     // a checksum one above the right one
};

struct ConfiguracaoConsole {
  std::vector<TanqueSimulado> Tanques;
  std::vector<EntregaSimulada> Entregas;
  std::string DataHora; // YYMMDDHHmm of the console clock; empty = the machine's local time
  FalhasSimuladas Falhas;
};

// Parses the configuration text (format in README.md). Throws std::runtime_error naming the line.
ConfiguracaoConsole LerConfiguracao(std::string_view texto);

// Eight upper-case hexadecimal digits of the IEEE single-precision value.
std::string HexadecimalVeeder(double valor);

// Four upper-case hexadecimal digits: the 16-bit two's complement of the sum of every byte of
// the frame (from SOH through "&&").
std::string ChecksumVeeder(std::string_view quadro);

// SOH + body + "&&" + checksum + ETX.
std::string QuadroVeeder(std::string_view corpo);

// The console's reply to one command (the six characters after SOH, e.g. "i20101"), its own fault
// switches applied. A command the console does not know, or an unknown tank, gets SOH "9999FF1B"
// ETX.
std::string RespostaVeeder(const ConfiguracaoConsole& config, std::string_view comando);

// The bytes the simulator sends for one command: RespostaVeeder with the shared noise and cut
// applied. Silence and delay are the transport's.
std::string ResponderComando(const ConfiguracaoConsole& config, std::string_view comando);

// The module of the gauge simulator's table.
std::unique_ptr<ModuloMedidor> CriarModuloVeeder();

// The simulator serving one console, for tests that run it in-process.
class SimuladorVeeder : public SimuladorMedidor {
public:
  explicit SimuladorVeeder(const ConfiguracaoConsole& config);

  // Changes the fault switches, shared and the console's own, while serving.
  void DefinirFalhas(const FalhasSimuladas& falhas);
};

} // namespace sondex::gauge_sim::veeder
