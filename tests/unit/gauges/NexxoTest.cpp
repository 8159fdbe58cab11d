// Nexxo gauges: the frames and their check character, the data answer's fields, and the reader's
// waits and faults that the traces cannot show.
#include "gauges/NexxoProtocolo.h"
#include "platform/Exception.h"
#include "unit/gauges/LeituraRoteirizada.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace sondex {
namespace {

using testing::EnlaceRoteirizado;

TEST(NexxoProtocolo, FramesEndWithTheSumOfTheBodyModulo256) {
  struct Caso {
    std::string corpo;
    std::string quadro;
  };
  const std::vector<Caso> casos = {
      {"$H01", "\x28\x24\x48\x30\x31\xCD\x29"},
      {"@M01", "(@M01\xEE)"},
      {"$H1", "($H1\x9D)"},
      // Sums past 255 wrap.
      {"\xFF\x02", "(\xFF\x02\x01)"},
      {"", std::string("(\0)", 3)},
      // A check character that would read as "(" goes out as "*".
      {"(", "((*)"},
      {"$H^^", "($H^^*)"},
      // One below and one above still go out as they are.
      {"'", "('')"},
      {")", "()))"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.corpo);
    EXPECT_EQ(checkSumNexxo(c.corpo), c.quadro);
  }
}

TEST(NexxoProtocolo, TheAnswerGivesTheTankAtCharacters2To3AndTheVolumeAt18To23) {
  struct Caso {
    std::string resposta;
    std::string tanque;
    std::string campo;
    std::optional<int> volume;
  };
  const std::vector<Caso> casos = {
      {"(01D001250+021500012345O)", "01", "012345", 12345},
      {"(01D001250+021500000000B)", "01", "000000", 0},
      {"(01D001250+021500999999)", "01", "999999", 999999},
      // Short answers give what they have: never a read past their end.
      {"(01D001250+0215000123", "01", "0123", std::nullopt},
      {"(01D001250+02150", "01", "", std::nullopt},
      {"(0", "0", "", std::nullopt},
      {"(", "", "", std::nullopt},
      {"", "", "", std::nullopt},
      // Six characters that are not all digits.
      {"(01D001250+0215000 1234)", "01", "0 1234", std::nullopt},
      {"(01D001250+021500-12345)", "01", "-12345", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resposta);
    const TRespostaNexxo r = DecompoeRespostaNexxo(c.resposta);
    EXPECT_EQ(r.tanque, c.tanque);
    EXPECT_EQ(r.volume, c.campo);
    EXPECT_EQ(VolumeNexxo(r.volume), c.volume);
  }
}

class LeituraNexxoTest : public testing::LeituraRoteirizadaTest {};

TEST_F(LeituraNexxoTest, EachTankWaitsAMinuteAfterItsOrderAndTempoAfterItsRequest) {
  Preparar("NEXXO", {"01", "02"});
  Ini().WriteInteger("CONFIGURACAO", "TEMPO", 250);
  EnlaceRoteirizado enlace{{"(@M01\xEE)", "(@M01\xEE)"},
                           {"($H01\xCD)", "(01D001250+021500012345O)"},
                           {"(@M02\xEF)", ""},
                           {"($H02\xCE)", "(02D001250+021500004100F)"}};
  Ler(enlace);
  const auto sonos = Clock().Sonos();
  const std::vector<std::int64_t> esperados = {60000, 250, 60000, 250};
  EXPECT_NE(std::search(sonos.begin(), sonos.end(), esperados.begin(), esperados.end()),
            sonos.end())
      << ::testing::PrintToString(sonos);
  EXPECT_TRUE(enlace.Concluido());
  // The port is closed at the end of the reading.
  EXPECT_FALSE(enlace.Aberto);
}

TEST_F(LeituraNexxoTest, ASilentGaugeRestartsTheProcessAndTheMeasuresOfTheCycleAreLost) {
  Preparar("NEXXO", {"01", "02"});
  EnlaceRoteirizado enlace{{"(@M01\xEE)", "(@M01\xEE)"},
                           {"($H01\xCD)", "(01D001250+021500012345O)"},
                           {"(@M02\xEF)", "(@M02\xEF)"},
                           {"($H02\xCE)", ""}};
  EXPECT_THROW(Ler(enlace), ProcessRestartRequested);
  ASSERT_GE(Linhas.size(), 2u);
  EXPECT_EQ(Linhas[Linhas.size() - 2], "NÃO FOI POSSIVEL LER STRING NA PORTA");
  EXPECT_EQ(Linhas.back(), "Reinicia Processo!");
  EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/ATUALIZAR").empty());
}

TEST_F(LeituraNexxoTest, AnAnswerForTheTankThatEndsBeforeItsVolumeEndsTheCycle) {
  Preparar("NEXXO", {"01"});
  EnlaceRoteirizado enlace{{"(@M01\xEE)", "(@M01\xEE)"}, {"($H01\xCD)", "(01D001250+0215000123"}};
  EXPECT_THROW(Ler(enlace), EConvertError);
  EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/ATUALIZAR").empty());
}

TEST_F(LeituraNexxoTest, WhatTheMeasurementOrderLeftUnreadIsNeverTakenForTheData) {
  Preparar("NEXXO", {"01"});
  // An answer to the order longer than one read, whose unread end looks like a data answer.
  const std::string ordem = std::string(kMaximoRespostaNexxo, '.') + "(01D001250+021500999999Z)";
  EnlaceRoteirizado enlace{{"(@M01\xEE)", ordem}, {"($H01\xCD)", "(01D001250+021500012345O)"}};
  Ler(enlace);
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
            std::vector<std::string>{
                R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":12345,"TAM_BL_CALCULAR_DESCARGA":true}])"});
}

} // namespace
} // namespace sondex
