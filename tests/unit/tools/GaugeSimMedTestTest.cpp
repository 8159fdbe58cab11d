// The gauge simulator's MEDTEST module: its blocks as the reader decodes them, its faults and its
// configuration file.
#include "gauges/MedTestProtocolo.h"
#include "modulos/MedTest.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sondex {
namespace {

namespace sim = gauge_sim::medtest;

// Feeds every block that the simulator produces for a configuration into the reader's acceptance
// check and block store, then reads each tank's value back. Tanks 1, 6, 12, 13 and 16 come back as
// configured, including the negative -5 and 70000. The next test shows how fault lines reshape the
// sequence of answers to the polls, and the last test covers which configuration lines are
// refused.
TEST(GaugeSimMedTestBlocks, TheReaderFindsEachConfiguredValue) {
  const auto config = sim::LerConfiguracao("tank 1 volume=12345\ntank 6 volume=8\n"
                                           "tank 12 volume=4321\ntank 13 volume=-5\n"
                                           "tank 16 volume=70000\n");
  TBlocosMedTest blocos;
  for (const sim::Bloco& bloco : sim::SequenciaBlocos(config)) {
    EXPECT_TRUE(BlocoMedTestAceito(bloco));
    EXPECT_TRUE(blocos.Guardar(bloco));
  }
  EXPECT_EQ(blocos.Valor(1), 12345);
  EXPECT_EQ(blocos.Valor(6), 8);
  EXPECT_EQ(blocos.Valor(12), 4321);
  EXPECT_EQ(blocos.Valor(13), -5);
  EXPECT_EQ(blocos.Valor(16), 70000);
  EXPECT_EQ(blocos.Valor(7), 0); // not configured: its bytes stay 0
}

TEST(GaugeSimMedTestBlocks, FaultsShapeTheAnswersToThePolls) {
  struct Caso {
    const char* falhas;
    std::vector<std::uint8_t> tipos; // first byte of each answer, in order
    std::vector<bool> aceitos;
  } casos[] = {
      {"", {0x33, 0x34, 0x38}, {true, true, true}},
      {"fault end-zero",
       {0x33, 0x33, 0x34, 0x34, 0x38, 0x38},
       {false, true, false, true, false, true}},
      {"fault bad-byte1",
       {0x33, 0x33, 0x34, 0x34, 0x38, 0x38},
       {false, true, false, true, false, true}},
      {"fault repeat-block", {0x33, 0x34, 0x38, 0x33}, {true, true, true, true}},
      {"fault missing=0x34\nfault missing=0x38", {0x33}, {true}},
  };
  // Each row lists the first byte of every answer, in order, and whether the reader accepts it.
  // end-zero and bad-byte1 put a rejected copy before each accepted block. repeat-block appends a
  // fourth block of the first type, and the two missing faults leave only the first block.
  for (const auto& c : casos) {
    const auto blocos =
        sim::SequenciaBlocos(sim::LerConfiguracao(std::string("tank 1 volume=5\n") + c.falhas));
    std::vector<std::uint8_t> tipos;
    std::vector<bool> aceitos;
    for (const auto& b : blocos) {
      tipos.push_back(b[0]);
      aceitos.push_back(BlocoMedTestAceito(b));
    }
    EXPECT_EQ(tipos, c.tipos) << c.falhas;
    EXPECT_EQ(aceitos, c.aceitos) << c.falhas;
  }
  // The repeated block carries other values, so a reader that kept it would measure them.
  const auto repetido =
      sim::SequenciaBlocos(sim::LerConfiguracao("tank 1 volume=5\nfault repeat-block"));
  // Bytes 7 to 10 of the repeated block decode to 1005, whereas tank 1 is configured as 5.
  EXPECT_EQ(FormataMedidaMEDTEST(repetido.back()[7], repetido.back()[8], repetido.back()[9],
                                 repetido.back()[10]),
            1005);
}

TEST(GaugeSimMedTestConfig, MistakesNameTheirLine) {
  for (const char* texto :
       {"tank 17 volume=1", "tank 0 volume=1", "tank 1", "tank 1 litres=5", "tank x volume=1",
        "fault missing=0x35", "fault lightning", "tanks 1"}) {
    // Tank 0 and tank 17 are refused, as is missing=0x35, while missing=0x34 and missing=0x38 are
    // accepted in the test above.
    EXPECT_THROW(sim::LerConfiguracao(texto), std::runtime_error) << texto;
  }
  try {
    // Both the comment and the empty line are counted, so tank 20 on the third line is reported as
    // "linha 3".
    sim::LerConfiguracao("# comment\n\ntank 20 volume=1\n");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("linha 3"), std::string::npos) << e.what();
  }
  // endless sets SemFim, and delay=30 sets AtrasoMs to 30.
  const auto config = sim::LerConfiguracao("tank 2 volume=7\nfault endless\nfault delay=30\n");
  EXPECT_EQ(config.Volumes.at(2), 7);
  EXPECT_TRUE(config.Falhas.SemFim);
  EXPECT_EQ(config.Falhas.AtrasoMs, 30);
}

} // namespace
} // namespace sondex
