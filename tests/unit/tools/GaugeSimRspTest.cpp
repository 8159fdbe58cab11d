// The gauge simulator's RSP module: its answers, its number form read back by the reader's
// decoder, its configuration file and its late answer over a real socket.
#include "gauges/RspProtocolo.h"
#include "modulos/Rsp.h"
#include "reading/ClientSocket.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sondex {
namespace {

using namespace gauge_sim::rsp;

// Checks the simulator's request parser and answer format, its number form against the reader's
// decoder, its fault switches, its configuration rules and, over a loopback socket, an answer held
// back until the next request. kPedido5 is the well-formed request numbered 1 for probe 5. An
// answer echoes the request number in brackets, names the probe and repeats the number. It then
// writes the volume as a signed eight-digit mantissa with a two-digit exponent, so 123.45 is
// +00012345E-02 and 4100 is +00004100E+00.
constexpr const char* kPedido5 = "[1]<get><product_volume><probe><5>(end)";

TEST(GaugeSimRsp, AnswersTheRequestByteForByteAndRefusesAnythingElse) {
  const auto config = LerConfiguracao("probe 5 volume=123.45\nprobe 2 volume=4100\n");
  EXPECT_EQ(RespostaRsp(config, kPedido5), "[1]<ok><product_volume><5><1><+00012345E-02>(end)");
  EXPECT_EQ(RespostaRsp(config, "[12]<get><product_volume><probe><2>(end)"),
            "[12]<ok><product_volume><2><12><+00004100E+00>(end)");
  // An unknown probe gets an error that names it, still under the request number.
  EXPECT_EQ(RespostaRsp(config, "[1]<get><product_volume><probe><7>(end)"),
            "[1]<error><unknown_probe><7>(end)");
  // Any deviation from the exact form, even a single space, gives the bare bad_request error with
  // no request number.
  for (const char* errado :
       {"[1]<get><product_volume><probe><5> (end)", "[1]<get><product_volume><probe><>(end)",
        "[x]<get><product_volume><probe><5>(end)", " [1]<get><product_volume><probe><5>(end)",
        "[1]<get><tank_volume><probe><5>(end)", "(end)"}) {
    EXPECT_EQ(RespostaRsp(config, errado), "<error><bad_request>(end)") << errado;
  }
}

TEST(GaugeSimRsp, TheReaderReadsBackEveryVolumeTheGaugeWrites) {
  for (const double volume : {0.0, 0.01, 123.45, 4100.0, 12033.6, 999999.99, 123456789.0}) {
    const std::string numero = NumeroRsp(volume);
    SCOPED_TRACE(numero);
    // Thirteen characters: a sign, eight digits, E, an exponent sign and two digits.
    ASSERT_EQ(numero.size(), 13u);
    const std::optional<double> lido = ValorMedidaRSP(numero);
    ASSERT_TRUE(lido);
    // The relative part covers rounding in large volumes, and the absolute 1e-9 lets 0.0 pass.
    EXPECT_NEAR(*lido, volume, volume * 1e-7 + 1e-9);
  }
}

TEST(GaugeSimRsp, FaultSwitchesBreakWhatTheReaderChecks) {
  const auto answer = [](const std::string& falha) {
    return RespostaRsp(LerConfiguracao("probe 5 volume=100\nfault " + falha + "\n"), kPedido5);
  };
  // status=OK makes the reader's check fail for request 1. other-request answers under a different
  // number, so the check passes only for 2.
  EXPECT_FALSE(RespostaRSPConfere(answer("status=OK"), 1));
  EXPECT_FALSE(RespostaRSPConfere(answer("other-request"), 1));
  EXPECT_TRUE(RespostaRSPConfere(answer("other-request"), 2));
  const std::string invalido = answer("bad-volume");
  // bad-volume keeps a frame that the reader accepts but carries a volume that the decoder
  // refuses.
  EXPECT_TRUE(RespostaRSPConfere(invalido, 1));
  EXPECT_FALSE(ValorMedidaRSP(getValoresRetornoRSP(invalido, 5)));
}

TEST(GaugeSimRsp, ConfigurationMistakesNameTheirLine) {
  for (const char* errado : {"probe x volume=1", "probe 1 litres=2", "probe -1 volume=2",
                             "fault late=x", "fault wobble", "tank 01 volume=1"}) {
    EXPECT_THROW(LerConfiguracao(errado), std::runtime_error) << errado;
  }
  const auto config = LerConfiguracao("probe 3 volume=7.5\nfault late=2\nfault silence\n");
  ASSERT_EQ(config.Sondas.size(), 1u);
  EXPECT_EQ(config.Sondas[0].Numero, 3);
  EXPECT_EQ(config.Falhas.Atrasado, 2);
  EXPECT_TRUE(config.Falhas.Silencio);
}

TEST(GaugeSimRsp, ALateAnswerGoesOutAheadOfTheNextOne) {
  // late=1 holds each answer back until the next request comes in.
  SimuladorRsp medidor(LerConfiguracao("probe 1 volume=10\nprobe 2 volume=20\nfault late=1\n"));
  TClientSocket socket;
  socket.Address = "127.0.0.1";
  // Port 0 lets the system choose, and the call returns the port actually bound.
  socket.Port = medidor.OuvirTcp("127.0.0.1", 0);
  medidor.Iniciar();
  socket.ReadTimeoutMs = 300;
  socket.Open();
  socket.SendText("[1]<get><product_volume><probe><1>(end)");
  // Nothing comes back within 300 ms while the answer is held.
  EXPECT_EQ(socket.ReceiveText(), "");
  socket.ReadTimeoutMs = 5000;
  // A request may come in pieces.
  socket.SendText("[2]<get><product_volume>");
  socket.SendText("<probe><2>(end)");
  std::string recebido;
  const std::string esperado = "[1]<ok><product_volume><1><1><+00000010E+00>(end)"
                               "[2]<ok><product_volume><2><2><+00000020E+00>(end)";
  // The stream may deliver both answers in several pieces, so reading continues up to the expected
  // length. An empty read means a timeout and fails the test.
  while (recebido.size() < esperado.size()) {
    const std::string parte = socket.ReceiveText();
    ASSERT_FALSE(parte.empty()) << recebido;
    recebido += parte;
  }
  EXPECT_EQ(recebido, esperado);
  EXPECT_EQ(medidor.ComandosRecebidos(),
            (std::vector<std::string>{"[1]<get><product_volume><probe><1>(end)",
                                      "[2]<get><product_volume><probe><2>(end)"}));
  socket.Close();
}

} // namespace
} // namespace sondex
