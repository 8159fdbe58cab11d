// The walk over the console's delivery report: records in order, echo, and what a damaged report
// gives.
#include "gauges/VeederRootProtocolo.h"
#include "modulos/Veeder.h"
#include "platform/Exception.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

namespace sondex {
namespace {

using testing::Momento;

class VeederRootEntregasTest : public testing::StationTest {
protected:
  // Two deliveries for tank 01 and none for tank 02. The second delivery runs across a year
  // boundary, and its volumes carry fractions, so the tests can see the volumes truncated and the
  // dates carried over.
  static gauge_sim::veeder::ConfiguracaoConsole Console() {
    return gauge_sim::veeder::LerConfiguracao(
        "clock 2503070905\n"
        "tank 01 volume=8502\n"
        "tank 02 volume=100\n"
        "delivery 01 start=2503060800 end=2503060830 from=1000 to=5000\n"
        "delivery 01 start=2412311750 end=2501010005 from=4000.7 "
        "to=9000.9\n");
  }
  // Proxima is called until it returns false. A single TEntregaVeeder is reused for every call, so
  // push_back copies each record before the next call overwrites it.
  static std::vector<TEntregaVeeder> Todas(TEntregasVeeder& entregas) {
    std::vector<TEntregaVeeder> lidas;
    TEntregaVeeder e;
    while (entregas.Proxima(e)) {
      lidas.push_back(e);
    }
    return lidas;
  }
};

TEST_F(VeederRootEntregasTest, RecordsComeInTheConsolesOrder) {
  const std::string resposta = gauge_sim::veeder::ResponderComando(Console(), "i20201");
  // The command is passed with its leading SOH, yet EcoEnviado gives it back without one. That
  // lets it be compared directly with the echo read from the reply.
  TEntregasVeeder entregas("\x01i20201", resposta);
  EXPECT_EQ(entregas.EcoEnviado(), "i20201");
  EXPECT_EQ(entregas.EcoLido(), "i20201");
  EXPECT_TRUE(entregas.EcoConfere());
  const auto lidas = Todas(entregas);
  ASSERT_EQ(lidas.size(), 2u);
  EXPECT_EQ(lidas[0].Inicio, Momento(2025, 3, 6, 8, 0));
  EXPECT_EQ(lidas[0].Fim, Momento(2025, 3, 6, 8, 30));
  EXPECT_EQ(lidas[0].VolumeInicio, 1000);
  EXPECT_EQ(lidas[0].VolumeFim, 5000);
  // A record is 102 characters: two 10-digit timestamps, a 2-character field count ("0A", ten
  // fields), then ten 8-character fields.
  EXPECT_EQ(lidas[0].Registro.size(), 22u + 8u * 10u);
  EXPECT_EQ(lidas[0].Registro.substr(0, 22), "25030608002503060830"
                                             "0A");
  EXPECT_EQ(lidas[1].Inicio, Momento(2024, 12, 31, 17, 50));
  EXPECT_EQ(lidas[1].Fim, Momento(2025, 1, 1, 0, 5));
  // The console sent 4000.7 and 9000.9, and the walk kept only the whole part.
  EXPECT_EQ(lidas[1].VolumeInicio, 4000);
  EXPECT_EQ(lidas[1].VolumeFim, 9000);
  TEntregaVeeder depois;
  EXPECT_FALSE(entregas.Proxima(depois));
}

TEST_F(VeederRootEntregasTest, TheNetworkFormWithoutControlCharactersWalksTheSame) {
  std::string resposta = gauge_sim::veeder::ResponderComando(Console(), "i20201");
  // The network form of the reply has no SOH or ETX, and here it also has noise ahead of it. The
  // echo is still found and both records still come out.
  std::erase_if(resposta, [](char c) { return c == '\x01' || c == '\x03'; });
  TEntregasVeeder entregas("\x01i20201", "@@##" + resposta);
  EXPECT_TRUE(entregas.EcoConfere());
  EXPECT_EQ(Todas(entregas).size(), 2u);
}

TEST_F(VeederRootEntregasTest, ATankWithoutDeliveriesAndAWrongEchoGiveNoRecords) {
  // Tank 02 has no deliveries, so its reply holds a header with a good echo but no records.
  TEntregasVeeder vazio("\x01i20202", gauge_sim::veeder::ResponderComando(Console(), "i20202"));
  EXPECT_TRUE(vazio.EcoConfere());
  EXPECT_TRUE(Todas(vazio).empty());

  auto console = Console();
  // With EcoErrado set, the console answers with the other tank's command as its echo. EcoConfere
  // then fails even though the reply itself is well formed.
  console.Falhas.EcoErrado = true;
  TEntregasVeeder errado("\x01i20201", gauge_sim::veeder::ResponderComando(console, "i20201"));
  EXPECT_EQ(errado.EcoLido(), "i20202");
  EXPECT_FALSE(errado.EcoConfere());

  // The cases are an empty reply, a lone ETX, an echo with nothing after it, and the console's
  // unsupported-command answer. Each must give no records and throw nothing.
  for (const char* resposta : {"", "\x03", "\x01i20201\x03",
                               "\x01"
                               "9999FF1B\x03"}) {
    TEntregasVeeder curta("\x01i20201", resposta);
    EXPECT_TRUE(Todas(curta).empty()) << resposta;
  }
}

TEST_F(VeederRootEntregasTest, ARecordCountsWhileItHoldsItsEndingVolume) {
  const std::string resposta = gauge_sim::veeder::ResponderComando(Console(), "i20201");
  struct Caso {
    std::size_t corte; // SOH + header 21 + records of 102
    std::size_t entregas;
  } casos[] = {
      {89, 1},              // an inventory-sized cut: the first record up to field 8
      {1 + 21 + 62 + 2, 1}, // just the ending volume left (the walk drops 2 characters)
      {1 + 21 + 62 + 1, 0}, // the ending volume cut
      {1 + 21 + 102 + 62 + 2, 2},
      {1 + 21 + 102 + 30, 1},
  };
  // For every cut, the record count must match exactly. Any record that does come out must be the
  // whole first delivery, never a partial one with other values.
  for (const auto& c : casos) {
    TEntregasVeeder entregas("\x01i20201", resposta.substr(0, c.corte));
    const auto lidas = Todas(entregas);
    ASSERT_EQ(lidas.size(), c.entregas) << c.corte;
    if (!lidas.empty()) {
      EXPECT_EQ(lidas[0].VolumeFim, 5000);
      EXPECT_EQ(lidas[0].Fim, Momento(2025, 3, 6, 8, 30));
    }
  }
}

// The field count 04 gives four fields, which ends the record before the ending volume. The walk
// drops it instead of reporting a delivery with no final volume.
TEST_F(VeederRootEntregasTest, ARecordWithoutTheEndingVolumeIsNotADelivery) {
  const std::string registro = std::string("25030608002503060830") + "04" + "447A0000" +
                               "447A0000" + "00000000" + "41A00000";
  TEntregasVeeder entregas("\x01i20201",
                           gauge_sim::veeder::QuadroVeeder("i20201250307090501101" + registro));
  EXPECT_TRUE(Todas(entregas).empty());
}

TEST_F(VeederRootEntregasTest, AnUnreadableCountOrDateIsAConversionError) {
  const std::string base = gauge_sim::veeder::ResponderComando(Console(), "i20201");
  struct Caso {
    std::size_t posicao; // from SOH: header 22, then the record
    const char* texto;
  } casos[] = {
      {22 + 20, "ZZ"},       // field count
      {22 + 0, "25133208"},  // month 13
      {22 + 10, "2503AA08"}, // not digits
  };
  for (const auto& c : casos) {
    std::string resposta = base;
    // The text overwrites as many characters as it holds, so the reply keeps its length and only
    // that field's content changes.
    resposta.replace(c.posicao, std::string_view(c.texto).size(), c.texto);
    TEntregasVeeder entregas("\x01i20201", resposta);
    TEntregaVeeder e;
    // A damaged count or date makes the first Proxima call throw EConvertError. The record is not
    // skipped.
    EXPECT_THROW(entregas.Proxima(e), EConvertError) << c.texto;
  }
}

TEST_F(VeederRootEntregasTest, EveryCutOfAReportWalksSafely) {
  const std::string resposta = gauge_sim::veeder::ResponderComando(Console(), "i20201");
  std::size_t anterior = 0;
  // The bound is inclusive, so the last pass reads the whole reply, from which both records are
  // expected.
  for (std::size_t corte = 0; corte <= resposta.size(); ++corte) {
    TEntregasVeeder entregas("\x01i20201", resposta.substr(0, corte));
    const std::size_t lidas = Todas(entregas).size();
    // A longer piece of the same report never yields fewer records.
    EXPECT_GE(lidas, anterior) << corte;
    EXPECT_LE(lidas, 2u);
    anterior = lidas;
  }
  EXPECT_EQ(anterior, 2u);
}

} // namespace
} // namespace sondex
