// Veeder-Root exchanges over the serial port and the socket, and the decoding of the inventory
// reply.
#include "gauges/VeederRootProtocolo.h"
#include "modulos/Veeder.h"
#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "support/EnlaceRoteirizado.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace sondex {
namespace {

using testing::EnlaceRoteirizado;
using testing::MensagensDiagnostico;

// Tank 01, seven fields, the first one given.
std::string Inventario(std::string_view eco, std::string_view volume) {
  // The reply is the echo, a timestamp, tank "01", five more header characters, the count "07",
  // and seven 8-character fields with the volume first. Framed by QuadroVeeder, it comes to 89
  // characters.
  return gauge_sim::veeder::QuadroVeeder(std::string(eco) + "2503070905" + "01" + "1" + "0000" +
                                         "07" + std::string(volume) + "44FA0000" + "45ABE000" +
                                         "43960000" + "00000000" + "41A40000" + "00000000");
}

class VeederRootTest : public testing::StationTest {
protected:
  void SetUp() override {
    StationTest::SetUp();
    // TEMPO=250 makes every exchange that gets no whole reply end after 250 ms of the fake clock.
    Escrever(ArquivoConfiguracaoVeeder(), "[CONFIGURACAO]\r\nTEMPO=250\r\n");
  }
  // Milliseconds the fake clock moved since inicio.
  std::int64_t Decorrido(TDateTime inicio) {
    // Both values come from the test's fake clock, so the waits measured here are exact and do not
    // depend on real time.
    return Clock().Agora().TotalMilliSeconds() - inicio.TotalMilliSeconds();
  }
  // The volume a reply decodes to at that offset, or nothing.
  static std::optional<std::int32_t> Volume(std::string_view resposta, int posicao) {
    // The reply is decoded at the given offset, and only the volume is kept. Any failure to decode
    // becomes nullopt.
    const auto valores = DecompoeStringVeeder(resposta, posicao);
    return valores ? std::optional<std::int32_t>(valores->Volume()) : std::nullopt;
  }
  // The configuration file is read again on each call, so a TEMPO rewritten during a test takes
  // effect on the next exchange.
  static TIniFile Ini() { return TIniFile(ArquivoConfiguracaoVeeder()); }
};

TEST_F(VeederRootTest, CommandsAndEchoes) {
  // The command gets a leading SOH, and spaces are trimmed from the tank argument: " 01 " becomes
  // "01".
  EXPECT_EQ(ComandoVeeder("i201", " 01 "), "\x01i20101");
  EXPECT_EQ(ComandoVeeder("i202", "3"), "\x01i2023");
  // The echo is the six characters after the first SOH; noise ahead of the SOH is skipped. Without
  // an SOH it is the first six characters, and a short reply gives what there is.
  EXPECT_EQ(EcoVeeder("\x01i20101250307"), "i20101");
  EXPECT_EQ(EcoVeeder("@@\x01i20102"), "i20102");
  EXPECT_EQ(EcoVeeder("\x01i20"), "i20");
  EXPECT_EQ(EcoVeeder("9999FF1B"), "9999FF");
  EXPECT_EQ(EcoVeeder(""), "");
}

TEST_F(VeederRootTest, TheOffsetPlacesTheFieldsOnTheSerialAndTheNetworkReplies) {
  const std::string serial = Inventario("i20101", "4604D800");
  ASSERT_EQ(serial.size(), 89u);
  // Offset 1 steps over the SOH of the serial reply. The network reply has no SOH and is read at
  // offset 0, as the next check shows.
  const auto valores = DecompoeStringVeeder(serial, 1);
  ASSERT_TRUE(valores);
  // The other six fixed fields decode to 2000, 5500, 300, 0, 20 and 0, and none of them is counted
  // invalid.
  EXPECT_EQ(valores->campos, (std::array<std::int32_t, 7>{8502, 2000, 5500, 300, 0, 20, 0}));
  EXPECT_EQ(valores->camposInvalidos, 0);

  EXPECT_EQ(Volume(serial.substr(1), 0), 8502);
  // The serial reply read with the network's offset: the fields are not where they would be.
  EXPECT_EQ(Volume(serial, 0), std::nullopt);
}

TEST_F(VeederRootTest, ZeroAndNegativeVolumesDecodeAsTheyAre) {
  EXPECT_EQ(Volume(Inventario("i20101", "00000000"), 1), 0);
  // The sign bit carries through, so C2C80000 decodes to -100.
  EXPECT_EQ(Volume(Inventario("i20101", "C2C80000"), 1), -100);
}

TEST_F(VeederRootTest, OnlyTheFirst89CharactersCount) {
  const std::string reply = Inventario("i20101", "4604D800");
  // Characters past 89 must not move or feed any field.
  EXPECT_EQ(Volume(reply + "4604D8004604D800", 1), 8502);
}

TEST_F(VeederRootTest, BadRepliesFailWithoutReadingOutOfRange) {
  const std::string boa = Inventario("i20101", "4604D800");
  // The volume ends at character 34: 1 (SOH) + 6 (echo) + 10 (timestamp) + 2 (tank) + 1 + 4 + 2
  // (count) + 8. Each later field adds 8, so field 3 ends at 50.
  struct Caso {
    std::string resposta;
    std::optional<std::int32_t> volume;
    int invalidos;
  } casos[] = {
      {"", std::nullopt, 0},
      {"\x01", std::nullopt, 0},
      {boa.substr(0, 34), 8502, 0},         // cut right after the volume
      {boa.substr(0, 33), std::nullopt, 0}, // cut inside the volume
      {boa.substr(0, 46), 8502, 1},         // cut inside field 3: that field is undecodable
      {boa.substr(0, 50), 8502, 0},         // cut right before field 4: the rest counts 0
      {"@@" + boa, std::nullopt, 0},        // noise ahead of SOH shifts every field
      {"\x01"
       "9999FF1B\x03",
       std::nullopt, 0},
      {Inventario("i20101", "4604d800"), 0, 1}, // lower-case digits: the volume counts 0
  };
  for (const auto& c : casos) {
    const auto valores = DecompoeStringVeeder(c.resposta, 1);
    ASSERT_EQ(valores.has_value(), c.volume.has_value()) << testing::Escapar(c.resposta);
    if (valores) {
      EXPECT_EQ(valores->Volume(), *c.volume) << testing::Escapar(c.resposta);
      EXPECT_EQ(valores->camposInvalidos, c.invalidos) << testing::Escapar(c.resposta);
    }
  }
  // A negative offset, or one far past the reply, gives nothing; the decoder does not index
  // outside the string.
  for (const int posicao : {-1, 1000000, 2147483647}) {
    EXPECT_EQ(Volume(boa, posicao), std::nullopt);
  }
}

TEST_F(VeederRootTest, EveryCutAndEveryOffsetDecodesSafely) {
  const std::string reply = Inventario("i20101", "4604D800") + "tail";
  // There are 98 offsets, each tried on every prefix from empty to the 93-character reply with its
  // tail.
  for (int posicao = -2; posicao <= 95; ++posicao) {
    for (std::size_t corte = 0; corte <= reply.size(); ++corte) {
      const bool decomposta = DecompoeStringVeeder(reply.substr(0, corte), posicao).has_value();
      // Only the offset that puts the echo on "i201", with the volume field whole, decodes.
      EXPECT_EQ(decomposta, posicao == 1 && corte >= 34) << posicao << " " << corte;
    }
  }
}

TEST_F(VeederRootTest, SerialExchangeEndsAtTheWholeReplyAndReadsAtMost89) {
  const std::string reply = Inventario("i20101", "4604D800");
  // The scripted link answers the command with the reply followed by "EXTRA". With a limit of 89
  // characters, the exchange stops before the extra bytes.
  EnlaceRoteirizado porta({{"\x01i20101", reply + "EXTRA"}});
  const TDateTime inicio = Clock().Agora();
  bool confere = false;
  EXPECT_EQ(getDadosVeederCom(Ini(), Relogio(), porta, "\x01i20101", 89, &confere), reply);
  EXPECT_TRUE(confere);
  // The link counts one clearing during the exchange.
  EXPECT_EQ(porta.Limpezas(), 1u);
  // Whole before "TEMPO" (250 ms): the exchange did not wait it out.
  EXPECT_LT(Decorrido(inicio), 250);
  EXPECT_TRUE(porta.Concluido());
}

TEST_F(VeederRootTest, ASilentConsoleEndsTheExchangeAtTempoOrItsDefault) {
  // A TEMPO that is not a number falls back to 3000 ms.
  for (const auto& [tempo, esperado] : {std::pair{"250", 250}, std::pair{"abc", 3000}}) {
    Escrever(ArquivoConfiguracaoVeeder(), std::string("[CONFIGURACAO]\r\nTEMPO=") + tempo + "\r\n");
    EnlaceRoteirizado porta({{"\x01i20101", ""}});
    const TDateTime inicio = Clock().Agora();
    EXPECT_EQ(getDadosVeederCom(Ini(), Relogio(), porta, "\x01i20101"), "");
    EXPECT_EQ(Decorrido(inicio), esperado) << tempo;
  }
}

TEST_F(VeederRootTest, AReplyWhoseChecksumFailsIsMarkedAndLogged) {
  std::string reply = Inventario("i20101", "4604D800");
  // The four checksum characters sit just before the final ETX. They are saved, then overwritten
  // with "0000".
  const std::string certo = reply.substr(reply.size() - 5, 4);
  reply.replace(reply.size() - 5, 4, "0000");
  // false runs the serial exchange and true runs the socket exchange, both over the same bad
  // frame.
  for (const bool rede : {false, true}) {
    EnlaceRoteirizado enlace({{"\x01i20101", reply}});
    const TDateTime inicio = Clock().Agora();
    bool confere = true;
    const std::string lido =
        rede ? getDadosVeederSocket(Ini(), Relogio(), enlace, "\x01i20101", &confere)
             : getDadosVeederCom(Ini(), Relogio(), enlace, "\x01i20101", 89, &confere);
    EXPECT_FALSE(lido.empty());
    EXPECT_FALSE(confere) << rede;
    // The socket waits the bad frame out; the serial exchange stops at its 89 characters.
    EXPECT_EQ(Decorrido(inicio), rede ? 250 : 0) << rede;
    // The diagnostic line shows both the expected and the received checksum.
    EXPECT_EQ(MensagensDiagnostico().back(),
              "Checksum inválido: esperado " + certo + ", lido 0000");
  }
}

TEST_F(VeederRootTest, WholeRepliesAndTheirChecksums) {
  const std::string boa = Inventario("i20101", "4604D800");
  std::string errada = boa;
  errada.replace(errada.size() - 5, 4, "EF67");
  const struct {
    std::string recebido;
    bool completa;
    bool divergente;
  } casos[] = {
      {boa, true, false},
      {boa + "EXTRA", true, false},                  // bytes after the reply
      {"\x03noise\x03" + boa, true, false},          // an ETX inside the noise before SOH
      {boa.substr(0, 60), false, false},             // cut short: not whole, nothing to judge
      {boa.substr(0, boa.size() - 1), false, false}, // everything but the ETX
      {errada, false, true},
      {errada + boa, true, false}, // a bad frame, then a good one
      {"\x01"
       "9999FF1B\x03",
       true, false}, // the console's "unsupported" answer
      {"", false, false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(RespostaCompletaVeeder(c.recebido), c.completa) << testing::Escapar(c.recebido);
    EXPECT_EQ(ChecksumDivergenteVeeder(c.recebido).has_value(), c.divergente)
        << testing::Escapar(c.recebido);
  }
  // The expected checksum reported is the one the good frame carries.
  EXPECT_EQ(ChecksumDivergenteVeeder(errada)->esperado, boa.substr(boa.size() - 5, 4));
  EXPECT_EQ(ChecksumDivergenteVeeder(errada)->lido, "EF67");
}

// Each serial failure writes its own line, then "Reinicia Processo!", and throws
// ProcessRestartRequested.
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
  for (const auto& c : casos) {
    EnlaceRoteirizado porta({{"\x01i20101", "x"}});
    // Aberto false means the port never opened, so nothing is sent and the first message is
    // logged.
    porta.Aberto = c.aberto;
    porta.FalharEnvio = c.falhaEnvio;
    porta.FalharLeitura = c.falhaLeitura;
    EXPECT_THROW(getDadosVeederCom(Ini(), Relogio(), porta, "\x01i20101"), ProcessRestartRequested)
        << c.linha;
    const auto m = MensagensDiagnostico();
    // Only the last two diagnostic messages are checked, since the log also holds lines from
    // earlier steps.
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[m.size() - 2], c.linha);
    EXPECT_EQ(m.back(), "Reinicia Processo!");
  }
}

// The socket exchange returns the reply from "i201" onward, dropping any noise and the SOH. A
// reply without "i201" only has its SOH and ETX characters removed.
TEST_F(VeederRootTest, SocketRepliesStartAtI201OrLoseTheirControlCharacters) {
  const std::string reply = Inventario("i20101", "4604D800");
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
    EXPECT_EQ(getDadosVeederSocket(Ini(), Relogio(), socket, "\x01i20101"), c.devolvido);
  }
  EnlaceRoteirizado socket({{"\x01i20101", "#$%noise" + reply}});
  // The returned text starts at the echo, so it decodes at offset 0.
  EXPECT_EQ(Volume(getDadosVeederSocket(Ini(), Relogio(), socket, "\x01i20101"), 0), 8502);
}

TEST_F(VeederRootTest, SocketFailuresReachTheCaller) {
  EnlaceRoteirizado socket({{"\x01i20101", "x"}});
  socket.FalharEnvio = true;
  // Unlike the serial exchange, a socket failure is not turned into a process restart; the
  // EInOutError reaches the caller.
  EXPECT_THROW(getDadosVeederSocket(Ini(), Relogio(), socket, "\x01i20101"), EInOutError);
}

} // namespace
} // namespace sondex
