// The gauge simulator's Telemed modules: their answers read back through the reader's own
// decoders, their configuration file, and whole reading cycles against them over a
// pseudo-terminal and over HTTP on loopback.
#include "gauges/Familias.h"
#include "gauges/TelemedProtocolo.h"
#include "modulos/Telemed.h"
#include "platform/Paths.h"
#include "support/BackOfficeSupport.h"
#include "support/EnlaceRoteirizado.h"
#include "support/LogTeste.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace sondex {
namespace {

namespace sim = gauge_sim::telemed;

// Renders answers from the simulator and reads them back through the reader's first- and
// second-generation decoders. Fault lines make the tank mismatch, drop the ID text or silence one
// tank. The configuration test covers which lines are accepted and which are refused. The cycle
// fixture then runs the real protocol family against a live simulator, over a pseudo-terminal or
// over HTTP on loopback, with the back office in this process. It checks both the orders the gauge
// received and the measurement bodies that were posted.
TEST(GaugeSimTelemedAnswers, ReadBackThroughTheReadersDecoders) {
  const auto config = sim::LerConfiguracao("tank 1 volume=8502\ntank 12 volume=25000.4\n"
                                           "tank 2 volume=1234 layout=long\n");
  const TRespostaTelemed v1 = DecodificarTelemed_V1(sim::RespostaTelemed_V1(config, "01"), "01");
  EXPECT_TRUE(v1.tanqueConfere);
  EXPECT_EQ(v1.volume, 8502);
  // The fraction of 25000.4 does not survive the decoder, which gives 25000.
  EXPECT_EQ(DecodificarTelemed_V1(sim::RespostaTelemed_V1(config, "12"), "12").volume, 25000);
  // Tank 3 is not configured, so there is no answer.
  EXPECT_EQ(sim::RespostaTelemed_V1(config, "3"), "");

  // The frames the reader sends are the ones the simulator checks.
  EXPECT_EQ(sim::QuadroTelemed("LM001"), QuadroTelemed_V2("LM001"));
  const std::string curta = sim::RespostaTelemed_V2(config, "LM001");
  const std::string longa = sim::RespostaTelemed_V2(config, "LM002");
  EXPECT_LT(curta.size() - 1, 46u);
  EXPECT_GE(longa.size() - 2, 46u);
  // The decoder matches tank "001" in the short answer and tank "2" in the long one, and both give
  // the configured volume.
  EXPECT_EQ(DecodificarTelemed_V2(curta, "001").volume, 8502);
  EXPECT_EQ(DecodificarTelemed_V2(longa, "2").volume, 1234);
  EXPECT_NE(sim::RespostaTelemed_V2(config, "ID01").find("ID"), std::string::npos);

  const auto outro = sim::LerConfiguracao("tank 1 volume=10\nfault other-tank\nfault no-id\n"
                                          "fault silent-tank=12\ntank 12 volume=5\n");
  // silent-tank=12 takes effect even though tank 12 is declared on a later line.
  EXPECT_FALSE(DecodificarTelemed_V1(sim::RespostaTelemed_V1(outro, "1"), "1").tanqueConfere);
  EXPECT_FALSE(DecodificarTelemed_V2(sim::RespostaTelemed_V2(outro, "LM1"), "1").tanqueConfere);
  EXPECT_EQ(sim::RespostaTelemed_V2(outro, "ID01").find("ID"), std::string::npos);
  EXPECT_EQ(sim::RespostaTelemed_V1(outro, "12"), "");
}

TEST(GaugeSimTelemedConfig, MistakesNameTheirLine) {
  const char* erradas[] = {
      "tank 0 volume=1",     "tank 1000 volume=1", "tank 1 volume=x", "tank 1 layout=wide",
      "fault silent-tank=a", "fault lightning",    "password"};
  for (const char* texto : erradas) {
    // Tank 0 and tank 1000 are refused, as are a non-numeric volume, an unknown layout, a
    // non-numeric silent tank, an unknown fault, and password with no value.
    EXPECT_THROW(sim::LerConfiguracao(texto), std::runtime_error) << texto;
  }
  const auto config = sim::LerConfiguracao("password 1234\nvolume-text\nfault delay=300\n");
  EXPECT_EQ(config.Senha, "1234");
  EXPECT_TRUE(config.VolumeTexto);
  EXPECT_EQ(config.Falhas.AtrasoMs, 300);
}

// Whole cycles of the real readers against the simulator, with the back office in this process.
class GaugeSimTelemedCicloTest : public testing::BackOfficeTest {
protected:
  // Registers back-office tanks with codes 11, 12 and 13, in order, for the given tank numbers. It
  // writes PROTOCOLO, TEMPO=200 and each key=value item of the semicolon-separated chaves into the
  // configuration file. It then runs one reading cycle of the protocol's family and closes the
  // port.
  void Ciclo(const std::string& protocolo, const std::string& chaves,
             const std::vector<std::string>& tanques) {
    IniciarSimulador();
    auto lista = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < tanques.size(); ++i) {
      lista.push_back(Tanque(static_cast<int>(11 + i), tanques[i], tanques[i]));
    }
    sim_->DefinirTanques(lista);
    std::unique_ptr<Tdm_veeder> dm = CriarModuloComToken();
    TIniFile ini(ArquivoConfiguracaoVeeder());
    for (const auto& [chave, valor] : std::vector<std::pair<std::string, std::string>>{
             {"PROTOCOLO", protocolo}, {"TEMPO", "200"}}) {
      ini.WriteString("CONFIGURACAO", chave, valor);
    }
    std::istringstream itens(chaves);
    for (std::string item; std::getline(itens, item, ';');) {
      const auto igual = item.find('=');
      // Splits at the first '=', so a value may itself hold '='.
      ini.WriteString("CONFIGURACAO", item.substr(0, igual), item.substr(igual + 1));
    }
    TComPort porta;
    porta.ReadTimeoutMs = 1000;
    TClientSocket socket;
    std::unique_ptr<TConexaoMedidor> conexao;
    TContextoLeitura contexto{ini, porta, socket, *dm, Clock(), conexao};
    // Clears earlier requests so that Medidas sees only the posts from this cycle.
    sim_->LimparRegistro();
    FamiliaDoProtocolo(TabelaFamilias(), protocolo)->ler(contexto);
    porta.Close();
  }
  // Returns the bodies of the measurement updates posted to the back office, in the order they
  // arrived.
  std::vector<std::string> Medidas() const {
    std::vector<std::string> corpos;
    for (const auto& r : sim_->RequisicoesPara("/TANQUE_MEDIDA/ATUALIZAR")) {
      corpos.push_back(r.Corpo);
    }
    return corpos;
  }
};

TEST_F(GaugeSimTelemedCicloTest, FirstGenerationOverAPseudoTerminal) {
  sim::SimuladorTelemed gauge(false,
                              sim::LerConfiguracao("tank 1 volume=8502\ntank 12 volume=300\n"
                                                   "fault silent-tank=2\ntank 2 volume=9\n"));
  const std::string dispositivo = gauge.AbrirPseudoTerminal();
  gauge.Iniciar();
  // Tank 2 is silent, so one post carries the two answered tanks with codes 11 and 13, while the
  // gauge still records all three orders.
  Ciclo("TELEMED_V1", "PORTA=" + dispositivo, {"01", "2", "12"});
  EXPECT_EQ(Medidas(),
            std::vector<std::string>{
                R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":8502,"TAM_BL_CALCULAR_DESCARGA":true},)"
                R"({"TAM_CD_TANQUE":13,"TAM_VL_VOLUME":300,"TAM_BL_CALCULAR_DESCARGA":true}])"});
  EXPECT_EQ(gauge.ComandosRecebidos(), (std::vector<std::string>{"*201*", "*22*", "*212*"}));
}

TEST_F(GaugeSimTelemedCicloTest, SecondGenerationOverHttpWithItsFaults) {
  struct Caso {
    std::string config;
    std::string senha; // SENHA of the configuration file; empty gives the default
    std::vector<std::string> medidas;
    std::vector<std::string> pedidos;
  } casos[] = {
      {"tank 1 volume=8502.5\nvolume-text\n",
       "",
       {R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":8502.5,"TAM_BL_CALCULAR_DESCARGA":true}])"},
       {"POST /CL/", "POST /OP/?ID=582947", "POST /MT/?tanque=01"}},
      {"password 99\ntank 1 volume=10\n",
       "99",
       {R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":10,"TAM_BL_CALCULAR_DESCARGA":true}])"},
       {"POST /CL/", "POST /OP/?ID=99", "POST /MT/?tanque=01"}},
      {"tank 1 volume=10\nfault refuse-password\n", "", {}, {"POST /CL/", "POST /OP/?ID=582947"}},
      {"tank 1 volume=10\nfault refuse-reading\n",
       "",
       {},
       {"POST /CL/", "POST /OP/?ID=582947", "POST /MT/?tanque=01"}},
      {"tank 1 volume=10\nfault silent-tank=1\n",
       "",
       {},
       {"POST /CL/", "POST /OP/?ID=582947", "POST /MT/?tanque=01"}},
  };
  // Each case uses a new gauge on a system-chosen port. The reader logs in, sends the password as
  // ID and asks for each tank, and an empty SENHA sends 582947. refuse-password stops before the
  // tank request. refuse-reading and a silent tank leave nothing posted, and volume-text keeps the
  // fraction 8502.5.
  for (const auto& c : casos) {
    sim::SimuladorTelemed gauge(true, sim::LerConfiguracao(c.config));
    const int porta = gauge.OuvirHttp(0);
    gauge.Iniciar();
    Ciclo("TELEMED",
          "REDE=YES;IP=127.0.0.1;PORTA_SOCKET=" + std::to_string(porta) + ";SENHA=" + c.senha,
          {"01"});
    EXPECT_EQ(Medidas(), c.medidas) << c.config;
    EXPECT_EQ(gauge.ComandosRecebidos(), c.pedidos) << c.config;
  }
}

} // namespace
} // namespace sondex
