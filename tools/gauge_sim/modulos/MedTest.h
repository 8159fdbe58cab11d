// The MEDTEST gauge family: its configuration, its 32-byte blocks and its own fault switches, the
// module that serves them and the simulator the tests run in-process.
#pragma once

#include "Falhas.h"
#include "ModuloMedidor.h"
#include "SimuladorMedidor.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sondex::gauge_sim::medtest {

using Bloco = std::array<std::uint8_t, 32>;

struct FalhasMedTest : FalhasComuns {
  bool FimZero = false;               // each data block is first sent once with byte 31 = 0
  bool Byte1Invalido = false;         // each data block is first sent once with byte 1 = 2
  bool BlocoRepetido = false;         // a second 0x33 block, every value + 1000, after the three
  bool SemFim = false;                // the blocks go round for ever: every poll gets a full block
  std::vector<std::uint8_t> Faltando; // block types never sent (0x33, 0x34, 0x38)
};

struct ConfiguracaoMedTest {
  std::map<int, std::int32_t> Volumes; // tank 1-16 -> value
  FalhasMedTest Falhas;
};

// Parses the configuration text (format in README.md). Throws std::runtime_error naming the line.
ConfiguracaoMedTest LerConfiguracao(std::string_view texto);

// The data block of that type (0x33, 0x34, 0x38) with the configured values in place,
// little-endian, byte 1 = 0 and byte 31 = 1.
Bloco BlocoDados(const ConfiguracaoMedTest& config, std::uint8_t tipo, std::int32_t acrescimo = 0);

// The answers to the polls after an order of measurement, in order, the family's faults applied
// (without SemFim: the gauge stops answering after the last).
std::vector<Bloco> SequenciaBlocos(const ConfiguracaoMedTest& config);

std::unique_ptr<ModuloMedidor> CriarModuloMedTest();

// The simulator serving one gauge, for tests that run it in-process.
class SimuladorMedTest : public SimuladorMedidor {
public:
  explicit SimuladorMedTest(const ConfiguracaoMedTest& config);
};

} // namespace sondex::gauge_sim::medtest
