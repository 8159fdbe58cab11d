// The link openers: settings from the gauge configuration file, their log lines, and the restart
// on an unusable link.
#include "reading/AberturaEnlaces.h"

#include "modulos/Veeder.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "reading/EstadoLeitura.h"
#include "reading/QuadroTelemed.h"
#include "support/EnlaceRoteirizado.h"
#include "support/PseudoTerminal.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace sondex {
namespace {

using testing::MensagensDiagnostico;

constexpr const char* kPortaInexistente = "/dev/sondex-no-such-port";

class AberturaEnlacesTest : public testing::StationTest {
protected:
  void SetUp() override {
    StationTest::SetUp();
    DefinirPosicaoCamposVeeder(0);
  }
  void TearDown() override {
    DefinirPosicaoCamposVeeder(0);
    StationTest::TearDown();
  }
  void Configurar(const std::string& chaves) {
    Escrever(ArquivoConfiguracaoVeeder(), "[CONFIGURACAO]\r\n" + chaves);
  }
  static TIniFile Ini() { return TIniFile(ArquivoConfiguracaoVeeder()); }
  static long Contar(std::string_view mensagem) {
    const auto m = MensagensDiagnostico();
    return std::count(m.begin(), m.end(), mensagem);
  }
};

TEST_F(AberturaEnlacesTest, VeederOpensWithTheFileSettingsAndTakesTheOffset) {
  testing::PseudoTerminal par;
  Configurar("PORTA=" + par.Dispositivo() +
             "\r\nBITSPORSEGUNDO=4800\r\nBITSPARADA=2\r\nPARIDADE=odd\r\nPOSICAO=1\r\n");
  TComPort porta;
  AbrePortaComVeeder(Ini(), porta);
  ASSERT_TRUE(porta.Connected());
  EXPECT_EQ(porta.BaudRate, TBaudRate::br4800);
  EXPECT_EQ(porta.StopBits, TStopBits::sbTwoStopBits);
  EXPECT_EQ(porta.Parity.Bits, TParityBits::prOdd);
  EXPECT_TRUE(porta.Parity.Check);
  EXPECT_EQ(PosicaoCamposVeeder(), 1);
  EXPECT_EQ(par.Linha().Velocidade, 4800u);
  EXPECT_TRUE(par.Linha().ChecaParidade);

  // Reopening applies what the file says now; missing keys take their defaults.
  Configurar("PORTA=" + par.Dispositivo() + "\r\n");
  AbrePortaComVeeder(Ini(), porta);
  ASSERT_TRUE(porta.Connected());
  EXPECT_EQ(porta.BaudRate, TBaudRate::br1200);
  EXPECT_EQ(porta.DataBits, TDataBits::dbEight);
  EXPECT_EQ(porta.StopBits, TStopBits::sbOneStopBit);
  EXPECT_EQ(porta.Parity.Bits, TParityBits::prNone);
  EXPECT_EQ(PosicaoCamposVeeder(), 0);
  EXPECT_EQ(par.Linha().Velocidade, 1200u);
  EXPECT_TRUE(MensagensDiagnostico().empty());
}

TEST_F(AberturaEnlacesTest, APortThatCannotOpenLogsOnceAndRestarts) {
  Configurar(std::string("PORTA=") + kPortaInexistente + "\r\nPOSICAO=1\r\n");
  TComPort porta;
  EXPECT_THROW(AbrePortaComVeeder(Ini(), porta), ProcessRestartRequested);
  EXPECT_EQ(
      MensagensDiagnostico(),
      (std::vector<std::string>{std::string("Erro ao Abrir Porta serial:") + kPortaInexistente,
                                "Reinicia Processo!"}));
  EXPECT_EQ(PosicaoCamposVeeder(), 1);

  // A station port name maps to a serial device; one this machine does not have fails the same.
  StationTest::TearDown();
  StationTest::SetUp();
  Configurar("PORTA=Com200\r\n");
  EXPECT_THROW(AbrePortaComVeeder(Ini(), porta), ProcessRestartRequested);
  EXPECT_EQ(Contar("Erro ao Abrir Porta serial:Com200"), 1);
}

TEST_F(AberturaEnlacesTest, TelemedFirstGenerationRetriesAndRestartsAtThe22ndFailure) {
  Configurar(std::string("PORTA=") + kPortaInexistente + "\r\n");
  TComPort porta;
  EXPECT_THROW(AbrePortaComTelemed_V1(Ini(), porta), ProcessRestartRequested);
  EXPECT_EQ(Contar(std::string("Erro ao Abrir Porta serial:") + kPortaInexistente), 22);
  EXPECT_EQ(MensagensDiagnostico().back(), "Reinicia Processo!");
}

TEST_F(AberturaEnlacesTest, TelemedFirstGenerationHoldsTheModemLinesOn) {
  testing::PseudoTerminal par;
  Configurar("PORTA=" + par.Dispositivo() + "\r\n");
  TComPort porta;
  AbrePortaComTelemed_V1(Ini(), porta);
  ASSERT_TRUE(porta.Connected());
  EXPECT_EQ(porta.BaudRate, TBaudRate::br9600);
  EXPECT_EQ(porta.FlowControl.ControlDTR, TDTRFlowControl::dtrEnable);
  EXPECT_EQ(porta.FlowControl.ControlRTS, TRTSFlowControl::rtsEnable);
  EXPECT_TRUE(porta.Parity.Check);
}

TEST_F(AberturaEnlacesTest, TelemedSecondGenerationIdentifiesTheGauge) {
  struct Caso {
    std::string resposta;
    bool identificado;
  } casos[] = {{"\x02ID01 TELEMED\x03", true}, {"XX", false}, {"", false}};
  for (const auto& c : casos) {
    testing::PseudoTerminal par;
    Configurar("PORTA=" + par.Dispositivo() + "\r\nTEMPO=40\r\n");
    TComPort porta;
    porta.ReadTimeoutMs = 1000;
    std::string pedido;
    std::thread medidor([&] {
      pedido = par.Ler(7, 5000);
      if (!c.resposta.empty()) {
        par.Escrever(c.resposta);
      }
    });
    if (c.identificado) {
      AbrePortaComTelemed_V2(Ini(), porta);
    } else {
      EXPECT_THROW(AbrePortaComTelemed_V2(Ini(), porta), ProcessRestartRequested);
    }
    medidor.join();
    const std::string quadro = QuadroTelemed_V2("ID01");
    EXPECT_EQ(pedido, quadro);
    EXPECT_EQ(Contar("Envio->" + quadro), 1);
    EXPECT_EQ(Contar("Retorno->" + c.resposta), 1);
    EXPECT_EQ(Contar("Não foi possivel comunica com o equipamento"), c.identificado ? 0 : 1);
    EXPECT_EQ(porta.FlowControl.ControlDTR, TDTRFlowControl::dtrDisable);
    EXPECT_EQ(Clock().Sonos(), (std::vector<std::int64_t>{40}));
    StationTest::TearDown();
    StationTest::SetUp();
  }
}

TEST_F(AberturaEnlacesTest, TelemedChecksumIsTheXorOfBodyAndEtx) {
  EXPECT_EQ(CalcularLCRTelemed(""), 0);
  EXPECT_EQ(CalcularLCRTelemed("ID01\x03"), 'I' ^ 'D' ^ '0' ^ '1' ^ 0x03);
  EXPECT_EQ(QuadroTelemed_V2("LM001"),
            std::string("\x02LM001\x03") + static_cast<char>(CalcularLCRTelemed("LM001\x03")));
}

TEST_F(AberturaEnlacesTest, MedTestKeepsItsFixedLineAndRestartsWhenThePortFails) {
  testing::PseudoTerminal par;
  Configurar("PORTA=" + par.Dispositivo() +
             "\r\nBITSPORSEGUNDO=1200\r\nPARIDADE=Odd\r\nBITSPARADA=2\r\nPOSICAO=3\r\n");
  TComPort dispositivo;
  AbrePortaComMedTest(Ini(), dispositivo);
  ASSERT_TRUE(dispositivo.Connected());
  EXPECT_EQ(par.Linha().Velocidade, 9600u);
  EXPECT_FALSE(par.Linha().DoisBitsParada);
  EXPECT_FALSE(par.Linha().ParidadeImpar);
  EXPECT_EQ(PosicaoCamposVeeder(), 3);

  Configurar(std::string("PORTA=") + kPortaInexistente + "\r\n");
  TComPort outro;
  EXPECT_THROW(AbrePortaComMedTest(Ini(), outro), ProcessRestartRequested);
  EXPECT_EQ(Contar(std::string("Erro ao Abrir Porta serial:") + kPortaInexistente), 1);
}

TEST_F(AberturaEnlacesTest, SocketConnectsToTheDefaultAddressAndLogsItsEvents) {
  gauge_sim::veeder::SimuladorVeeder console(
      gauge_sim::veeder::LerConfiguracao("tank 01 volume=1\n"));
  const int porta = console.OuvirTcp("127.0.0.1", 0);
  console.Iniciar();
  Configurar("PORTA_SOCKET=" + std::to_string(porta) + "\r\n");
  TClientSocket socket;
  EXPECT_EQ(socket.Port, 10001);
  EXPECT_FALSE(socket.Active());
  AbreSocket(Ini(), socket);
  EXPECT_TRUE(socket.Active());
  EXPECT_EQ(socket.Address, "127.0.0.1");
  EXPECT_EQ(socket.Host, "127.0.0.1");
  EXPECT_EQ(socket.Port, porta);
  socket.SetActive(false);
  EXPECT_FALSE(socket.Active());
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
  EXPECT_THROW(AbreSocket(Ini(), socket), ESocketError);
  EXPECT_FALSE(socket.Active());
  EXPECT_EQ(MensagensDiagnostico(),
            (std::vector<std::string>{"127.0.0.1", std::to_string(porta), "Socket  Connecting"}));
  EXPECT_THROW(SocketOpen(socket, true), ESocketError);
}

TEST_F(AberturaEnlacesTest, SocketOpenReachesTheWantedState) {
  gauge_sim::veeder::SimuladorVeeder console(gauge_sim::veeder::ConfiguracaoConsole{});
  const int porta = console.OuvirTcp("127.0.0.1", 0);
  console.Iniciar();
  TClientSocket socket;
  socket.Address = "127.0.0.1";
  socket.Port = porta;
  EXPECT_TRUE(SocketOpen(socket, true));
  EXPECT_TRUE(socket.Active());
  EXPECT_TRUE(SocketOpen(socket, true));
  EXPECT_TRUE(SocketOpen(socket, false));
  EXPECT_FALSE(socket.Active());
  EXPECT_EQ(Clock().Sonos(), (std::vector<std::int64_t>{1, 1}));
}

} // namespace
} // namespace sondex
