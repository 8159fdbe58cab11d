// The Nexxo gauge family: its configuration, its answers to the measurement order and the data
// request, its own fault switches, the module that serves them and the simulator the tests run
// in-process.
#pragma once

#include "Falhas.h"
#include "ModuloMedidor.h"
#include "SimuladorMedidor.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sondex::gauge_sim::nexxo {

struct TanqueSimulado {
  int Numero = 0; // answered as two digits ("01")
  int Volume = 0; // litres, six digits at most
  int Nivel = 1250;
  double Temperatura = 21.5;
  int Agua = 0;
};

// The shared switches (silence, noise, delay, cut), which the transports apply, and the gauge's
// own.
struct FalhasSimuladas : FalhasComuns {
  bool OutroTanque = false; // the data answer names the next tank
  int Atrasado = 0;         // this tank's data answer goes out with the next answer
};

struct ConfiguracaoNexxo {
  std::vector<TanqueSimulado> Tanques;
  FalhasSimuladas Falhas;
};

// Parses the configuration text (format in README.md). Throws std::runtime_error naming the line.
ConfiguracaoNexxo LerConfiguracao(std::string_view texto);

// "(" + body + check + ")": the check is the sum of the body's bytes modulo 256, "*" in place of
// "(".
std::string QuadroNexxo(std::string_view corpo);

// The answer to one frame's body: "@M" + tank is echoed; "$H" + tank gets the tank's data
// (tank, "D", level, temperature, water, volume; the volume at characters 18-23 of the frame).
// The tank number is matched by its value ("1" finds tank 01) and answered as two digits. An
// unknown tank or command gets no answer (empty).
std::string RespostaNexxo(const ConfiguracaoNexxo& config, std::string_view corpo);

// The module of the gauge simulator's table.
std::unique_ptr<ModuloMedidor> CriarModuloNexxo();

// The simulator serving one gauge, for tests that run it in-process.
class SimuladorNexxo : public SimuladorMedidor {
public:
  explicit SimuladorNexxo(const ConfiguracaoNexxo& config);

  // Changes the fault switches, shared and the gauge's own, while serving.
  void DefinirFalhas(const FalhasSimuladas& falhas);
};

} // namespace sondex::gauge_sim::nexxo
