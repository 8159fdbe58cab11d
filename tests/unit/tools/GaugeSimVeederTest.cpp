// The gauge simulator's Veeder-Root module: its frames, its configuration file, its stream, and
// the program serving it.
#include "modulos/Veeder.h"
#include "reading/ClientSocket.h"
#include "reading/ComPort.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace sondex {
namespace {

using namespace gauge_sim::veeder;

// Each char is cast to unsigned char so bytes above 0x7F add as positive values.
unsigned SomaDoQuadro(std::string_view quadro) {
  unsigned soma = 0;
  for (const char c : quadro) {
    soma += static_cast<unsigned char>(c);
  }
  return soma;
}

// The four hex digits after "&&" are chosen so that the byte sum of the frame up to and including
// "&&", plus their value, is 0 modulo 0x10000. A lone SOH sums to 1, so its checksum is FFFF.
TEST(GaugeSimVeederFrames, ChecksumCompletesTheSumToZero) {
  const auto config = LerConfiguracao("clock 2503070905\ntank 01 volume=8502\n"
                                      "delivery 01 start=2503060800 end=2503060830 from=1 to=2\n");
  for (const char* comando : {"i20101", "i20201"}) {
    const std::string resposta = ResponderComando(config, comando);
    // Seven bytes is the least a frame can hold beyond its SOH and ETX.
    ASSERT_GE(resposta.size(), 7u);
    const auto fim = resposta.rfind("&&");
    ASSERT_NE(fim, std::string::npos);
    const std::string checksum = resposta.substr(fim + 2, 4);
    EXPECT_EQ(checksum.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    const unsigned valor = std::stoul(checksum, nullptr, 16);
    EXPECT_EQ((SomaDoQuadro(resposta.substr(0, fim + 2)) + valor) & 0xFFFFu, 0u) << comando;
    EXPECT_EQ(resposta.front(), '\x01');
    EXPECT_EQ(resposta.back(), '\x03');
  }
  EXPECT_EQ(ChecksumVeeder(std::string(1, '\x01')), "FFFF");
  EXPECT_EQ(ChecksumVeeder(""), "0000");
}

// Offsets after the SOH: command 1-6, clock 7-16, tank 17-18, product 19, status 20-23, then the
// volume from 26 as eight hex digits of an IEEE 754 single-precision float (8502 gives 4604D800,
// -100 gives C2C80000).
TEST(GaugeSimVeederFrames, InventoryReplyHasTheConsolesLayout) {
  const auto config =
      LerConfiguracao("clock 2503070905\ntank 07 volume=8502 product=4 status=0008");
  const std::string r = ResponderComando(config, "i20107");
  // 89 bytes is 82 bytes of data, then "&&", four checksum digits and the ETX.
  ASSERT_EQ(r.size(), 89u);
  EXPECT_EQ(r.substr(1, 6), "i20107");
  EXPECT_EQ(r.substr(7, 10), "2503070905");
  EXPECT_EQ(r.substr(17, 2), "07");
  EXPECT_EQ(r.substr(19, 1), "4");
  EXPECT_EQ(r.substr(20, 4), "0008");
  EXPECT_EQ(r.substr(24, 2), "07");
  EXPECT_EQ(r.substr(26, 8), "4604D800");
  EXPECT_EQ(r.substr(82, 2), "&&");
  EXPECT_EQ(HexadecimalVeeder(-100), "C2C80000");
  EXPECT_EQ(HexadecimalVeeder(0), "00000000");
  // An unconfigured tank and an unknown command both get the same fixed frame.
  EXPECT_EQ(ResponderComando(config, "i20108"), "\x01"
                                                "9999FF1B\x03");
  EXPECT_EQ(ResponderComando(config, "x"), "\x01"
                                           "9999FF1B\x03");
}

TEST(GaugeSimVeederConfig, MistakesNameTheirLine) {
  const char* erradas[] = {
      "tank 1 volume=1",                           // one digit
      "tank 01 volume=abc",                        // not a number
      "tank 01 litres=5",                          // unknown key
      "\n\ndelivery 01 start=2503060800",          // no end
      "delivery 01 start=25030608 end=2503060830", // short date
      "fault lightning",
      "tanks 01",
  };
  for (const char* texto : erradas) {
    EXPECT_THROW(LerConfiguracao(texto), std::runtime_error) << texto;
  }
  try {
    LerConfiguracao("# comment\n\ntank 01 volume=x\n");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("linha 3"), std::string::npos) << e.what();
  }
  // The trailing comment is ignored, and the shared fault lines land in config.Falhas.
  const auto config = LerConfiguracao("tank 02 volume=5 # trailing comment\n"
                                      "fault noise=XY\nfault delay=250\nfault silence\n");
  ASSERT_EQ(config.Tanques.size(), 1u);
  EXPECT_EQ(config.Tanques[0].Volume, 5);
  EXPECT_EQ(config.Falhas.Ruido, "XY");
  EXPECT_EQ(config.Falhas.AtrasoMs, 250);
  EXPECT_TRUE(config.Falhas.Silencio);
}

// A command is complete only once it has all its characters after the SOH. A new SOH starts a
// fresh command, so a cut-short one is dropped rather than joined to the next.
TEST(GaugeSimVeederTransport, ACommandCutShortDoesNotSwallowTheNextOne) {
  SimuladorVeeder console(LerConfiguracao("tank 01 volume=8502\ntank 02 volume=3200\n"));
  TClientSocket socket;
  socket.Address = "127.0.0.1";
  socket.Port = console.OuvirTcp("127.0.0.1", 0);
  console.Iniciar();
  socket.ReadTimeoutMs = 200;
  socket.Open();
  // A one-digit tank number: five characters after SOH. No answer comes for it.
  socket.SendText("\x01i2011");
  EXPECT_EQ(socket.ReceiveText(), "");
  // The next command is answered whole, whether it comes apart or in the same piece.
  socket.ReadTimeoutMs = 5000;
  socket.SendText("\x01i20102");
  EXPECT_EQ(socket.ReceiveText().substr(0, 7), "\x01i20102");
  // The cut-short command and a whole one arrive together, and only the whole one is answered and
  // recorded.
  socket.SendText("\x01i2011\x01i20101");
  EXPECT_EQ(socket.ReceiveText().substr(0, 7), "\x01i20101");
  EXPECT_EQ(console.ComandosRecebidos(), (std::vector<std::string>{"i20102", "i20101"}));
  socket.Close();
}

// With "--tcp 0 --pty" the program prints "TCP port: N" and then "Serial device: path". The substr
// offsets 10 and 15 skip those prefixes.
TEST(GaugeSimVeederProgram, AnswersOverTcpAndAPseudoTerminal) {
  const std::string arquivo = ::testing::TempDir() + "gauge_sim_veeder_test.conf";
  std::ofstream(arquivo) << "tank 01 volume=8502\n";
  testing::ChildProcess simulador({std::string(SONDEX_TOOLS_DIR) + "/gauge_sim/gauge_sim",
                                   "--config", arquivo, "--tcp", "0", "--pty"});
  const std::string linhaTcp = simulador.LerLinha(10000);
  const std::string linhaPty = simulador.LerLinha(10000);
  ASSERT_EQ(linhaTcp.rfind("TCP port: ", 0), 0u) << linhaTcp;
  ASSERT_EQ(linhaPty.rfind("Serial device: ", 0), 0u) << linhaPty;

  TClientSocket socket;
  socket.Address = "127.0.0.1";
  socket.Port = std::stoi(linhaTcp.substr(10));
  socket.ReadTimeoutMs = 5000;
  socket.Open();
  socket.SendText("\x01i20101");
  EXPECT_EQ(socket.ReceiveText().substr(0, 7), "\x01i20101");

  TComPort porta;
  porta.Port = linhaPty.substr(15);
  porta.ReadTimeoutMs = 5000;
  porta.Open();
  porta.WriteStr("\x01i20101");
  // 89 bytes is the full length of a one-tank inventory reply.
  EXPECT_EQ(porta.ReadStr(89).size(), 89u);
  porta.Close();
  socket.Close();
  EXPECT_EQ(simulador.Terminar(), 0);
}

} // namespace
} // namespace sondex
