// The serial port over a pseudo-terminal and the socket over loopback, against the Veeder-Root
// console simulator: real bytes end to end, faults included.
#include "gauges/VeederRootProtocolo.h"
#include "modulos/Veeder.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "reading/AberturaEnlaces.h"
#include "support/EnlaceRoteirizado.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <tuple>

namespace sondex {
namespace {

using testing::Momento;

// Console script for the simulator: its clock, tank 01 at 8502, tank 02 at 1234.7 with a product
// number, and two deliveries on tank 01. The delivery tests read both deliveries back, and the
// tests expect tank 02's fractional volume to arrive as 1234.
constexpr const char* kConsole = "clock 2503070905\n"
                                 "tank 01 volume=8502\n"
                                 "tank 02 volume=1234.7 product=2\n"
                                 "delivery 01 start=2503060800 end=2503060830 from=1000 to=5000\n"
                                 "delivery 01 start=2503070600 end=2503070640 from=4500 to=9000\n";

using Falhas = gauge_sim::veeder::FalhasSimuladas;

// Builds a fault set with exactly one boolean switch turned on, chosen through a pointer to
// member. This lets a table row name its fault as &Falhas::Silencio and leave every other field at
// its default.
Falhas Ligar(bool Falhas::*chave) {
  Falhas f;
  f.*chave = true;
  return f;
}

// Fault set whose only change is the noise string. The tests pass "@@##": it stops decoding on the
// serial line, while the socket path still decodes past it.
Falhas ComRuido(std::string ruido) {
  Falhas f;
  f.Ruido = std::move(ruido);
  return f;
}

// Fault set whose only change is a delay before the reply. At 800 ms against TEMPO 100, the
// exchange misses the reply entirely.
Falhas ComAtraso(int ms) {
  Falhas f;
  f.AtrasoMs = ms;
  return f;
}

// Runs the real exchange functions against the simulated console over a pseudo-terminal or
// loopback TCP; each test opens console_ on one of the two links and starts it.
class VeederConsoleTest : public testing::StationTest {
protected:
  void SetUp() override {
    StationTest::SetUp();
    // Real bytes must arrive: waits run on the real clock here.
    InstalarRelogio(nullptr);
  }
  // Builds a new reader on each call, so the next exchange sees values written with Escrever or
  // DeleteKey after SetUp.
  static TIniFile Ini() { return TIniFile(ArquivoConfiguracaoVeeder()); }

  // Outcome of one inventory exchange: the raw reply, whether its echo matches the command's,
  // whether it decoded at posicao_, and the decoded volume, which stays 0 when decoding fails.
  struct Leitura {
    std::string resposta;
    bool ecoConfere = false;
    bool decomposta = false;
    std::int32_t volume = 0;
  };
  // Builds the i201 command for the tank, hands it to the given exchange function, then compares
  // echoes and decodes at posicao_. The serial and socket tests share this helper; only the
  // exchange function and the offset differ between them.
  template <typename Trocar>
  Leitura Ler(Trocar trocar, std::string_view tanque) const {
    const std::string comando = ComandoVeeder("i201", tanque);
    Leitura l;
    l.resposta = trocar(comando);
    l.ecoConfere = EcoVeeder(comando) == EcoVeeder(l.resposta);
    const auto valores = DecompoeStringVeeder(l.resposta, posicao_);
    l.decomposta = valores.has_value();
    l.volume = valores ? valores->Volume() : 0;
    return l;
  }

  // Serves the console on loopback and opens the socket to it ("TEMPO" 100 ms).
  void AbrirConsoleRede(TClientSocket& socket) {
    // The port the simulator returns is written as PORTA_SOCKET before AbreSocket reads the
    // configuration, so the listen, start, write and open steps must run in this order.
    const int porta = console_.OuvirTcp("127.0.0.1", 0);
    console_.Iniciar();
    Escrever(ArquivoConfiguracaoVeeder(),
             "[CONFIGURACAO]\r\nPORTA_SOCKET=" + std::to_string(porta) + "\r\nTEMPO=100\r\n");
    AbreSocket(Ini(), Relogio(), socket);
  }

  // The field offset of the link's replies: "POSICAO" on the serial line, 0 on the network.
  int posicao_ = 0;

  // One console per fixture. Its fault set stays as the last DefinirFalhas call left it, so tests
  // pass an empty set before relying on clean replies.
  gauge_sim::veeder::SimuladorVeeder console_{gauge_sim::veeder::LerConfiguracao(kConsole)};
};

TEST_F(VeederConsoleTest, SerialLinkReadsVolumesAndEveryDelivery) {
  // The pseudo-terminal's device path becomes PORTA. With POSICAO=1, the decoder skips one leading
  // character of each serial reply before the echo.
  const std::string dispositivo = console_.AbrirPseudoTerminal();
  console_.Iniciar();
  Escrever(ArquivoConfiguracaoVeeder(),
           "[CONFIGURACAO]\r\nPORTA=" + dispositivo + "\r\nPOSICAO=1\r\nTEMPO=100\r\n");
  TComPort porta;
  AbrePortaComVeeder(Ini(), porta);
  posicao_ = PosicaoCampos(Ini());
  auto serial = [&](const std::string& comando) {
    return getDadosVeederCom(Ini(), Relogio(), porta, comando);
  };

  const Leitura t1 = Ler(serial, "01");
  // 89 characters is the whole serial inventory reply, the same length the decoding tests assert
  // for a built frame.
  EXPECT_EQ(t1.resposta.size(), 89u);
  EXPECT_TRUE(t1.ecoConfere);
  EXPECT_TRUE(t1.decomposta);
  EXPECT_EQ(t1.volume, 8502);
  // The padding around the tank number is trimmed, so the console receives i20102, as
  // ComandosRecebidos shows below.
  const Leitura t2 = Ler(serial, " 02 ");
  EXPECT_TRUE(t2.ecoConfere);
  EXPECT_EQ(t2.volume, 1234);

  // The delivery report is read whole: both records are there.
  const std::string comando = ComandoVeeder("i202", "01");
  // kMaximoRespostaEntregas lets this exchange read past the 89 characters an inventory exchange
  // stops at, so both delivery records fit.
  TEntregasVeeder entregas(
      comando, getDadosVeederCom(Ini(), Relogio(), porta, comando, kMaximoRespostaEntregas));
  EXPECT_TRUE(entregas.EcoConfere());
  TEntregaVeeder e;
  ASSERT_TRUE(entregas.Proxima(e));
  EXPECT_EQ(e.Fim, Momento(2025, 3, 6, 8, 30));
  EXPECT_EQ(e.VolumeInicio, 1000);
  EXPECT_EQ(e.VolumeFim, 5000);
  ASSERT_TRUE(entregas.Proxima(e));
  EXPECT_EQ(e.Fim, Momento(2025, 3, 7, 6, 40));
  EXPECT_EQ(e.VolumeInicio, 4500);
  EXPECT_EQ(e.VolumeFim, 9000);
  EXPECT_FALSE(entregas.Proxima(e));

  // The console records one command per exchange, in order, without the leading SOH.
  EXPECT_EQ(console_.ComandosRecebidos(), (std::vector<std::string>{"i20101", "i20102", "i20201"}));
}

TEST_F(VeederConsoleTest, SerialFaultsGiveEmptyOrInvalidReplies) {
  const std::string dispositivo = console_.AbrirPseudoTerminal();
  console_.Iniciar();
  Escrever(ArquivoConfiguracaoVeeder(),
           "[CONFIGURACAO]\r\nPORTA=" + dispositivo + "\r\nPOSICAO=1\r\nTEMPO=100\r\n");
  TComPort porta;
  AbrePortaComVeeder(Ini(), porta);
  posicao_ = PosicaoCampos(Ini());
  auto serial = [&](const std::string& comando) {
    return getDadosVeederCom(Ini(), Relogio(), porta, comando);
  };
  // Each row gives the fault, then whether any reply came, whether its echo matched, whether it
  // decoded, and the volume read. A wrong echo still decodes, noise decodes nothing on the serial
  // line, and an unknown tank fails both the echo and the decoding.
  struct Caso {
    const char* nome;
    Falhas falhas;
    bool resposta;
    bool eco;
    bool decomposta;
    std::int32_t volume;
  } casos[] = {
      {"silence", Ligar(&Falhas::Silencio), false, false, false, 0},
      {"wrong echo", Ligar(&Falhas::EcoErrado), true, false, true, 8502},
      {"noise", ComRuido("@@##"), true, true, false, 0},
      {"zero", Ligar(&Falhas::VolumeZero), true, true, true, 0},
      {"negative", Ligar(&Falhas::VolumeNegativo), true, true, true, -100},
      {"unknown tank", Ligar(&Falhas::TanqueDesconhecido), true, false, false, 0},
  };
  for (const auto& c : casos) {
    // Each row's single-fault set takes the place of the previous row's.
    console_.DefinirFalhas(c.falhas);
    const Leitura l = Ler(serial, "01");
    EXPECT_EQ(!l.resposta.empty(), c.resposta) << c.nome;
    EXPECT_EQ(l.ecoConfere, c.eco) << c.nome;
    EXPECT_EQ(l.decomposta, c.decomposta) << c.nome;
    EXPECT_EQ(l.volume, c.volume) << c.nome;
  }

  // A reply slower than the wait is missed; once it has come late, the next exchange clears it
  // away and reads its own.
  console_.DefinirFalhas(ComAtraso(800));
  EXPECT_EQ(Ler(serial, "01").resposta, "");
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  console_.DefinirFalhas({});
  const Leitura depois = Ler(serial, "02");
  EXPECT_TRUE(depois.ecoConfere);
  EXPECT_EQ(depois.volume, 1234);
}

TEST_F(VeederConsoleTest, NetworkLinkReadsVolumesAndEveryDelivery) {
  TClientSocket socket;
  AbrirConsoleRede(socket);
  auto rede = [&](const std::string& comando) {
    return getDadosVeederSocket(Ini(), Relogio(), socket, comando);
  };
  // The network reply starts at "i201": its fields sit at offset 0.
  const Leitura t1 = Ler(rede, "01");
  // Unlike the serial reply, the socket reply reaches the caller without its leading character, so
  // its first six characters are the echo.
  EXPECT_EQ(t1.resposta.substr(0, 6), "i20101");
  EXPECT_TRUE(t1.ecoConfere);
  EXPECT_EQ(t1.volume, 8502);

  console_.DefinirFalhas(ComRuido("@@##"));
  const Leitura ruidosa = Ler(rede, "02");
  // The socket path cuts the reply so that it starts at i201. Noise before that point therefore
  // does not shift the fields, unlike on the serial line.
  EXPECT_TRUE(ruidosa.decomposta);
  EXPECT_EQ(ruidosa.volume, 1234);
  console_.DefinirFalhas({});

  const std::string comando = ComandoVeeder("i202", "01");
  TEntregasVeeder entregas(comando, getDadosVeederSocket(Ini(), Relogio(), socket, comando));
  EXPECT_TRUE(entregas.EcoConfere());
  TEntregaVeeder e;
  ASSERT_TRUE(entregas.Proxima(e));
  EXPECT_EQ(e.VolumeFim, 5000);
  ASSERT_TRUE(entregas.Proxima(e));
  EXPECT_EQ(e.Inicio, Momento(2025, 3, 7, 6, 0));
  EXPECT_EQ(e.VolumeInicio, 4500);
  EXPECT_EQ(e.VolumeFim, 9000);
  EXPECT_FALSE(entregas.Proxima(e));

  // A silent console gives an empty string once TEMPO is over, not an exception.
  console_.DefinirFalhas(Ligar(&Falhas::Silencio));
  EXPECT_EQ(Ler(rede, "01").resposta, "");
}

TEST_F(VeederConsoleTest, NetworkLinkDropsALateReplyBeforeTheNextTanksExchange) {
  TClientSocket socket;
  AbrirConsoleRede(socket);
  auto rede = [&](const std::string& comando) {
    return getDadosVeederSocket(Ini(), Relogio(), socket, comando);
  };
  // Tank 01 answers after the wait: missed. Its reply comes in while nothing is being read.
  console_.DefinirFalhas(ComAtraso(800));
  EXPECT_EQ(Ler(rede, "01").resposta, "");
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  console_.DefinirFalhas({});
  // Tank 02 is read from its own reply, not from tank 01's late one.
  const Leitura t2 = Ler(rede, "02");
  EXPECT_EQ(t2.resposta.substr(0, 6), "i20102");
  EXPECT_TRUE(t2.ecoConfere);
  EXPECT_EQ(t2.volume, 1234);
  // Only two commands reached the console, so tank 02's value came from its own exchange and not
  // from a resend.
  EXPECT_EQ(console_.ComandosRecebidos(), (std::vector<std::string>{"i20101", "i20102"}));
}

TEST_F(VeederConsoleTest, AConsoleThatHangsUpLeavesTheSocketInactive) {
  // Held through a pointer so the test can destroy the console, and with it the connection,
  // partway through.
  auto console = std::make_unique<gauge_sim::veeder::SimuladorVeeder>(
      gauge_sim::veeder::LerConfiguracao(kConsole));
  const int porta = console->OuvirTcp("127.0.0.1", 0);
  console->Iniciar();
  Escrever(ArquivoConfiguracaoVeeder(),
           "[CONFIGURACAO]\r\nPORTA_SOCKET=" + std::to_string(porta) + "\r\nTEMPO=50\r\n");
  TClientSocket socket;
  AbreSocket(Ini(), Relogio(), socket);
  EXPECT_EQ(
      Ler([&](const std::string& c) { return getDadosVeederSocket(Ini(), Relogio(), socket, c); },
          "01")
          .volume,
      8502);
  // Destroying the simulator closes its end of the connection. The next exchange then gets
  // nothing, leaves the socket inactive and logs the disconnect as the last diagnostic line.
  console.reset();
  EXPECT_EQ(getDadosVeederSocket(Ini(), Relogio(), socket, ComandoVeeder("i201", "01")), "");
  EXPECT_FALSE(socket.Active());
  const auto m = testing::MensagensDiagnostico();
  EXPECT_EQ(m.back(), "Socket  Disconnect");
}

// The exchanges on the fake clock, whose waits for bytes are short real waits: how much of
// "TEMPO" an exchange takes is read off the fake clock.
class TempoDaTrocaTest : public VeederConsoleTest,
                         public ::testing::WithParamInterface<bool /*rede*/> {
protected:
  void SetUp() override {
    VeederConsoleTest::SetUp();
    // The base SetUp switched to the real clock. This switches back to the fake clock, so the time
    // an exchange takes is measured on the fake clock while the waits for bytes stay short real
    // waits.
    InstalarRelogio(&Clock());
    if (GetParam()) {
      AbrirConsoleRede(socket_);
    } else {
      const std::string dispositivo = console_.AbrirPseudoTerminal();
      console_.Iniciar();
      // Matches POSICAO=1 below; the network branch keeps posicao_ at 0.
      posicao_ = 1;
      Escrever(ArquivoConfiguracaoVeeder(),
               "[CONFIGURACAO]\r\nPORTA=" + dispositivo + "\r\nPOSICAO=1\r\n");
      AbrePortaComVeeder(Ini(), porta_);
    }
    // "TEMPO" 3000 ms, the default: a console answers well within it.
    TIniFile(ArquivoConfiguracaoVeeder()).DeleteKey("CONFIGURACAO", "TEMPO");
  }
  // One inventory exchange: the reply, whether its checksum held, and the clock's milliseconds.
  std::tuple<std::string, bool, std::int64_t> Trocar() {
    const std::string comando = ComandoVeeder("i201", "01");
    const TDateTime inicio = Clock().Agora();
    bool confere = false;
    std::string resposta = GetParam()
                               ? getDadosVeederSocket(Ini(), Relogio(), socket_, comando, &confere)
                               : getDadosVeederCom(Ini(), Relogio(), porta_, comando,
                                                   kTamanhoRespostaInventario, &confere);
    // Elapsed fake-clock milliseconds from just before the exchange to its return; a value of
    // exactly 3000 means the whole default TEMPO was waited.
    return {std::move(resposta), confere,
            Clock().Agora().TotalMilliSeconds() - inicio.TotalMilliSeconds()};
  }

  TClientSocket socket_;
  TComPort porta_;
};

TEST_P(TempoDaTrocaTest, AWholeReplyEndsTheExchangeLongBeforeTempo) {
  const auto [resposta, confere, ms] = Trocar();
  EXPECT_TRUE(confere);
  EXPECT_LT(ms, 1000);
  EXPECT_EQ(DecompoeStringVeeder(resposta, posicao_)->Volume(), 8502);
}

TEST_P(TempoDaTrocaTest, AReplyArrivingByteByByteIsJoined) {
  Falhas lenta;
  // Two milliseconds between bytes, so the reply trickles in and one exchange must join it from
  // many reads.
  lenta.RitmoMs = 2;
  console_.DefinirFalhas(lenta);
  const auto [resposta, confere, ms] = Trocar();
  EXPECT_TRUE(confere);
  EXPECT_GE(ms, 89) << "89 bytes at 2 ms each cannot come sooner";
  EXPECT_LT(ms, 3000);
  EXPECT_EQ(DecompoeStringVeeder(resposta, posicao_)->Volume(), 8502);
}

TEST_P(TempoDaTrocaTest, AWrongChecksumWaitsOutTempoAndIsMarked) {
  console_.DefinirFalhas(Ligar(&Falhas::ChecksumErrado));
  const auto [resposta, confere, ms] = Trocar();
  EXPECT_FALSE(resposta.empty());
  EXPECT_FALSE(confere);
  // The links differ here. The serial exchange stops once its 89 characters are in, whatever their
  // checksum, while the socket exchange keeps waiting when the frame it sees does not verify.
  if (GetParam()) {
    EXPECT_EQ(ms, 3000) << "noise can fake an ETX: a frame that does not verify is waited out";
  } else {
    EXPECT_LT(ms, 3000) << "the 89 characters a serial inventory exchange reads are all in";
  }
}

// Runs each TempoDaTrocaTest case once per link: false opens the serial pseudo-terminal and true
// the loopback socket, and the cases are named Serial and Tcp.
INSTANTIATE_TEST_SUITE_P(Enlaces, TempoDaTrocaTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& caso) {
                           return caso.param ? std::string("Tcp") : std::string("Serial");
                         });

} // namespace
} // namespace sondex
