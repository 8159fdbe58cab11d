// The schedule decisions: reading times against the stored last reading, interval mode, day change.
#include "reading/Agenda.h"

#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <optional>

namespace sondex {
namespace {

using testing::Momento;

// The fixture gives each case a station root holding the gauge configuration file.
class PassoHorariosTest : public testing::StationTest {};

TEST_F(PassoHorariosTest, TableOfTimesStoredStateAndNow) {
  // A case is the list of times, the stored last-reading date and time (nullptr drops the key),
  // the current moment, whether a reading is due, and what the keys hold afterwards.
  struct Caso {
    const char* nome;
    const char* horarios;
    const char* dataGravada; // nullptr: key missing
    const char* horaGravada; // nullptr: key missing
    TDateTime agora;
    bool devido;
    const char* dataDepois;
    const char* horaDepois;
  } casos[] = {
      {"before the next time", "08:00;12:00", "07/03/2025", "09:30:00", Momento(2025, 3, 7, 11, 59),
       false, "07/03/2025", "09:30:00"},
      {"at the time", "08:00;12:00", "07/03/2025", "09:30:00", Momento(2025, 3, 7, 12), true,
       "07/03/2025", "09:30:00"},
      {"first pass after it", "08:00;12:00", "07/03/2025", "09:30:00",
       Momento(2025, 3, 7, 12, 0, 21), true, "07/03/2025", "09:30:00"},
      {"already served", "08:00;12:00", "07/03/2025", "12:00:40", Momento(2025, 3, 7, 12, 1), false,
       "07/03/2025", "12:00:40"},
      {"trailing separator", "08:00;12:00;", "07/03/2025", "12:05:00", Momento(2025, 3, 7, 13),
       false, "07/03/2025", "12:05:00"},
      {"missed times collapse", "08:00;12:00;18:00", "07/03/2025", "07:00:00",
       Momento(2025, 3, 7, 19), true, "07/03/2025", "07:00:00"},
      {"day change resets the time", "08:00", "06/03/2025", "23:00:00",
       Momento(2025, 3, 7, 0, 0, 30), false, "07/03/2025", "00:00:01"},
      {"midnight time is never later than the reset", "00:00", "06/03/2025", "23:00:00",
       Momento(2025, 3, 7, 0, 0, 30), false, "07/03/2025", "00:00:01"},
      {"new day, due time reached", "08:00", "06/03/2025", "09:00:00", Momento(2025, 3, 7, 8, 0, 5),
       true, "07/03/2025", "00:00:01"},
      {"deleted date keeps today's later time", "08:00;12:00", nullptr, "15:00:00",
       Momento(2025, 3, 7, 16), false, "07/03/2025", "15:00:00"},
      {"nothing stored", "08:00", nullptr, nullptr, Momento(2025, 3, 7, 8, 30), true, "07/03/2025",
       nullptr},
      {"blanks around items", " 08:00 ; 12:00 ", "07/03/2025", "09:30:00", Momento(2025, 3, 7, 12),
       true, "07/03/2025", "09:30:00"},
  };
  // For example, "day change resets the time": the stored date 06/03 is behind now (07/03
  // 00:00:30), so the date becomes 07/03 and the time 00:00:01, and 08:00 is not yet reached, so
  // nothing is due.
  for (const auto& c : casos) {
    // Each case rewrites the file with only the LEITURA keys it names, so no case sees another's
    // stored state.
    std::string texto = "[LEITURA]\r\n";
    if (c.dataGravada != nullptr) {
      texto += std::string("DATA_ULTIMA_LEITURA=") + c.dataGravada + "\r\n";
    }
    if (c.horaGravada != nullptr) {
      texto += std::string("HORA_ULTIMA_LEITURA=") + c.horaGravada + "\r\n";
    }
    Escrever(ArquivoConfiguracaoVeeder(), texto);
    TIniFile ini(ArquivoConfiguracaoVeeder());
    // The walk reads and may rewrite the stored keys through this same TIniFile.
    EXPECT_EQ(PassoHorarios(ini, SepararTexto(';', c.horarios), c.agora), c.devido) << c.nome;
    // "-" is the default for a missing key, so a key that the walk never wrote shows as "-".
    EXPECT_EQ(ini.ReadString("LEITURA", "DATA_ULTIMA_LEITURA", "-"), c.dataDepois) << c.nome;
    EXPECT_EQ(ini.ReadString("LEITURA", "HORA_ULTIMA_LEITURA", "-"),
              c.horaDepois != nullptr ? c.horaDepois : "-")
        << c.nome;
  }
}

TEST(HorarioDevido, AMalformedTimeFailsOnlyWhenTheWalkReachesIt) {
  // Only times of day: the last reading at 07:00 and now at 09:00.
  const TDateTime ultima = TDateTime::EncodeTime(7, 0, 0, 0);
  const TDateTime agora = TDateTime::EncodeTime(9, 0, 0, 0);
  // The walk reaches "8h00" first and fails to convert it.
  EXPECT_THROW(HorarioDevido({"8h00", "08:30"}, ultima, agora), EConvertError);
  // "08:30" falls after the last reading and is at or before now, so the walk stops as due before
  // reaching the malformed item.
  EXPECT_TRUE(HorarioDevido({"08:30", "8h00"}, ultima, agora));
}

// With the sleep flag on, a pass is due only after at least the interval plus one second: at
// interval 60, 60999 ms is not due and 61000 ms is; at interval 0, 1000 ms is. With the flag off,
// 0 ms is already due.
TEST(IntervaloDevido, FirstPassRunsAtOnceThenStrictlyAfterTheInterval) {
  const TDateTime fim = Momento(2025, 3, 7, 9);
  struct Caso {
    std::int64_t decorridoMs;
    std::int64_t intervalo;
    bool ativaSleep;
    bool devido;
  } casos[] = {
      {0, 60, false, true},    {59999, 60, true, false}, {60999, 60, true, false},
      {61000, 60, true, true}, {500, 0, true, false},    {1000, 0, true, true},
  };
  for (const auto& c : casos) {
    // The current moment is the last pass's end moved forward by the elapsed milliseconds.
    EXPECT_EQ(IntervaloDevido(fim, fim.IncMilliSecond(c.decorridoMs), c.intervalo, c.ativaSleep),
              c.devido)
        << c.decorridoMs << " ms, interval " << c.intervalo;
  }
}

TEST(IntervaloEmSegundos, MinutesTimesSixtyAndConversionErrors) {
  // The setting is in minutes and the result in seconds: 1 becomes 60.
  EXPECT_EQ(IntervaloEmSegundos("1"), 60);
  EXPECT_EQ(IntervaloEmSegundos("0"), 0);
  // "$A" is read as hexadecimal 10, giving 600 seconds.
  EXPECT_EQ(IntervaloEmSegundos("$A"), 600);
  try {
    IntervaloEmSegundos("dez");
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    // A non-numeric setting surfaces as EConvertError with this exact message.
    EXPECT_EQ(e.Message(), "'dez' is not a valid integer value");
  }
}

} // namespace
} // namespace sondex
