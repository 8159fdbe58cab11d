// The MEDLIQ gauge family: its configuration, its acknowledgement and answer and its own fault
// switches, the module that serves them and the simulator the tests run in-process.
#pragma once

#include "Falhas.h"
#include "ModuloMedidor.h"
#include "SimuladorMedidor.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace sondex::gauge_sim::medliq {

inline constexpr std::string_view kComando = "C67B185A55E7DD";

struct FalhasMedLiq : FalhasComuns {
  bool ConfirmacaoErrada = false;   // acknowledge with "*?"
  bool ConfirmacaoComLinha = false; // acknowledge with "?*" CR LF
  bool RespostaCurta = false;       // answer with the first 10 characters only
  bool SemResposta = false;         // acknowledge, then never answer
};

struct ConfiguracaoMedLiq {
  std::map<int, long long> Volumes; // tank number -> litres
  int MedicaoMs = 5000;             // from the acknowledgement to the answer
  FalhasMedLiq Falhas;
};

// Parses the configuration text (format in README.md). Throws std::runtime_error naming the line.
ConfiguracaoMedLiq LerConfiguracao(std::string_view texto);

// The acknowledgement, its faults applied.
std::string Confirmacao(const ConfiguracaoMedLiq& config);

// "0,0,<tanks>," then the volume of tanks 1 to the highest configured, comma-separated (0 for a
// tank not configured): tank n's volume is item n + 2. Its faults applied.
std::string Resposta(const ConfiguracaoMedLiq& config);

std::unique_ptr<ModuloMedidor> CriarModuloMedLiq();

// The simulator serving one gauge, for tests that run it in-process.
class SimuladorMedLiq : public SimuladorMedidor {
public:
  explicit SimuladorMedLiq(const ConfiguracaoMedLiq& config);
};

} // namespace sondex::gauge_sim::medliq
