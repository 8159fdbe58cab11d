// The gauge simulator's Nexxo module: its frames against the reader's, its answers read back by
// the reader's decoder, its configuration file and its frames over a pseudo-terminal.
#include "gauges/NexxoProtocolo.h"
#include "modulos/Nexxo.h"
#include "reading/ComPort.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sondex {
namespace {

using namespace gauge_sim::nexxo;

TEST(GaugeSimNexxo, FramesAgreeWithTheReaders) {
  for (const std::string corpo : {"$H01", "@M01", "$H^^", "(", "01D001250+021500012345", ""}) {
    EXPECT_EQ(QuadroNexxo(corpo), checkSumNexxo(corpo)) << corpo;
  }
}

TEST(GaugeSimNexxo, TheDataAnswerCarriesTheTankAndTheVolumeWhereTheReaderLooks) {
  const auto config = LerConfiguracao("tank 1 volume=12345\ntank 2 volume=4100 level=800 "
                                      "temperature=-3.5 water=7\n");
  EXPECT_EQ(RespostaNexxo(config, "$H01"), checkSumNexxo("01D001250+021500012345"));
  EXPECT_EQ(RespostaNexxo(config, "$H02"), checkSumNexxo("02D000800-003507004100"));
  // The order is echoed; the tank is found by its value and answered as two digits.
  EXPECT_EQ(RespostaNexxo(config, "@M01"), checkSumNexxo("@M01"));
  const TRespostaNexxo lida = DecompoeRespostaNexxo(RespostaNexxo(config, "$H1"));
  EXPECT_EQ(lida.tanque, "01");
  EXPECT_EQ(VolumeNexxo(lida.volume), 12345);
  // Unknown tanks and commands get no answer.
  EXPECT_EQ(RespostaNexxo(config, "$H03"), "");
  EXPECT_EQ(RespostaNexxo(config, "$Hx"), "");
  EXPECT_EQ(RespostaNexxo(config, "#H01"), "");

  const auto outro = LerConfiguracao("tank 1 volume=5\nfault other-tank\n");
  EXPECT_EQ(DecompoeRespostaNexxo(RespostaNexxo(outro, "$H01")).tanque, "02");
}

TEST(GaugeSimNexxo, ConfigurationMistakesNameTheirLine) {
  for (const char* errado : {"tank x volume=1", "tank 1 volume=1000000", "tank 1 volume=1.5",
                             "tank 1 litres=2", "fault late=x", "fault wobble", "probe 1"}) {
    EXPECT_THROW(LerConfiguracao(errado), std::runtime_error) << errado;
  }
}

TEST(GaugeSimNexxo, FramesOverAPseudoTerminalWhateverTheirCheckCharacter) {
  // An order for tank 444 sums to 0x29: its check character is ")" itself.
  ASSERT_EQ(checkSumNexxo("@M444"), "(@M444))");
  SimuladorNexxo medidor(LerConfiguracao("tank 7 volume=300\ntank 8 volume=400\nfault late=8\n"));
  TComPort porta;
  porta.Port = medidor.AbrirPseudoTerminal();
  medidor.Iniciar();
  porta.BaudRate = TBaudRate::br9600;
  porta.ReadTimeoutMs = 5000;
  porta.Open();
  const auto trocar = [&](const std::string& quadro, std::size_t esperado) {
    porta.WriteStr(quadro);
    std::string lido;
    while (lido.size() < esperado) {
      const std::string parte = porta.ReadStr(esperado - lido.size());
      if (parte.empty()) {
        break;
      }
      lido += parte;
    }
    return lido;
  };
  const std::string dados7 = checkSumNexxo("07D001250+021500000300");
  const std::string dados8 = checkSumNexxo("08D001250+021500000400");
  // Noise and a frame with a wrong check are dropped; the unknown tank's order is taken whole
  // and gets no answer; the next frame is answered.
  EXPECT_EQ(trocar("xx($H07A)" + checkSumNexxo("@M444") + checkSumNexxo("$H07"), dados7.size()),
            dados7);
  // Tank 08's data answer is held back and goes out ahead of the next answer.
  porta.ReadTimeoutMs = 300;
  EXPECT_EQ(trocar(checkSumNexxo("$H08"), 1), "");
  porta.ReadTimeoutMs = 5000;
  const std::string ordem = checkSumNexxo("@M07");
  EXPECT_EQ(trocar(ordem, dados8.size() + ordem.size()), dados8 + ordem);
  EXPECT_EQ(medidor.ComandosRecebidos(),
            (std::vector<std::string>{"@M444", "$H07", "$H08", "@M07"}));
  porta.Close();
}

} // namespace
} // namespace sondex
