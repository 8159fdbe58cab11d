// The simulated Veeder-Root console: its configuration, its computer-format replies and its
// fault switches, without any I/O.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sondex::veeder_sim {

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

struct FalhasSimuladas {
  bool Silencio = false;           // never answer
  bool EcoErrado = false;          // echo the next tank's number
  std::string Ruido;               // bytes sent before the reply
  int AtrasoMs = 0;                // wait this long before answering
  bool VolumeZero = false;         // report every volume as 0
  bool VolumeNegativo = false;     // report every volume as -100
  bool TanqueDesconhecido = false; // treat every tank as unknown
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

// The console's reply to one command (the six characters after SOH, e.g. "i20101"), fault
// switches applied except silence and delay, which the transport honours. A command the console
// does not know, or an unknown tank, gets SOH "9999FF1B" ETX.
std::string ResponderComando(const ConfiguracaoConsole& config, std::string_view comando);

} // namespace sondex::veeder_sim
