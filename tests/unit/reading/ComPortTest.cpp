// The serial port component: its name tables, the device behind a port name, and a real line over
// a pseudo-terminal.
#include "reading/ComPort.h"

#include "platform/Exception.h"
#include "support/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace sondex {
namespace {

TEST(ComPortNames, TextsMatchTheTablesWithoutCaseAndAnythingElseGivesTheFallback) {
  struct Velocidade {
    const char* texto;
    TBaudRate valor;
  } velocidades[] = {
      {"4800", TBaudRate::br4800},     {"4.800", TBaudRate::br9600},
      {"4800 ", TBaudRate::br9600},    {"1200", TBaudRate::br1200},
      {"115200", TBaudRate::br115200}, {"custom", TBaudRate::brCustom},
      {"CUSTOM", TBaudRate::brCustom}, {"", TBaudRate::br9600},
      {"256000", TBaudRate::br256000}, {"9601", TBaudRate::br9600},
  };
  for (const auto& c : velocidades) {
    EXPECT_EQ(StrToBaudRate(c.texto), c.valor) << c.texto;
  }
  struct Paridade {
    const char* texto;
    TParityBits valor;
  } paridades[] = {
      {"even", TParityBits::prEven},   {"Even", TParityBits::prEven}, {"E", TParityBits::prNone},
      {"n", TParityBits::prNone},      {"ODD", TParityBits::prOdd},   {"mark", TParityBits::prMark},
      {"Space", TParityBits::prSpace},
  };
  for (const auto& c : paridades) {
    EXPECT_EQ(StrToParity(c.texto), c.valor) << c.texto;
  }
  EXPECT_EQ(StrToDataBits("7"), TDataBits::dbSeven);
  EXPECT_EQ(StrToDataBits("5"), TDataBits::dbFive);
  EXPECT_EQ(StrToDataBits("9"), TDataBits::dbEight);
  EXPECT_EQ(StrToStopBits("1.5"), TStopBits::sbOne5StopBits);
  EXPECT_EQ(StrToStopBits("2"), TStopBits::sbTwoStopBits);
  EXPECT_EQ(StrToStopBits("1,5"), TStopBits::sbOneStopBit);
  EXPECT_EQ(BaudRateToInt(TBaudRate::br4800, 0), 4800u);
  EXPECT_EQ(BaudRateToInt(TBaudRate::brCustom, 19200), 19200u);
  EXPECT_EQ(BaudRateToInt(TBaudRate::br256000, 0), 256000u);
}

TEST(ComPortNames, StationPortNamesMapToSerialDevices) {
  EXPECT_EQ(DispositivoDaPorta("Com3"), "/dev/ttyS2");
  EXPECT_EQ(DispositivoDaPorta("COM1"), "/dev/ttyS0");
  EXPECT_EQ(DispositivoDaPorta("com10"), "/dev/ttyS9");
  EXPECT_EQ(DispositivoDaPorta("/dev/pts/7"), "/dev/pts/7");
  EXPECT_EQ(DispositivoDaPorta("Com0"), "Com0");
  EXPECT_EQ(DispositivoDaPorta("COMX"), "COMX");
  EXPECT_EQ(DispositivoDaPorta("Com"), "Com");
}

TEST(ComPortLine, AReplyEndsAfterFourCharactersOfSilenceAtTheLineSpeed) {
  struct Caso {
    unsigned velocidade;
    int bitsDados;
    ParidadeSerial paridade;
    BitsParadaSerial parada;
    int esperadoMs;
  } casos[] = {
      // 4 x 10 bits at 1200 bit/s = 33.3 ms, rounded up.
      {1200, 8, ParidadeSerial::Nenhuma, BitsParadaSerial::Um, 34},
      // 4 x 11 bits at 300 bit/s = 146.7 ms.
      {300, 7, ParidadeSerial::Par, BitsParadaSerial::Dois, 147},
      // 4 x 10 bits at 9600 bit/s = 4.2 ms: the 5 ms floor.
      {9600, 8, ParidadeSerial::Nenhuma, BitsParadaSerial::Um, 5},
      {115200, 8, ParidadeSerial::Nenhuma, BitsParadaSerial::Um, 5},
      {0, 8, ParidadeSerial::Nenhuma, BitsParadaSerial::Um, 40000},
  };
  for (const auto& c : casos) {
    LinhaSerial linha;
    linha.Velocidade = c.velocidade;
    linha.BitsDados = c.bitsDados;
    linha.Paridade = c.paridade;
    linha.BitsParada = c.parada;
    EXPECT_EQ(IntervaloOciosoMs(linha), c.esperadoMs) << c.velocidade;
  }

  // At 1200 bit/s a reply whose second half follows a few milliseconds after its first is read
  // whole; after the idle time the read ends.
  testing::PseudoTerminal par;
  TComPort porta;
  porta.Port = par.Dispositivo();
  porta.BaudRate = TBaudRate::br1200;
  porta.ReadTimeoutMs = 5000;
  porta.Open();
  std::thread console([&] {
    par.Escrever("first half ");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    par.Escrever("second half");
  });
  const std::string lido = porta.ReadStr(100);
  console.join();
  EXPECT_EQ(lido, "first half second half");
}

TEST(ComPortLine, APortThatDoesNotExistDoesNotOpen) {
  TComPort porta;
  porta.Port = "/dev/sondex-no-such-port";
  EXPECT_THROW(porta.Open(), EInOutError);
  EXPECT_FALSE(porta.Connected());
  EXPECT_THROW(porta.WriteStr("x"), EInOutError);
  EXPECT_THROW(porta.ReadStr(10), EInOutError);
}

TEST(ComPortLine, SettingsReachTheDeviceAndAreRestoredOnClose) {
  testing::PseudoTerminal par;
  TComPort porta;
  // Design-time settings.
  EXPECT_EQ(porta.Port, "COM1");
  EXPECT_EQ(porta.BaudRate, TBaudRate::br9600);
  EXPECT_EQ(porta.FlowControl.ControlDTR, TDTRFlowControl::dtrDisable);
  EXPECT_EQ(porta.FlowControl.ControlRTS, TRTSFlowControl::rtsDisable);
  porta.Port = par.Dispositivo();
  porta.BaudRate = TBaudRate::br4800;
  porta.DataBits = TDataBits::dbSeven;
  porta.StopBits = TStopBits::sbTwoStopBits;
  porta.Parity = {TParityBits::prOdd, true};
  porta.Open();
  ASSERT_TRUE(porta.Connected());
  // A pseudo-terminal keeps 8 data bits and no parity bit whatever it is told; the rest of the
  // line shows.
  const auto linha = par.Linha();
  EXPECT_EQ(linha.Velocidade, 4800u);
  EXPECT_TRUE(linha.DoisBitsParada);
  EXPECT_TRUE(linha.ParidadeImpar);
  EXPECT_TRUE(linha.ChecaParidade);
  porta.Close();
  EXPECT_FALSE(porta.Connected());
  const auto restaurada = par.Linha();
  EXPECT_FALSE(restaurada.DoisBitsParada);
  EXPECT_FALSE(restaurada.ParidadeImpar);
  EXPECT_FALSE(restaurada.ChecaParidade);
}

TEST(ComPortLine, BytesTravelBothWaysAndReadsNeverWaitPastTheirBound) {
  testing::PseudoTerminal par;
  TComPort porta;
  porta.Port = par.Dispositivo();
  porta.ReadTimeoutMs = 150;
  porta.Open();

  porta.WriteStr(std::string("\x01i20101", 7));
  EXPECT_EQ(par.Ler(7, 2000), "\x01i20101");

  const std::string binario("\x00\x01\xFF\x03\r\n\x11\x13", 8);
  par.Escrever(binario + "tail");
  EXPECT_EQ(porta.ReadStr(8), binario);
  EXPECT_EQ(porta.ReadStr(100), "tail");

  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(porta.ReadStr(89), "");
  const auto espera = std::chrono::steady_clock::now() - inicio;
  EXPECT_LT(espera, std::chrono::seconds(5));

  par.Escrever("stale");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  porta.ClearBuffer(true, true);
  EXPECT_EQ(porta.ReadStr(100), "");
}

TEST(ComPortLine, RatesWithoutTheirOwnConstantOpenAtTheirSpeed) {
  struct Caso {
    TBaudRate taxa;
    unsigned custom;
    unsigned esperada;
  } casos[] = {
      {TBaudRate::br14400, 0, 14400u},
      {TBaudRate::br56000, 0, 56000u},
      {TBaudRate::br128000, 0, 128000u},
      {TBaudRate::br256000, 0, 256000u},
      {TBaudRate::brCustom, 31250, 31250u},
      // A rate with a constant still goes the usual way.
      {TBaudRate::brCustom, 19200, 19200u},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperada);
    testing::PseudoTerminal par;
    TComPort porta;
    porta.Port = par.Dispositivo();
    porta.BaudRate = c.taxa;
    porta.CustomBaudRate = c.custom;
    porta.StopBits = TStopBits::sbTwoStopBits;
    ASSERT_NO_THROW(porta.Open());
    const auto linha = par.Linha();
    EXPECT_EQ(linha.Velocidade, c.esperada);
    // Setting the rate kept the rest of the line.
    EXPECT_TRUE(linha.DoisBitsParada);
    porta.WriteStr("\x01i20101");
    EXPECT_EQ(par.Ler(7, 2000), "\x01i20101");
    par.Escrever("ok");
    EXPECT_EQ(porta.ReadStr(2), "ok");
  }
  TComPort zero;
  testing::PseudoTerminal par;
  zero.Port = par.Dispositivo();
  zero.BaudRate = TBaudRate::brCustom;
  zero.CustomBaudRate = 0;
  EXPECT_THROW(zero.Open(), EInOutError);
  EXPECT_FALSE(zero.Connected());
}

TEST(ComPortLine, NothingMovingOnTheLineNeverHoldsAReadOrAWrite) {
  testing::PseudoTerminal par;
  TComPort porta;
  porta.Port = par.Dispositivo();
  porta.FlowControl.XonXoffOut = true;
  porta.Open();

  // A silent console: the read comes back with nothing.
  EXPECT_EQ(porta.ReadStr(89), "");

  // The console stops our output (XOFF): the write gives up with an error instead of waiting for
  // an XON that may never come.
  par.Escrever("\x13");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_THROW(porta.WriteStr("\x01i20101"), EInOutError);
  EXPECT_EQ(par.Ler(7, 100), "");

  // Once it lets the output go again, bytes flow.
  par.Escrever("\x11");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  porta.WriteStr("\x01i20102");
  EXPECT_EQ(par.Ler(7, 2000), "\x01i20102");
}

} // namespace
} // namespace sondex
