// The gauge configuration file as the readers see it: defaults at the moment of use and the exact
// "YES".
#include "platform/ConfiguracaoVeeder.h"

#include "platform/Paths.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace sondex {
namespace {

namespace ini = veeder_ini;

class ConfiguracaoVeederTest : public testing::StationTest {};

TEST_F(ConfiguracaoVeederTest, AFileWithOnlyTheProtocolGivesTheSerialDefaults) {
  // Only PROTOCOLO is written, with CRLF line breaks, so every other value below must come from
  // the default passed at the moment of each read.
  Escrever(ArquivoConfiguracaoVeeder(), "[CONFIGURACAO]\r\nPROTOCOLO=VEDEER_ROOT\r\n");
  // The file is opened through CaminhoTalvora on the Windows-style path, so this read only finds
  // "VEDEER_ROOT" if that path lands on the same file ArquivoConfiguracaoVeeder names.
  const TIniFile arquivo(CaminhoTalvora("C:\\Talvora\\Conf\\Veeder.ini"));
  EXPECT_EQ(arquivo.ReadString(ini::kConfiguracao, ini::kProtocolo, ini::kProtocoloPadrao),
            "VEDEER_ROOT");
  // REDE is missing and Ligado gets no default here, so a missing key reads as off.
  EXPECT_FALSE(ini::Ligado(arquivo, ini::kConfiguracao, ini::kRede));
  EXPECT_EQ(arquivo.ReadString(ini::kConfiguracao, ini::kPorta, ini::kPortaPadrao), "Com3");
  EXPECT_EQ(
      arquivo.ReadString(ini::kConfiguracao, ini::kBitsPorSegundo, ini::kBitsPorSegundoPadrao),
      "1200");
  EXPECT_EQ(arquivo.ReadString(ini::kConfiguracao, ini::kBitsDados, ini::kBitsDadosPadrao), "8");
  EXPECT_EQ(arquivo.ReadString(ini::kConfiguracao, ini::kBitsParada, ini::kBitsParadaPadrao), "1");
  EXPECT_EQ(arquivo.ReadString(ini::kConfiguracao, ini::kParidade, ini::kParidadePadrao), "n");
  EXPECT_EQ(arquivo.ReadString(ini::kConfiguracao, ini::kIntervalo, ini::kIntervaloPadrao), "1");
  // With kSim as the default, the missing log key reads as on.
  EXPECT_TRUE(ini::Ligado(arquivo, ini::kConfiguracao, ini::kLog, ini::kSim));
  EXPECT_EQ(arquivo.ReadInteger(ini::kConfiguracao, ini::kTempo, ini::kTempoPadrao), 3000);
}

// Only "YES" and " YES " switch on: the match is case-sensitive but the surrounding blanks are
// trimmed. An empty log value is off even though its default is kSim, so a key that is present
// never falls back to the default.
TEST_F(ConfiguracaoVeederTest, OnlyTheExactYesSwitchesOn) {
  struct Caso {
    const char* valor;
    bool ligado;
  } casos[] = {{"YES", true},  {"yes", false},  {"Yes", false}, {"SIM", false},
               {"NAO", false}, {" YES ", true}, {"", false}};
  for (const auto& c : casos) {
    // Each case rewrites the file with LF breaks before a fresh TIniFile is built over it.
    Escrever(ArquivoConfiguracaoVeeder(),
             std::string("[CONFIGURACAO]\nREDE=") + c.valor + "\nlog=" + c.valor + "\n");
    const TIniFile arquivo(ArquivoConfiguracaoVeeder());
    EXPECT_EQ(ini::Ligado(arquivo, ini::kConfiguracao, ini::kRede), c.ligado) << c.valor;
    EXPECT_EQ(ini::Ligado(arquivo, ini::kConfiguracao, ini::kLog, ini::kSim), c.ligado) << c.valor;
  }
}

} // namespace
} // namespace sondex
