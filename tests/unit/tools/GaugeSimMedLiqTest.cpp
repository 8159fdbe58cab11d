// The gauge simulator's MEDLIQ module: its acknowledgement and answer as the reader splits it, its
// faults and its configuration file.
#include "gauges/MedLiqProtocolo.h"
#include "modulos/MedLiq.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sondex {
namespace {

namespace sim = gauge_sim::medliq;

// Builds a configuration from tank lines, renders the simulator's acknowledgement and
// comma-separated answer, and reads the answer back with the reader's own item lookup. With tanks
// 1, 2 and 4 the answer is "0,0,3,15230,8400,0,950". Counting from zero, tank N sits at item N+2.
// The unconfigured tank 3, inside the range, reads "0", and tank 5, past the last item, has no
// item.
TEST(GaugeSimMedLiqAnswer, TankNIsItemNPlus2OfTheAnswer) {
  const auto config = sim::LerConfiguracao("tank 1 volume=15230\ntank 2 volume=8400\n"
                                           "tank 4 volume=950\n");
  const std::string resposta = sim::Resposta(config);
  EXPECT_EQ(resposta, "0,0,3,15230,8400,0,950");
  const auto itens = SepararTexto(',', resposta);
  EXPECT_EQ(ItemTanqueMedLiq(itens, 1), "15230");
  EXPECT_EQ(ItemTanqueMedLiq(itens, 2), "8400");
  EXPECT_EQ(ItemTanqueMedLiq(itens, 3), "0");
  EXPECT_EQ(ItemTanqueMedLiq(itens, 4), "950");
  EXPECT_EQ(ItemTanqueMedLiq(itens, 5), std::nullopt);
  EXPECT_EQ(sim::Confirmacao(config), "?*");
}

TEST(GaugeSimMedLiqAnswer, FaultsChangeTheAcknowledgementOrTheAnswer) {
  const std::string tanques = "tank 1 volume=15230\ntank 2 volume=8400\n";
  // Each fault line changes one part of the exchange: wrong-ack reverses the acknowledgement
  // characters, and ack-newline appends CR LF.
  EXPECT_EQ(sim::Confirmacao(sim::LerConfiguracao(tanques + "fault wrong-ack")), "*?");
  EXPECT_EQ(sim::Confirmacao(sim::LerConfiguracao(tanques + "fault ack-newline")), "?*\r\n");
  const std::string curta = sim::Resposta(sim::LerConfiguracao(tanques + "fault short-answer"));
  // short-answer cuts the answer off inside the first volume, and the reader's check finds no data
  // in it.
  EXPECT_EQ(curta, "0,0,2,1523");
  EXPECT_FALSE(RespostaMedLiqComDados(curta));
  EXPECT_TRUE(sim::LerConfiguracao(tanques + "fault no-answer").Falhas.SemResposta);
}

TEST(GaugeSimMedLiqConfig, MistakesNameTheirLine) {
  for (const char* texto : {"tank 0 volume=1", "tank 1", "tank 1 litres=5", "tank x volume=1",
                            "measure -1", "measure x", "fault lightning", "tanks 1"}) {
    // Each text breaks one rule: tank 0, a tank without a volume, an unknown key, a non-numeric
    // tank, a negative or non-numeric measure, an unknown fault, or an unknown keyword.
    EXPECT_THROW(sim::LerConfiguracao(texto), std::runtime_error) << texto;
  }
  try {
    sim::LerConfiguracao("# comment\ntank 1 volume=abc\n");
    FAIL();
  } catch (const std::runtime_error& e) {
    // The comment line is counted, so the bad volume on the second line is reported as "linha 2".
    EXPECT_NE(std::string(e.what()).find("linha 2"), std::string::npos) << e.what();
  }
  const auto config = sim::LerConfiguracao("tank 3 volume=7\nmeasure 250\nfault silence\n");
  EXPECT_EQ(config.Volumes.at(3), 7);
  EXPECT_EQ(config.MedicaoMs, 250);
  EXPECT_TRUE(config.Falhas.Silencio);
}

} // namespace
} // namespace sondex
