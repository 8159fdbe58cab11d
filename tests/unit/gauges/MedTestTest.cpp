// MEDTEST: the block decoding, the thread's own device, the measurement order, the polling and
// the cycle's failures.
#include "modulos/MedTest.h"

#include "CicloMedidor.h"
#include "gauges/MedTestProtocolo.h"
#include "platform/Exception.h"
#include "support/EnlaceRoteirizado.h"
#include "support/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <climits>

namespace sondex {
namespace {

using testing::EnlaceRoteirizado;
using testing::MensagensDiagnostico;

// Builds a zero-filled block in which only the listed positions are set; each position must lie
// inside the block.
TBlocoMedTest Bloco(std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes) {
  TBlocoMedTest bloco{};
  for (const auto& [posicao, valor] : bytes) {
    bloco[posicao] = valor;
  }
  return bloco;
}

// Gives the block's raw bytes, zeros included, for comparison with what the link sends or replies.
std::string Bytes(const TBlocoMedTest& bloco) {
  return {reinterpret_cast<const char*>(bloco.data()), bloco.size()};
}

// In the cases, types 0x33, 0x34 and 0x38 with byte 1 at 0 or 1 and a nonzero byte 31 are
// accepted. Each rejected row breaks one of these: a byte 1 of 2 or 0xFF, a zero byte 31, or
// another type.
TEST(MedTestBlocos, AcceptanceLooksAtTheTypeByteOneAndByte31) {
  struct Caso {
    std::uint8_t tipo, byte1, byte31;
    bool aceito;
  } casos[] = {
      {0x33, 0, 1, true},  {0x34, 1, 0xFF, true},  {0x38, 0, 7, true},
      {0x33, 2, 1, false}, {0x33, 0xFF, 1, false}, {0x33, 0, 0, false},
      {0x35, 0, 1, false}, {0x37, 0, 1, false},    {0x00, 0, 1, false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(BlocoMedTestAceito(Bloco({{0, c.tipo}, {1, c.byte1}, {31, c.byte31}})), c.aceito)
        << int(c.tipo) << " " << int(c.byte1) << " " << int(c.byte31);
  }
}

// Bytes are read lowest first as a signed 32-bit value. For example, 0x39,0x30 gives 0x3039 =
// 12345, four 0xFF give -1, 0xFB,0xFF,0xFF,0xFF gives -5, and 0x80 on top with zeros below gives
// INT_MIN.
TEST(MedTestBlocos, ValuesAreFourBytesLowestFirstAndSigned) {
  struct Caso {
    std::uint8_t b0, b1, b2, b3;
    std::int32_t valor;
  } casos[] = {
      {0x39, 0x30, 0x00, 0x00, 12345},    {0x01, 0x00, 0x00, 0x00, 1},
      {0x00, 0x01, 0x00, 0x00, 256},      {0x00, 0x00, 0x01, 0x00, 65536},
      {0x00, 0x00, 0x00, 0x01, 16777216}, {0xFF, 0xFF, 0xFF, 0x7F, INT_MAX},
      {0xFF, 0xFF, 0xFF, 0xFF, -1},       {0x00, 0x00, 0x00, 0x80, INT_MIN},
      {0xFB, 0xFF, 0xFF, 0xFF, -5},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(FormataMedidaMEDTEST(c.b0, c.b1, c.b2, c.b3), c.valor) << c.valor;
  }
}

// A request is the order byte followed by 31 zeros. The block text gives all 32 bytes as unsigned
// decimals, each followed by ';'.
TEST(MedTestBlocos, RequestsAndBlockText) {
  const TBlocoMedTest pedido = PedidoMedTest(0x37);
  EXPECT_EQ(Bytes(pedido), std::string("\x37") + std::string(31, '\0'));
  EXPECT_EQ(TextoBlocoMedTest(Bloco({{0, 0x33}, {1, 1}, {7, 0x39}, {30, 0xFF}, {31, 1}})),
            "51;1;0;0;0;0;0;57;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;255;1;");
}

// The cases fit four bytes per tank in each block. Tanks 1 to 6 are in 0x33 from byte 7 (tank 6 at
// 27), tanks 7 to 13 in 0x34 from byte 2 (tank 13 at 26) and tanks 14 to 16 in 0x38 from byte 2
// (tank 16 at 10). Tank 0, tank 17 and negative numbers have no place.
TEST(MedTestBlocos, TankTableGivesEachTankItsBlockAndBytes) {
  struct Caso {
    int numero;
    std::optional<TPosicaoTanqueMedTest> posicao;
  } casos[] = {
      {0, std::nullopt},  {1, {{0x33, 7}}},   {2, {{0x33, 11}}},  {6, {{0x33, 27}}},
      {7, {{0x34, 2}}},   {12, {{0x34, 22}}}, {13, {{0x34, 26}}}, {14, {{0x38, 2}}},
      {16, {{0x38, 10}}}, {17, std::nullopt}, {-1, std::nullopt}, {INT_MIN, std::nullopt},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(PosicaoTanqueMedTest(c.numero), c.posicao) << c.numero;
  }
}

// Guardar keeps the first block of each type even when byte 31 is zero. It returns false and
// changes nothing for a repeated type or a type that holds no tanks.
TEST(MedTestBlocos, TheFirstBlockOfEachTypeGivesTheValues) {
  TBlocosMedTest blocos;
  // Tank 12 at bytes 22-25, tank 13 at 26-29 of the 0x34 block.
  EXPECT_TRUE(blocos.Guardar(Bloco({{0, 0x34}, {22, 0x39}, {23, 0x30}, {26, 0x09}, {27, 0x03}})));
  EXPECT_TRUE(
      blocos.Guardar(Bloco({{0, 0x33}, {7, 100}, {27, 0xFF}, {28, 0xFF}, {29, 0xFF}, {30, 0xFF}})));
  EXPECT_FALSE(blocos.Guardar(Bloco({{0, 0x33}, {7, 200}})));
  EXPECT_FALSE(blocos.Guardar(Bloco({{0, 0x35}, {7, 1}})));

  // Bytes 0x39,0x30 give 12345, and bytes 0x09,0x03 give 0x0309 = 777.
  EXPECT_EQ(blocos.Valor(12), 12345);
  EXPECT_EQ(blocos.Valor(13), 777);
  EXPECT_EQ(blocos.Valor(1), 100); // from the first 0x33 block, not the second
  // Tank 6 reads bytes 27 to 30 of the kept 0x33 block, all 0xFF, so -1. Tank 7 reads the
  // still-zero bytes 2 to 5 of the 0x34 block.
  EXPECT_EQ(blocos.Valor(6), -1);
  EXPECT_EQ(blocos.Valor(7), 0);
  EXPECT_EQ(blocos.Valor(14), std::nullopt); // no 0x38 block came
  EXPECT_EQ(blocos.Valor(17), std::nullopt);
}

class MedTestTest : public testing::CicloMedidorTest {
protected:
  // A MEDTEST device that is the scripted link (kept by the connection).
  EnlaceRoteirizado& Dispositivo(std::vector<testing::PassoRoteiro> passos) {
    // The connection takes over the link. The reference stays valid only while conexao_ holds that
    // connection, and the next call replaces it.
    auto enlace = std::make_unique<EnlaceRoteirizado>(std::move(passos));
    EnlaceRoteirizado& referencia = *enlace;
    conexao_ = std::make_unique<TConexaoMedTest>(std::move(enlace));
    return referencia;
  }
  // ConexaoMedTest turns whatever conexao_ holds into the MEDTEST connection that the calls below
  // use.
  TConexaoMedTest& Medidor() { return ConexaoMedTest(conexao_); }

  // One polling step: the link expects the 0x33 request and answers with the given block's bytes.
  static testing::PassoRoteiro Poll(const TBlocoMedTest& resposta) {
    return {Bytes(PedidoMedTest(0x33)), Bytes(resposta)};
  }
};

// The file's speed, data bits, parity and stop bits are all overridden. The line seen on the
// pseudo-terminal is 9600 baud, 8 data bits, no parity and one stop bit, and only PORTA is taken
// from the file.
TEST_F(MedTestTest, TheDeviceOpensAtItsFixedLineWhateverTheFileSays) {
  testing::PseudoTerminal par;
  Escrever(ArquivoConfiguracaoVeeder(),
           "[CONFIGURACAO]\r\nPORTA=" + par.Dispositivo() +
               "\r\nBITSPORSEGUNDO=1200\r\nBITSDADOS=7\r\nPARIDADE=Odd\r\nBITSPARADA=2\r\n");
  TConexaoMedTest& medidor = Medidor();
  medidor.AbrePortaComMedTest(Ini());
  ASSERT_TRUE(medidor.vComPort().Conectado());
  const testing::LinhaObservada linha = par.Linha();
  EXPECT_EQ(linha.Velocidade, 9600u);
  EXPECT_EQ(linha.BitsDados, 8);
  EXPECT_FALSE(linha.DoisBitsParada);
  EXPECT_FALSE(linha.Paridade);
  medidor.Desativar();
  EXPECT_FALSE(medidor.vComPort().Conectado());
}

// A port that cannot open logs its path and then asks for a process restart.
TEST_F(MedTestTest, ADeviceThatCannotOpenIsLoggedAndRestarts) {
  Escrever(ArquivoConfiguracaoVeeder(), "[CONFIGURACAO]\r\nPORTA=/dev/sondex-no-such-port\r\n");
  EXPECT_THROW(Medidor().AbrePortaComMedTest(Ini()), ProcessRestartRequested);
  EXPECT_EQ(MensagensDiagnostico(),
            (std::vector<std::string>{"Erro ao Abrir Porta serial:/dev/sondex-no-such-port",
                                      "Reinicia Processo!"}));
}

// A connection of another kind in conexao_ is replaced by a MEDTEST one on a TComPort. A second
// call returns that same object, not a new one.
TEST_F(MedTestTest, TheDeviceIsTheThreadsOwnAndOutlivesTheCycle) {
  class OutraConexao : public TConexaoMedidor {};
  conexao_ = std::make_unique<OutraConexao>();
  TConexaoMedTest& primeiro = Medidor();
  EXPECT_NE(dynamic_cast<TComPort*>(&primeiro.vComPort()), nullptr);
  EXPECT_EQ(&Medidor(), &primeiro);
}

TEST_F(MedTestTest, TheOrderWaitsThreeMinutesAndItsFailuresAreOnlyLogged) {
  EnlaceRoteirizado& enlace = Dispositivo({{Bytes(PedidoMedTest(0x37)), "\x37"}});
  Medidor().SolicitaMedidaMedTeste(Relogio());
  EXPECT_TRUE(enlace.Concluido());
  // The order is followed by a single 180000 ms wait.
  EXPECT_EQ(Clock().Sonos(), (std::vector<std::int64_t>{180000}));
  EXPECT_EQ(enlace.Receber(32), ""); // the answer to the order was read and dropped

  // The second order's send fails. Its error text is logged and nothing is raised, and the wait
  // notice comes only from the first order.
  enlace.FalharEnvio = true;
  EXPECT_NO_THROW(Medidor().SolicitaMedidaMedTeste(Relogio()));
  EXPECT_EQ(MensagensDiagnostico(),
            (std::vector<std::string>{"Medida solicitada, aguarde 3 min", "write failed"}));
}

// The rejected block (byte 31 zero) is logged and polled again, and the accepted one ends the
// loop. Each request costs one from restantes (5 to 3) and one 2000 ms wait, and the accepted
// block's text is logged twice.
TEST_F(MedTestTest, PollingRepeatsUntilABlockIsAcceptedAndCountsEveryRequest) {
  const TBlocoMedTest rejeitado = Bloco({{0, 0x33}, {31, 0}});
  const TBlocoMedTest aceito = Bloco({{0, 0x34}, {1, 1}, {31, 9}});
  EnlaceRoteirizado& enlace = Dispositivo({Poll(rejeitado), Poll(aceito)});
  int restantes = 5;
  EXPECT_EQ(Medidor().getDadosMEDTEST(Relogio(), restantes), aceito);
  EXPECT_EQ(restantes, 3);
  EXPECT_TRUE(enlace.Concluido());
  EXPECT_EQ(Clock().Sonos(), (std::vector<std::int64_t>{2000, 2000}));
  EXPECT_EQ(MensagensDiagnostico(),
            (std::vector<std::string>{TextoBlocoMedTest(rejeitado), TextoBlocoMedTest(aceito),
                                      TextoBlocoMedTest(aceito)}));
}

// getDadosMEDTEST gives nothing for a 31-byte reply, a last allowed request answered by a rejected
// block, a zero count that sends no request at all, or a failing send. Every case ends the log
// with an empty line.
TEST_F(MedTestTest, PollingEndsEmptyOnAShortBlockAFailureOrNoRequestsLeft) {
  const TBlocoMedTest rejeitado = Bloco({{0, 0x33}, {1, 2}, {31, 1}});
  struct Caso {
    const char* nome;
    std::vector<testing::PassoRoteiro> passos;
    int restantes;
    bool falha;
    std::vector<std::string> log;
  } casos[] = {
      {"short block",
       {{Bytes(PedidoMedTest(0x33)), Bytes(rejeitado).substr(0, 31)}},
       5,
       false,
       {""}},
      {"no requests left", {Poll(rejeitado)}, 1, false, {TextoBlocoMedTest(rejeitado), ""}},
      {"none at all", {}, 0, false, {""}},
      {"device gone", {}, 5, true, {"write failed", ""}},
  };
  for (auto& c : casos) {
    SCOPED_TRACE(c.nome);
    std::filesystem::remove_all(Raiz() / "LOG");
    EnlaceRoteirizado& enlace = Dispositivo(c.passos);
    enlace.FalharEnvio = c.falha;
    int restantes = c.restantes;
    EXPECT_EQ(Medidor().getDadosMEDTEST(Relogio(), restantes), std::nullopt);
    EXPECT_TRUE(enlace.Concluido());
    EXPECT_EQ(MensagensDiagnostico(), c.log);
  }
}

// The EConvertError for "x1" leaves the cycle, yet the MEDTEST device is still closed afterwards
// and nothing is posted.
TEST_F(MedTestTest, ATankNumberThatIsNotAnIntegerEndsTheCycleWithTheDeviceOff) {
  Preparar({"1", "x1"});
  const TBlocoMedTest bloco = Bloco({{0, 0x33}, {7, 10}, {31, 1}});
  EnlaceRoteirizado& enlace = Dispositivo(
      {{Bytes(PedidoMedTest(0x37)), ""}, Poll(bloco), {Bytes(PedidoMedTest(0x33)), ""}});
  // The data module's port is an empty script left closed, so any use of it would show up below.
  EnlaceRoteirizado portaDoModulo{std::vector<testing::PassoRoteiro>{}};
  portaDoModulo.Aberto = false;
  TContextoLeitura contexto = Contexto(portaDoModulo);
  try {
    LeituraTanquesMEDTEST(contexto);
    ADD_FAILURE() << "no conversion error";
  } catch (const EConvertError& erro) {
    EXPECT_STREQ(erro.what(), "'x1' is not a valid integer value");
  }
  EXPECT_FALSE(enlace.Conectado());
  EXPECT_FALSE(portaDoModulo.Conectado()); // the data module's port is never used
  EXPECT_TRUE(portaDoModulo.Enviados().empty());
  EXPECT_TRUE(Medidas().empty());
}

// The simulator's faults change how many polls are needed: 4 in a plain run, 10 with end-zero and
// bad-byte1, and 5 with a repeated block. An endless fault uses up kMaximoPedidosBlocoMedTest, and
// a missing 0x34 block leaves tank 12 (code 12) out after 3 polls.
TEST_F(MedTestTest, TheReaderMeasuresTheSimulatedGaugeOverAPseudoTerminal) {
  Preparar({"1", "12", "14"});
  const std::string todas =
      R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":12345,"TAM_BL_CALCULAR_DESCARGA":true},)"
      R"({"TAM_CD_TANQUE":12,"TAM_VL_VOLUME":4321,"TAM_BL_CALCULAR_DESCARGA":true},)"
      R"({"TAM_CD_TANQUE":13,"TAM_VL_VOLUME":15000,"TAM_BL_CALCULAR_DESCARGA":true}])";
  struct Caso {
    const char* falhas;
    std::string medidas;
    std::size_t polls;
  } casos[] = {
      {"", todas, 4},
      {"fault end-zero\nfault bad-byte1\n", todas, 10},
      {"fault repeat-block\n", todas, 5},
      {"fault endless\n", todas, kMaximoPedidosBlocoMedTest},
      {"fault missing=0x34\n",
       R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":12345,"TAM_BL_CALCULAR_DESCARGA":true},)"
       R"({"TAM_CD_TANQUE":13,"TAM_VL_VOLUME":15000,"TAM_BL_CALCULAR_DESCARGA":true}])",
       3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.falhas);
    gauge_sim::medtest::SimuladorMedTest medidor(gauge_sim::medtest::LerConfiguracao(
        std::string("tank 1 volume=12345\ntank 12 volume=4321\ntank 14 volume=15000\n") +
        c.falhas));
    Ini().WriteString("CONFIGURACAO", "PORTA", medidor.AbrirPseudoTerminal());
    medidor.Iniciar();
    // Clears the back office's record so that Medidas holds only this case's post.
    sim_->LimparRegistro();
    // The thread's own device on the serial port component, with a first-byte wait long enough
    // for a loaded machine: the gauge answers in real time while the reader's waits are fake.
    auto porta = std::make_unique<TComPort>();
    porta->ReadTimeoutMs = 500;
    conexao_ = std::make_unique<TConexaoMedTest>(std::move(porta));
    EnlaceRoteirizado portaDoModulo{std::vector<testing::PassoRoteiro>{}};
    TContextoLeitura contexto = Contexto(portaDoModulo);
    LeituraTanquesMEDTEST(contexto);
    EXPECT_EQ(Medidas(), std::vector<std::string>{c.medidas});
    // The gauge should see one "measure" command followed by exactly c.polls "poll" commands.
    std::vector<std::string> pedidos{"measure"};
    pedidos.resize(1 + c.polls, "poll");
    EXPECT_EQ(medidor.ComandosRecebidos(), pedidos);
    // The device is closed at the end of each cycle, whichever fault ran.
    EXPECT_FALSE(ConexaoMedTest(conexao_).vComPort().Conectado());
  }
}

} // namespace
} // namespace sondex
