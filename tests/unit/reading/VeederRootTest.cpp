// Veeder-Root exchanges over the serial port and the socket, and the decoding of the inventory
// reply.
#include "reading/VeederRoot.h"

#include "modulos/Veeder.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "reading/EstadoLeitura.h"
#include "support/EnlaceRoteirizado.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sondex {
namespace {

using testing::EnlaceRoteirizado;
using testing::MensagensDiagnostico;

// Tank 01, seven fields, the first one given.
std::string Inventario(std::string_view eco, std::string_view volume) {
  // Joins the echo, the timestamp, the tank, one-, four- and two-character fields and seven
  // 8-character values, then frames them with QuadroVeeder; the tests expect 89 characters. With
  // one leading character and offset 1, the volume sits at indices 26 to 33, since 1 + 6 + 10 + 2
  // + 1 + 4 + 2 = 26.
  return gauge_sim::veeder::QuadroVeeder(std::string(eco) + "2503070905" + "01" + "1" + "0000" +
                                         "07" + std::string(volume) + "44FA0000" + "45ABE000" +
                                         "43960000" + "00000000" + "41A40000" + "00000000");
}

class VeederRootTest : public testing::StationTest {
protected:
  // A TEMPO of 250 differs from the 3000 default, so Sonos shows which wait the exchange used.
  void SetUp() override {
    StationTest::SetUp();
    Escrever(ArquivoConfiguracaoVeeder(), "[CONFIGURACAO]\r\nTEMPO=250\r\n");
    DefinirPosicaoCamposVeeder(0);
  }
  void TearDown() override {
    // The offset is shared state set through a free function, so each test leaves it at 0 for the
    // next one.
    DefinirPosicaoCamposVeeder(0);
    StationTest::TearDown();
  }
  bool Registrou(std::string_view mensagem) {
    const auto m = MensagensDiagnostico();
    return std::find(m.begin(), m.end(), mensagem) != m.end();
  }
  static TIniFile Ini() { return TIniFile(ArquivoConfiguracaoVeeder()); }
};

TEST_F(VeederRootTest, CommandsAndEchoes) {
  // The tank is trimmed and appended after SOH and the code as it is, with no padding: "3" stays
  // one character.
  EXPECT_EQ(ComandoVeeder("i201", " 01 "), "\x01i20101");
  EXPECT_EQ(ComandoVeeder("i202", "3"), "\x01i2023");
  // The echo is the six characters after SOH, with anything before SOH skipped. Without an SOH,
  // the first six characters are taken, and a shorter tail comes back whole.
  EXPECT_EQ(EcoVeeder("\x01i20101250307"), "i20101");
  EXPECT_EQ(EcoVeeder("@@\x01i20102"), "i20102");
  EXPECT_EQ(EcoVeeder("\x01i20"), "i20");
  EXPECT_EQ(EcoVeeder("9999FF1B"), "9999FF");
  EXPECT_EQ(EcoVeeder(""), "");
}

TEST_F(VeederRootTest, TheOffsetPlacesTheFieldsOnTheSerialAndTheNetworkReplies) {
  const std::string serial = Inventario("i20101", "4604D800");
  ASSERT_EQ(serial.size(), 89u);
  DefinirPosicaoCamposVeeder(1);
  // Offset 1 skips the frame's leading character; the seven values expected are the ones the built
  // frame carries.
  ASSERT_TRUE(DecompoeStringVeeder(serial));
  EXPECT_EQ(VolumeVeeder(), 8502);
  EXPECT_EQ(UltimosValoresVeeder(), (ValoresVeeder{8502, 2000, 5500, 300, 0, 20, 0}));

  DefinirPosicaoCamposVeeder(0);
  ASSERT_TRUE(DecompoeStringVeeder(serial.substr(1)));
  EXPECT_EQ(VolumeVeeder(), 8502);
  // The serial reply read with the network's offset: the fields are not where they would be.
  EXPECT_FALSE(DecompoeStringVeeder(serial));
  // A failed decode logs the whole reply after a fixed prefix.
  EXPECT_TRUE(Registrou("2-Erro decompomdo string veeder->" + serial));
}

TEST_F(VeederRootTest, ZeroAndNegativeVolumesDecodeAsTheyAre) {
  DefinirPosicaoCamposVeeder(1);
  // Neither a zero nor a negative volume is rejected by the decoder.
  ASSERT_TRUE(DecompoeStringVeeder(Inventario("i20101", "00000000")));
  EXPECT_EQ(VolumeVeeder(), 0);
  ASSERT_TRUE(DecompoeStringVeeder(Inventario("i20101", "C2C80000")));
  EXPECT_EQ(VolumeVeeder(), -100);
}

TEST_F(VeederRootTest, OnlyTheFirst89CharactersCount) {
  DefinirPosicaoCamposVeeder(1);
  const std::string reply = Inventario("i20101", "4604D800");
  // Characters past 89 must not move or feed any field.
  ASSERT_TRUE(DecompoeStringVeeder(reply + "4604D8004604D800"));
  EXPECT_EQ(VolumeVeeder(), 8502);
}

// Two of the rows follow from the layout. With offset 1 the volume ends at index 33, so a cut of
// 34 characters keeps it whole and a cut of 33 does not.
TEST_F(VeederRootTest, BadRepliesFailWithoutReadingOutOfRange) {
  DefinirPosicaoCamposVeeder(1);
  const std::string boa = Inventario("i20101", "4604D800");
  struct Caso {
    std::string resposta;
    bool decompoe;
    std::int32_t volume;
  } casos[] = {
      {"", false, 0},
      {"\x01", false, 0},
      {boa.substr(0, 34), true, 8502}, // cut right after the volume
      {boa.substr(0, 33), false, 0},   // cut inside the volume
      {boa.substr(0, 50), true, 8502}, // cut inside field 4
      {"@@" + boa, false, 0},          // noise ahead of SOH shifts every field
      {"\x01"
       "9999FF1B\x03",
       false, 0},
      {Inventario("i20101", "4604d800"), true, 0}, // lower-case digits: the volume counts 0
  };
  for (const auto& c : casos) {
    // Clears the last decoded values, so a failing row reads 0 and not the previous row's 8502.
    DefinirValoresVeeder({});
    EXPECT_EQ(DecompoeStringVeeder(c.resposta), c.decompoe) << testing::Escapar(c.resposta);
    EXPECT_EQ(VolumeVeeder(), c.volume) << testing::Escapar(c.resposta);
  }
  // A negative offset, and offsets far past the reply's end, fail instead of indexing outside the
  // string.
  for (const std::int64_t posicao : {-1LL, 1000000LL, 2147483647LL}) {
    DefinirPosicaoCamposVeeder(static_cast<int>(posicao));
    EXPECT_FALSE(DecompoeStringVeeder(boa));
  }
}

TEST_F(VeederRootTest, EveryCutAndEveryOffsetDecodesSafely) {
  const std::string reply = Inventario("i20101", "4604D800") + "tail";
  // Sweeps the offsets from -2 to 95 against every prefix of a reply with four extra characters
  // appended.
  for (int posicao = -2; posicao <= 95; ++posicao) {
    DefinirPosicaoCamposVeeder(posicao);
    for (std::size_t corte = 0; corte <= reply.size(); ++corte) {
      const bool decomposta = DecompoeStringVeeder(reply.substr(0, corte));
      // Only the offset that puts the echo on "i201", with the volume field whole, decodes.
      EXPECT_EQ(decomposta, posicao == 1 && corte >= 34) << posicao << " " << corte;
    }
  }
}

TEST_F(VeederRootTest, SerialExchangeClearsSendsWaitsAndReadsAtMost89) {
  const std::string reply = Inventario("i20101", "4604D800");
  EnlaceRoteirizado porta({{"\x01i20101", reply + "EXTRA"}});
  // The script answers with the reply plus EXTRA, but only the first 89 characters come back. The
  // port is cleared once before the send, and the clock sleeps TEMPO once.
  EXPECT_EQ(getDadosVeederCom(Ini(), porta, "\x01i20101"), reply);
  EXPECT_EQ(porta.Limpezas(), 1u);
  EXPECT_EQ(Clock().Sonos(), (std::vector<std::int64_t>{250}));
  EXPECT_EQ(UltimaRespostaVeeder(), reply);
  EXPECT_TRUE(porta.Concluido());
}

TEST_F(VeederRootTest, SerialExchangeWaitsTheDefaultTimeAndReturnsNothingFromASilentConsole) {
  // A TEMPO that does not parse falls back to 3000 ms, and a silent console then yields an empty
  // string, not an exception.
  Escrever(ArquivoConfiguracaoVeeder(), "[CONFIGURACAO]\r\nTEMPO=abc\r\n");
  EnlaceRoteirizado porta({{"\x01i20101", ""}});
  EXPECT_EQ(getDadosVeederCom(Ini(), porta, "\x01i20101"), "");
  EXPECT_EQ(Clock().Sonos(), (std::vector<std::int64_t>{3000}));
}

TEST_F(VeederRootTest, SerialFailuresLogAndRestart) {
  struct Caso {
    bool aberto;
    bool falhaEnvio;
    bool falhaLeitura;
    const char* linha;
  } casos[] = {
      {false, false, false, "Porta serial não pode ser inicializada !"},
      {true, true, false, "[Erro ao escrever na porta serial]\x01i20101"},
      {true, false, true, "[Erro ao ler a porta"},
  };
  // Each row fails at a different step: the port is not open, the write fails, or the read fails.
  // Each logs its own line, then Reinicia Processo!, and throws ProcessRestartRequested.
  for (const auto& c : casos) {
    EnlaceRoteirizado porta({{"\x01i20101", "x"}});
    porta.Aberto = c.aberto;
    porta.FalharEnvio = c.falhaEnvio;
    porta.FalharLeitura = c.falhaLeitura;
    EXPECT_THROW(getDadosVeederCom(Ini(), porta, "\x01i20101"), ProcessRestartRequested) << c.linha;
    const auto m = MensagensDiagnostico();
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[m.size() - 2], c.linha);
    EXPECT_EQ(m.back(), "Reinicia Processo!");
  }
}

TEST_F(VeederRootTest, SocketRepliesStartAtI201OrLoseTheirControlCharacters) {
  const std::string reply = Inventario("i20101", "4604D800");
  // In these rows, a frame loses its leading SOH, and noise before i201 is cut off along with it.
  // A reply without i201 keeps its text but loses its control characters, and an empty reply stays
  // empty. UltimaRespostaVeeder holds the same returned string.
  struct Caso {
    std::string recebido;
    std::string devolvido;
  } casos[] = {
      {reply, reply.substr(1)},
      {"#$%noise" + reply, reply.substr(1)},
      {"\x01"
       "9999FF1B\x03",
       "9999FF1B"},
      {"\x01i20201\x03\x01", "i20201"},
      {"", ""},
  };
  for (const auto& c : casos) {
    EnlaceRoteirizado socket({{"\x01i20101", c.recebido}});
    EXPECT_EQ(getDadosVeederSocket(Ini(), socket, "\x01i20101"), c.devolvido);
    EXPECT_EQ(UltimaRespostaVeeder(), c.devolvido);
  }
  // Offset 0 suits the socket path, because its reply already starts at the echo.
  DefinirPosicaoCamposVeeder(0);
  EnlaceRoteirizado socket({{"\x01i20101", "#$%noise" + reply}});
  ASSERT_TRUE(DecompoeStringVeeder(getDadosVeederSocket(Ini(), socket, "\x01i20101")));
  EXPECT_EQ(VolumeVeeder(), 8502);
}

// Unlike on the serial port, a send failure on the socket does not become a restart request; it
// reaches the caller as EInOutError.
TEST_F(VeederRootTest, SocketFailuresReachTheCaller) {
  EnlaceRoteirizado socket({{"\x01i20101", "x"}});
  socket.FalharEnvio = true;
  EXPECT_THROW(getDadosVeederSocket(Ini(), socket, "\x01i20101"), EInOutError);
}

} // namespace
} // namespace sondex
