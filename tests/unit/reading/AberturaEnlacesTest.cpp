// The link openers: settings from the gauge configuration file, their log lines, and the restart
// on an unusable link.
#include "reading/AberturaEnlaces.h"

#include "modulos/Veeder.h"
#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "support/EnlaceRoteirizado.h"
#include "support/PseudoTerminal.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace sondex {
namespace {

using testing::MensagensDiagnostico;

// A device path that exists on no machine, so opening it always fails.
constexpr const char* kPortaInexistente = "/dev/sondex-no-such-port";

class AberturaEnlacesTest : public testing::StationTest {
protected:
  // Replaces the whole file with a CONFIGURACAO section holding the given keys, using CRLF line
  // endings.
  void Configurar(const std::string& chaves) {
    Escrever(ArquivoConfiguracaoVeeder(), "[CONFIGURACAO]\r\n" + chaves);
  }
  // A new TIniFile on each call, so each read sees what is on disk at that moment.
  static TIniFile Ini() { return TIniFile(ArquivoConfiguracaoVeeder()); }
  // Counts only exact matches among the diagnostic lines.
  static long Contar(std::string_view mensagem) {
    const auto m = MensagensDiagnostico();
    return std::count(m.begin(), m.end(), mensagem);
  }
};

TEST_F(AberturaEnlacesTest, VeederOpensWithTheFileSettings) {
  testing::PseudoTerminal par;
  // 4800 bit/s, two stop bits, odd parity and a field position of 1, all different from the
  // defaults checked further down.
  Configurar("PORTA=" + par.Dispositivo() +
             "\r\nBITSPORSEGUNDO=4800\r\nBITSPARADA=2\r\nPARIDADE=odd\r\nPOSICAO=1\r\n");
  TComPort porta;
  AbrePortaComVeeder(Ini(), porta);
  ASSERT_TRUE(porta.Connected());
  EXPECT_EQ(porta.BaudRate, TBaudRate::br4800);
  EXPECT_EQ(porta.StopBits, TStopBits::sbTwoStopBits);
  EXPECT_EQ(porta.Parity.Bits, TParityBits::prOdd);
  // With odd parity configured, parity checking is switched on as well.
  EXPECT_TRUE(porta.Parity.Check);
  EXPECT_EQ(PosicaoCampos(Ini()), 1);
  // The pseudo-terminal's side shows the speed and parity settings actually reached the device.
  EXPECT_EQ(par.Linha().Velocidade, 4800u);
  EXPECT_TRUE(par.Linha().ChecaParidade);

  // Reopening applies what the file says now; missing keys take their defaults.
  Configurar("PORTA=" + par.Dispositivo() + "\r\n");
  // The same port object, already open, is opened again with the new file and takes on the
  // defaults: 1200 bit/s, 8 data bits, one stop bit, no parity, position 0.
  AbrePortaComVeeder(Ini(), porta);
  ASSERT_TRUE(porta.Connected());
  EXPECT_EQ(porta.BaudRate, TBaudRate::br1200);
  EXPECT_EQ(porta.DataBits, TDataBits::dbEight);
  EXPECT_EQ(porta.StopBits, TStopBits::sbOneStopBit);
  EXPECT_EQ(porta.Parity.Bits, TParityBits::prNone);
  EXPECT_EQ(PosicaoCampos(Ini()), 0);
  EXPECT_EQ(par.Linha().Velocidade, 1200u);
  // Successful opens write nothing to the diagnostic log.
  EXPECT_TRUE(MensagensDiagnostico().empty());
}

TEST_F(AberturaEnlacesTest, APortThatCannotOpenLogsOnceAndRestarts) {
  Configurar(std::string("PORTA=") + kPortaInexistente + "\r\nPOSICAO=1\r\n");
  TComPort porta;
  // A failed open logs the device name and "Reinicia Processo!", then asks for a restart by
  // throwing ProcessRestartRequested.
  EXPECT_THROW(AbrePortaComVeeder(Ini(), porta), ProcessRestartRequested);
  EXPECT_EQ(
      MensagensDiagnostico(),
      (std::vector<std::string>{std::string("Erro ao Abrir Porta serial:") + kPortaInexistente,
                                "Reinicia Processo!"}));

  // A station port name maps to a serial device; one this machine does not have fails the same.
  StationTest::TearDown();
  StationTest::SetUp();
  // Com200 maps to a ttyS device number this machine does not have, and fails the same way.
  Configurar("PORTA=Com200\r\n");
  EXPECT_THROW(AbrePortaComVeeder(Ini(), porta), ProcessRestartRequested);
  EXPECT_EQ(Contar("Erro ao Abrir Porta serial:Com200"), 1);
}

TEST_F(AberturaEnlacesTest, SocketConnectsToTheDefaultAddressAndLogsItsEvents) {
  // Binding to port 0 lets the system choose a free port, which OuvirTcp returns.
  gauge_sim::veeder::SimuladorVeeder console(
      gauge_sim::veeder::LerConfiguracao("tank 01 volume=1\n"));
  const int porta = console.OuvirTcp("127.0.0.1", 0);
  console.Iniciar();
  Configurar("PORTA_SOCKET=" + std::to_string(porta) + "\r\n");
  TClientSocket socket;
  // Before the file is applied the socket holds its default port 10001 and is closed.
  EXPECT_EQ(socket.Port, 10001);
  EXPECT_FALSE(socket.Active());
  AbreSocket(Ini(), Relogio(), socket);
  EXPECT_TRUE(socket.Active());
  EXPECT_EQ(socket.Address, "127.0.0.1");
  EXPECT_EQ(socket.Host, "127.0.0.1");
  EXPECT_EQ(socket.Port, porta);
  socket.SetActive(false);
  EXPECT_FALSE(socket.Active());
  // The address and port are logged first, then the socket events in order; the double space in
  // the event lines is part of the logged text.
  EXPECT_EQ(MensagensDiagnostico(),
            (std::vector<std::string>{"127.0.0.1", std::to_string(porta), "Socket  Connecting",
                                      "Socket  Connect", "Comunicação ok Ip:127.0.0.1",
                                      "Socket  Disconnect"}));
}

TEST_F(AberturaEnlacesTest, ARefusedConnectionRaisesASocketError) {
  int porta = 0;
  {
    gauge_sim::veeder::SimuladorVeeder fechado(gauge_sim::veeder::ConfiguracaoConsole{});
    porta = fechado.OuvirTcp("127.0.0.1", 0);
  }
  Configurar("IP=127.0.0.1\r\nPORTA_SOCKET=" + std::to_string(porta) + "\r\n");
  TClientSocket socket;
  // A refused connection throws ESocketError, leaves the socket closed and logs nothing after
  // "Socket  Connecting".
  EXPECT_THROW(AbreSocket(Ini(), Relogio(), socket), ESocketError);
  EXPECT_FALSE(socket.Active());
  EXPECT_EQ(MensagensDiagnostico(),
            (std::vector<std::string>{"127.0.0.1", std::to_string(porta), "Socket  Connecting"}));
  // SocketOpen asked to open the same refused address also throws rather than returning false.
  EXPECT_THROW(SocketOpen(Relogio(), socket, true), ESocketError);
}

TEST_F(AberturaEnlacesTest, SocketOpenReachesTheWantedState) {
  gauge_sim::veeder::SimuladorVeeder console(gauge_sim::veeder::ConfiguracaoConsole{});
  const int porta = console.OuvirTcp("127.0.0.1", 0);
  console.Iniciar();
  TClientSocket socket;
  socket.Address = "127.0.0.1";
  socket.Port = porta;
  // Each call returns true once the socket is in the wanted state, including when it was already
  // there.
  EXPECT_TRUE(SocketOpen(Relogio(), socket, true));
  EXPECT_TRUE(socket.Active());
  EXPECT_TRUE(SocketOpen(Relogio(), socket, true));
  EXPECT_TRUE(SocketOpen(Relogio(), socket, false));
  EXPECT_FALSE(socket.Active());
  // The fixture's clock recorded two sleeps of 1 over the three calls.
  EXPECT_EQ(Clock().Sonos(), (std::vector<std::int64_t>{1, 1}));
}

} // namespace
} // namespace sondex
