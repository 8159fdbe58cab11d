// The RSP gauge family: its configuration, its answers to product-volume requests and its own
// fault switches, the module that serves them and the simulator the tests run in-process.
#pragma once

#include "Falhas.h"
#include "ModuloMedidor.h"
#include "SimuladorMedidor.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sondex::gauge_sim::rsp {

struct SondaSimulada {
  int Numero = 0;
  double Volume = 0;
};

// The shared switches (silence, noise, delay, cut), which the transports apply, and the gauge's
// own.
struct FalhasSimuladas : FalhasComuns {
  std::string Status = "ok";   // field 1 of every answer
  bool OutroPedido = false;    // field 4 names the next request number
  bool VolumeInvalido = false; // a letter in the volume's mantissa
  int Atrasado = 0;            // the answer to this request number goes out with the next answer
};

struct ConfiguracaoRsp {
  std::vector<SondaSimulada> Sondas;
  FalhasSimuladas Falhas;
};

// Parses the configuration text (format in README.md). Throws std::runtime_error naming the line.
ConfiguracaoRsp LerConfiguracao(std::string_view texto);

// The gauge's number form: "+", an 8-digit mantissa, "E", the exponent's sign and two digits
// (123.45 is "+00012345E-02").
std::string NumeroRsp(double valor);

// The answer to one whole request, "[n]<get><product_volume><probe><p>(end)":
// "[n]<ok><product_volume><p><n><volume>(end)", the gauge's own faults applied (all but the late
// answer, which is the module's). A probe not configured gets "[n]<error><unknown_probe><p>(end)";
// any other text "<error><bad_request>(end)".
std::string RespostaRsp(const ConfiguracaoRsp& config, std::string_view pedido);

// The module of the gauge simulator's table.
std::unique_ptr<ModuloMedidor> CriarModuloRsp();

// The simulator serving one gauge, for tests that run it in-process.
class SimuladorRsp : public SimuladorMedidor {
public:
  explicit SimuladorRsp(const ConfiguracaoRsp& config);

  // Changes the fault switches, shared and the gauge's own, while serving.
  void DefinirFalhas(const FalhasSimuladas& falhas);
};

} // namespace sondex::gauge_sim::rsp
