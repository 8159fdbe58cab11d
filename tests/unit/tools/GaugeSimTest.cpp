// The gauge simulator's shared layer: the configuration reader, the transports and the fault
// switches they apply for every family, the family table, and the program's command line.
#include "Configuracao.h"
#include "SimuladorMedidor.h"
#include "TabelaModulos.h"
#include "reading/ClientSocket.h"
#include "reading/ComPort.h"
#include "support/BackOfficeSupport.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>

namespace sondex {
namespace {

using namespace gauge_sim;

// A family of our own for the shared layer: a request is a line, answered "R:" + the line; over
// HTTP it reports the method, path, parameter "tanque" and body it was given.
class ModuloLinhas final : public ModuloMedidor {
public:
  // The two flags decide which transports the family claims; SimuladorMedidor refuses to open a
  // transport the family does not claim, as the GaugeSimTransports test expects.
  ModuloLinhas(bool fluxo, bool http) : fluxo_(fluxo), http_(http) {}
  static std::unique_ptr<ModuloLinhas> SoFluxo() {
    return std::make_unique<ModuloLinhas>(true, false);
  }
  static std::unique_ptr<ModuloLinhas> SoHttp() {
    return std::make_unique<ModuloLinhas>(false, true);
  }

  std::string_view Nome() const override { return "linhas"; }
  // Every line handed over is kept in Lidas, but only "tank" and "fault own" are claimed;
  // returning false for any other line lets the reader report it as unknown, which the "tanks 01"
  // case expects.
  bool LerLinha(const LinhaConfiguracao& linha) override {
    Lidas.push_back(linha);
    return linha.Tipo == "tank" || (linha.Tipo == "fault" && linha.Chave() == "own");
  }
  bool AtendeFluxo() const override { return fluxo_; }
  // Only the first complete line is answered; with no newline yet it returns an empty exchange so
  // the simulator waits for more bytes. The returned values are the bytes used, counting the
  // newline, then the command to record, then the reply: given "b1\nb2\n" it uses 3 bytes and
  // leaves "b2\n" for the next call.
  Troca AtenderFluxo(std::string_view recebidos) override {
    const auto fim = recebidos.find('\n');
    if (fim == std::string_view::npos) {
      return {};
    }
    const std::string linha(recebidos.substr(0, fim));
    return {fim + 1, linha, "R:" + linha + "\n"};
  }
  bool AtendeHttp() const override { return http_; }
  // If "tanque" repeats, the last value wins, and the body is appended after it. GET
  // /volume?tanque=3 gives {"GET /volume":"3"}. The 201 status and the X-Medidor header let the
  // HTTP test check that status and headers pass through.
  RespostaHttp AtenderHttp(const PedidoHttp& pedido) override {
    std::string tanque;
    for (const auto& [nome, valor] : pedido.Parametros) {
      if (nome == "tanque") {
        tanque = valor;
      }
    }
    return {201,
            "application/json",
            "{\"" + pedido.Metodo + " " + pedido.Caminho + "\":\"" + tanque + pedido.Corpo + "\"}",
            {{"X-Medidor", "linhas"}}};
  }

  // Public so the tests can inspect which lines reached the family and with what parsed fields.
  std::vector<LinhaConfiguracao> Lidas;

private:
  bool fluxo_;
  bool http_;
};

// Each helper below sets a single shared switch and leaves the others at their defaults.
FalhasComuns Ruido(std::string ruido) {
  FalhasComuns f;
  f.Ruido = std::move(ruido);
  return f;
}

// A byte count of 0 means the shared layer cuts at half the reply, as the "fault cut" case and the
// "half" stream case show.
FalhasComuns Corte(std::size_t bytes, std::string ruido = "") {
  FalhasComuns f;
  f.Corte = true;
  f.CorteBytes = bytes;
  f.Ruido = std::move(ruido);
  return f;
}

FalhasComuns Silencio() {
  FalhasComuns f;
  f.Silencio = true;
  return f;
}

FalhasComuns Atraso(int ms) {
  FalhasComuns f;
  f.AtrasoMs = ms;
  return f;
}

// The shared "fault" keys are consumed by the reader itself. A bare "fault noise" yields "@@##".
// Blank and comment lines are skipped but still counted, and a trailing comment is stripped from
// the pairs.
TEST(GaugeSimConfig, SharedSwitchesAreReadHereAndEveryOtherLineGoesToTheFamily) {
  ModuloLinhas modulo(true, false);
  const FalhasComuns falhas = LerTextoConfiguracao(
      "# a comment line\n\nfault silence\nfault noise\nfault delay=250\nfault cut=10\n"
      "tank 01 volume=5 # trailing comment\nfault own\n",
      [&](const LinhaConfiguracao& l) { return modulo.LerLinha(l); });
  EXPECT_TRUE(falhas.Silencio);
  EXPECT_EQ(falhas.Ruido, "@@##");
  EXPECT_EQ(falhas.AtrasoMs, 250);
  EXPECT_TRUE(falhas.Corte);
  EXPECT_EQ(falhas.CorteBytes, 10u);
  // Just two lines reach the family, the tank line and "fault own"; none of the four shared fault
  // lines is passed on.
  ASSERT_EQ(modulo.Lidas.size(), 2u);
  EXPECT_EQ(modulo.Lidas[0].Numero, 7);
  EXPECT_EQ(modulo.Lidas[0].Primeiro, "01");
  EXPECT_EQ(modulo.Lidas[0].Pares,
            (std::vector<std::pair<std::string, std::string>>{{"volume", "5"}}));
  EXPECT_EQ(modulo.Lidas[1].Chave(), "own");
  // Alone, the cut sends the first half.
  const FalhasComuns metade = LerTextoConfiguracao("fault cut", [](const auto&) { return false; });
  EXPECT_TRUE(metade.Corte);
  EXPECT_EQ(metade.CorteBytes, 0u);

  struct Caso {
    const char* texto;
    const char* mensagem;
  } erradas[] = {
      {"fault cut=0", "linha 1: número inválido '0'"},
      {"fault cut=-2", "linha 1: número inválido '-2'"},
      {"\nfault cut=ten", "linha 2: número inválido 'ten'"},
      {"fault delay", "linha 1: número inválido ''"},
      {"fault lightning", "linha 1: chave desconhecida 'lightning'"},
      {"tanks 01", "linha 1: linha desconhecida 'tanks'"},
  };
  for (const auto& c : erradas) {
    try {
      LerTextoConfiguracao(c.texto, [&](const LinhaConfiguracao& l) { return modulo.LerLinha(l); });
      // Reached only when the reader accepted text it should have refused.
      ADD_FAILURE() << c.texto;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.mensagem) << c.texto;
    }
  }
}

// The cut counts only reply bytes, after the noise: Corte(2, "##") gives "##" plus "R:". Corte(0)
// halves the 7-byte reply to its first 3 bytes, and a cut longer than the reply sends all of it.
TEST(GaugeSimFaults, TheCutSendsTheStartOfTheReplyAfterTheNoise) {
  struct Caso {
    FalhasComuns falhas;
    const char* enviado;
  } casos[] = {
      {{}, "R:abcd\n"},  {Ruido("@@"), "@@R:abcd\n"}, {Corte(4), "R:ab"},
      {Corte(0), "R:a"}, {Corte(100), "R:abcd\n"},    {Corte(2, "##"), "##R:"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(AplicarFalhas(c.falhas, "R:abcd\n"), c.enviado);
  }
}

enum class Ligacao { Tcp, Serial };

// The same stream test runs once over loopback TCP and once over a pseudo-terminal.
class GaugeSimStream : public ::testing::TestWithParam<Ligacao> {
protected:
  // Opens the simulator's link of the parameter and returns the client end.
  std::unique_ptr<TEnlace> Abrir() {
    // Port 0 lets the system choose, and OuvirTcp returns the port actually bound. The simulator
    // is started before the client opens. The 150 ms read timeout lets the silent and incomplete
    // cases come back empty quickly.
    if (GetParam() == Ligacao::Tcp) {
      auto socket = std::make_unique<TClientSocket>();
      socket->Address = "127.0.0.1";
      socket->Port = simulador_.OuvirTcp("127.0.0.1", 0);
      simulador_.Iniciar();
      socket->ReadTimeoutMs = 150;
      socket->ReadIntervalMs = 20;
      socket->Open();
      return socket;
    }
    auto porta = std::make_unique<TComPort>();
    porta->Port = simulador_.AbrirPseudoTerminal();
    simulador_.Iniciar();
    porta->ReadTimeoutMs = 150;
    porta->ReadIntervalMs = 20;
    porta->Open();
    return porta;
  }

  SimuladorMedidor simulador_{ModuloLinhas::SoFluxo(), {}};
};

// The switches are changed before each request, so requests a1 to a5 each meet only their own
// case's fault.
TEST_P(GaugeSimStream, SharedSwitchesActOnTheFamilysReplies) {
  auto enlace = Abrir();
  struct Caso {
    const char* nome;
    FalhasComuns falhas;
    const char* recebido;
  } casos[] = {
      {"none", {}, "R:a1\n"},
      {"noise", Ruido("@@##"), "@@##R:a2\n"},
      {"cut", Corte(3), "R:a"},
      // Alone, the cut keeps the first half: 2 of the 5 bytes of "R:a4\n".
      {"half", Corte(0), "R:"},
      {"silence", Silencio(), ""},
  };
  int n = 0;
  for (const auto& c : casos) {
    simulador_.DefinirFalhasComuns(c.falhas);
    enlace->Enviar("a" + std::to_string(++n) + "\n");
    EXPECT_EQ(enlace->Receber(4096), c.recebido) << c.nome;
  }
  // A request in two pieces is answered once it is whole; two in one piece, both.
  simulador_.DefinirFalhasComuns({});
  // "b" has no newline yet, so nothing is answered within the read timeout.
  enlace->Enviar("b");
  EXPECT_EQ(enlace->Receber(4096), "");
  enlace->Enviar("1\nb2\n");
  std::string ambas = enlace->Receber(4096);
  // The two replies may arrive in separate reads; 10 bytes is the length of both, "R:b1\nR:b2\n".
  if (ambas.size() < 10) {
    ambas += enlace->Receber(4096);
  }
  EXPECT_EQ(ambas, "R:b1\nR:b2\n");
  // A delayed reply misses a short wait and comes later, whole.
  simulador_.DefinirFalhasComuns(Atraso(500));
  enlace->Enviar("c\n");
  EXPECT_EQ(enlace->Receber(4096), "");
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_EQ(enlace->Receber(4096), "R:c\n");
  // Every request is recorded, without its newline, in arrival order, including the silenced and
  // cut ones.
  EXPECT_EQ(simulador_.ComandosRecebidos(),
            (std::vector<std::string>{"a1", "a2", "a3", "a4", "a5", "b1", "b2", "c"}));
  enlace->Fechar();
}

std::string NomeLigacao(const ::testing::TestParamInfo<Ligacao>& parametro) {
  return parametro.param == Ligacao::Tcp ? "Tcp" : "Serial";
}

INSTANTIATE_TEST_SUITE_P(Ligacoes, GaugeSimStream, ::testing::Values(Ligacao::Tcp, Ligacao::Serial),
                         NomeLigacao);

// The same shared switches are checked over HTTP, where the family answers through AtenderHttp.
TEST(GaugeSimHttp, ServesTheFamilyWithTheSharedSwitches) {
  SimuladorMedidor simulador(ModuloLinhas::SoHttp(), {});
  const int porta = simulador.OuvirHttp(0);
  simulador.Iniciar();
  httplib::Client cliente("127.0.0.1", porta);
  cliente.set_read_timeout(std::chrono::milliseconds(300));

  // The query parameter reaches the family, and its status, content type and extra header reach
  // the client unchanged.
  auto r = cliente.Get("/volume?tanque=3");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 201);
  EXPECT_EQ(r->body, R"({"GET /volume":"3"})");
  EXPECT_EQ(r->get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(r->get_header_value("X-Medidor"), "linhas");
  r = cliente.Post("/medida", "corpo", "text/plain");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, R"({"POST /medida":"corpo"})");

  // Over HTTP the noise ends up at the front of the body the client reads.
  simulador.DefinirFalhasComuns(Ruido("@@"));
  r = cliente.Get("/volume?tanque=4");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, R"(@@{"GET /volume":"4"})");
  // A cut reply stops short of its declared length and the connection closes.
  for (const auto& falhas : {Corte(5), Silencio(), Atraso(1500)}) {
    simulador.DefinirFalhasComuns(falhas);
    EXPECT_FALSE(cliente.Get("/volume?tanque=5"));
  }
  simulador.DefinirFalhasComuns({});
  r = cliente.Get("/volume?tanque=6");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, R"({"GET /volume":"6"})");
  // A GET is recorded with its query string and a POST by its path alone, and each failed request
  // is recorded once.
  EXPECT_EQ(
      simulador.ComandosRecebidos(),
      (std::vector<std::string>{"GET /volume?tanque=3", "POST /medida", "GET /volume?tanque=4",
                                "GET /volume?tanque=5", "GET /volume?tanque=5",
                                "GET /volume?tanque=5", "GET /volume?tanque=6"}));
  // Stopping releases a request still held by a delay.
  simulador.DefinirFalhasComuns(Atraso(60000));
  std::thread pendente([porta] {
    httplib::Client outro("127.0.0.1", porta);
    outro.Get("/volume");
  });
  while (simulador.ComandosRecebidos().size() < 8) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  simulador.Parar();
  pendente.join();
}

// A test certificate is generated in the temporary directory and the client trusts it as its CA,
// so the TLS handshake must succeed with verification on. A key path that does not exist makes
// OuvirHttp throw.
TEST(GaugeSimHttp, ServesHttpsWithTheGivenCertificate) {
  const auto certificado = testing::GerarCertificadoTeste(::testing::TempDir());
  SimuladorMedidor simulador(ModuloLinhas::SoHttp(), {});
  const int porta =
      simulador.OuvirHttp(0, certificado.Certificado.string(), certificado.Chave.string());
  simulador.Iniciar();
  httplib::SSLClient cliente("127.0.0.1", porta);
  cliente.set_ca_cert_path(certificado.Certificado.string().c_str());
  cliente.enable_server_certificate_verification(true);
  const auto r = cliente.Get("/volume?tanque=1");
  ASSERT_TRUE(r) << httplib::to_string(r.error());
  EXPECT_EQ(r->body, R"({"GET /volume":"1"})");

  SimuladorMedidor semChave(ModuloLinhas::SoHttp(), {});
  EXPECT_THROW(semChave.OuvirHttp(0, certificado.Certificado.string(), "/nao/existe.pem"),
               std::runtime_error);
}

// A stream-only family cannot listen over HTTP, and an HTTP-only family cannot listen on TCP or
// open a pseudo-terminal.
TEST(GaugeSimTransports, AFamilyIsOnlyServedOverWhatItTalks) {
  SimuladorMedidor soFluxo(ModuloLinhas::SoFluxo(), {});
  EXPECT_THROW(soFluxo.OuvirHttp(0), std::runtime_error);
  SimuladorMedidor soHttp(ModuloLinhas::SoHttp(), {});
  EXPECT_THROW(soHttp.OuvirTcp("127.0.0.1", 0), std::runtime_error);
  EXPECT_THROW(soHttp.AbrirPseudoTerminal(), std::runtime_error);
}

// Lookup by name is case-sensitive, so "Veeder" finds nothing, while the empty name gives the
// first row, "veeder".
TEST(GaugeSimTable, EachRowIsFoundByItsNameAndTheFirstIsTheDefault) {
  const auto nomes = NomesFamilias();
  ASSERT_FALSE(nomes.empty());
  EXPECT_EQ(nomes.front(), "veeder");
  for (const auto& nome : nomes) {
    const auto modulo = CriarModulo(nome);
    ASSERT_NE(modulo, nullptr) << nome;
    EXPECT_EQ(modulo->Nome(), nome);
  }
  EXPECT_EQ(CriarModulo("")->Nome(), nomes.front());
  EXPECT_EQ(CriarModulo("Veeder"), nullptr);
}

// Exit status 2 covers the command-line cases: an unknown family, no transport, "--tcp" without a
// port, "--tls" with a stream transport. Status 1 covers what fails later: veeder over HTTP, a
// one-digit tank number, a config file that does not exist.
TEST(GaugeSimProgram, RefusesWhatItCannotServe) {
  const std::string configuracao = ::testing::TempDir() + "gauge_sim_program.conf";
  std::ofstream(configuracao) << "tank 01 volume=1\n";
  const std::string errada = ::testing::TempDir() + "gauge_sim_program_bad.conf";
  std::ofstream(errada) << "tank 1 volume=1\n";
  struct Caso {
    std::vector<std::string> argumentos;
    int status;
  } casos[] = {
      {{"--family", "nexus", "--config", configuracao, "--tcp", "0"}, 2},
      {{"--config", configuracao}, 2},
      {{"--config", configuracao, "--tcp"}, 2},
      {{"--config", configuracao, "--tcp", "0", "--tls", "c.pem", "k.pem"}, 2},
      {{"--family", "veeder", "--config", configuracao, "--http", "0"}, 1},
      {{"--config", errada, "--tcp", "0"}, 1},
      {{"--config", ::testing::TempDir() + "nao-existe.conf", "--tcp", "0"}, 1},
  };
  for (const auto& c : casos) {
    std::vector<std::string> linha{std::string(SONDEX_TOOLS_DIR) + "/gauge_sim/gauge_sim"};
    linha.insert(linha.end(), c.argumentos.begin(), c.argumentos.end());
    testing::ChildProcess programa(linha);
    // On refusal the program prints no port or device line before exiting; the second argument
    // labels the failing case.
    EXPECT_EQ(programa.LerLinha(10000), "") << c.argumentos[1];
    EXPECT_EQ(programa.Terminar(), c.status) << c.argumentos[1];
  }
}

} // namespace
} // namespace sondex
