// Telemed frames and answer decoding, the openers and exchanges over a scripted link on the fake
// clock, and the second generation's HTTP interface against a gauge served on loopback.
#include "gauges/TelemedProtocolo.h"
#include "platform/ConfiguracaoVeeder.h"
#include "platform/Exception.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "support/BackOfficeSupport.h"
#include "support/EnlaceRoteirizado.h"
#include "support/LogTeste.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace sondex {
namespace {

using testing::EnlaceRoteirizado;
using testing::Escapar;
using testing::MensagensDiagnostico;

// Counts only log lines that are exactly equal to the given text.
long Contar(const std::vector<std::string>& linhas, std::string_view linha) {
  return std::count(linhas.begin(), linhas.end(), linha);
}

TEST(TelemedQuadros, FramesCarryTheXorOfBodyAndEtx) {
  // The checksum is the XOR of every byte, so an empty body gives 0.
  EXPECT_EQ(CalcularLCRTelemed(""), 0x00);
  // 'I' ^ 'D' ^ '0' ^ '1' ^ ETX = 0x49 ^ 0x44 ^ 0x30 ^ 0x31 ^ 0x03.
  EXPECT_EQ(CalcularLCRTelemed("ID01\x03"), 0x0F);
  EXPECT_EQ(QuadroTelemed_V2("ID01"), std::string("\x02ID01\x03\x0F"));
  // 'L' ^ 'M' = 0x01; with "01" and ETX the checksum is ETX itself, with "001" it is '3'.
  EXPECT_EQ(QuadroTelemed_V2("LM01"), std::string("\x02LM01\x03\x03"));
  // The literal is split so that "3" is not absorbed into the preceding hex escape.
  EXPECT_EQ(QuadroTelemed_V2("LM001"), std::string("\x02LM001\x03"
                                                   "3"));
  // The read-all frame is a fixed four bytes ending in a zero byte. The explicit length keeps that
  // zero in the std::string.
  EXPECT_EQ(QuadroLerTodosTelemed_V2(), std::string("\x02MA\x00", 4));
  // A first-generation frame is "*2", the tank text, then "*".
  EXPECT_EQ(QuadroTelemed_V1("01"), "*201*");
  EXPECT_EQ(QuadroTelemed_V1("12"), "*212*");
}

// First generation: "<tank> <6 characters><volume, 6 digits>...".
TEST(TelemedDecodificacao, FirstGenerationFindsTheTankAndItsVolume) {
  // DecodificarTelemed_V1 searches for the tank number with its leading zeros dropped, and the
  // search must be followed by a non-digit. The volume's six digits are then taken from a position
  // that depends on the length of the tank number. Blanks inside the field are accepted, so "
  // 1234" reads as 1234.
  struct Caso {
    std::string tanque;
    std::string resposta;
    bool confere;
    std::string codigo;
    int volume;
  } casos[] = {
      {"1", "1 T+21.5012345 H0950\r\n", true, "1 ", 12345},
      // Leading zeros of the configured number do not matter: the search is for "1".
      {"01", "1 T+21.5012345 H0950\r\n", true, "1 ", 12345},
      {"001", "@@1 T+21.5012345 H0950\r\n", true, "1 ", 12345},
      // A 1 followed by another digit is tank 12, not tank 1.
      {"1", "12 T+21.5004321 H0950\r\n", false, "12", 0},
      // Tank 12's volume sits one character further right than tank 2's.
      {"12", "12 T+21.5004321 H0950\r\n", true, "12", 4321},
      {"2", "2 T+21.5000777 H0950\r\n", true, "2 ", 777},
      // No occurrence of the tank number: the answer is read from its start.
      {"7", "1 T+21.5012345 H0950\r\n", false, "1 ", 0},
      {"1", "1 T+21.5  1234 H0950\r\n", true, "1 ", 1234},
      // The answer's last character is never read: here the volume's last digit.
      {"1", "1 T+21.5012345", true, "1 ", 1234},
  };
  for (const auto& c : casos) {
    const TRespostaTelemed lida = DecodificarTelemed_V1(c.resposta, c.tanque);
    EXPECT_EQ(lida.tanqueConfere, c.confere) << c.tanque << " " << Escapar(c.resposta);
    EXPECT_EQ(lida.codigoRetorno, c.codigo) << c.tanque << " " << Escapar(c.resposta);
    // The volume is compared only when the tank matched, because non-matching answers report 0 or
    // whatever the code read.
    if (c.confere) {
      EXPECT_EQ(lida.volume, c.volume) << c.tanque << " " << Escapar(c.resposta);
    }
  }
}

// Second generation: from "LM", the tank at 3-5; the volume at 18-23 in a text shorter than 46
// characters, at 33-38 otherwise. The text is at most the answer's length minus one.
TEST(TelemedDecodificacao, SecondGenerationPicksTheVolumeByTheTextLength) {
  // The 46-character text holds "011111" at characters 18 to 23 and "022222" at 33 to 38. This
  // lets each case show which position was chosen.
  const std::string texto46 = "LM001ABCDEFGHIJKL011111MNOPQRSTU022222UVWXYZ\x03Q";
  ASSERT_EQ(texto46.size(), 46u);
  // The answer must hold 47 characters for 46 to be taken from "LM", since the last character is
  // dropped. So texto46 alone gives 11111, and texto46 plus "\r" gives 22222.
  struct Caso {
    std::string tanque;
    std::string resposta;
    bool confere;
    int volume;
  } casos[] = {
      {"001", texto46, true, 11111},          // 46 read, 45 from "LM"
      {"001", texto46 + "\r", true, 22222},   // 46 from "LM"
      {"001", "\x02" + texto46, true, 22222}, // STX ahead: still found, 46 from "LM"
      {"001", "\x02" + texto46.substr(0, 45), true, 11111},
      {"1", "@#\x02" + texto46.substr(0, 45), true, 11111}, // noise ahead moves nothing
      {"01", texto46, true, 11111},
      {"002", "\x02" + texto46, false, 0}, // another tank's answer
  };
  for (const auto& c : casos) {
    const TRespostaTelemed lida = DecodificarTelemed_V2(c.resposta, c.tanque);
    EXPECT_EQ(lida.tanqueConfere, c.confere) << c.tanque << " " << Escapar(c.resposta);
    EXPECT_EQ(lida.codigoRetorno, "001");
    if (c.confere) {
      EXPECT_EQ(lida.volume, c.volume) << c.tanque << " " << Escapar(c.resposta);
    }
  }
}

// A non-digit in the volume, in the returned tank or in the asked tank raises EConvertError, as
// does an empty asked tank or a first-generation answer cut before its volume.
TEST(TelemedDecodificacao, FieldsThatAreNotIntegersRaiseConversionErrors) {
  const std::pair<std::string, std::string> v1[] = {
      {"1", "1 T+21.50123X5 H0950\r\n"},                     // volume
      {"1", "1X T+21.5012345 H0950\r\n"},                    // returned tank
      {"A1", "1 T+21.5012345 H0950\r\n"},                    // asked tank
      {"", "1 T+21.5012345 H0950\r\n"},   {"1", "1 T+21.5"}, // the volume is missing altogether
  };
  for (const auto& [tanque, resposta] : v1) {
    EXPECT_THROW(DecodificarTelemed_V1(resposta, tanque), EConvertError) << Escapar(resposta);
  }
  const std::pair<std::string, std::string> v2[] = {
      {"001", "\x02LM001ABCDEFGHIJKL01X111MNOP\x03Q"},
      {"001", "\x02LMX01ABCDEFGHIJKL011111MNOP\x03Q"},
      {"x", "\x02LM001ABCDEFGHIJKL011111MNOP\x03Q"},
  };
  for (const auto& [tanque, resposta] : v2) {
    EXPECT_THROW(DecodificarTelemed_V2(resposta, tanque), EConvertError) << Escapar(resposta);
  }
}

// Every prefix of both answers, from empty up to v2's full length, must either decode to a
// non-negative volume or raise EConvertError. v1.substr clamps once the cut passes v1's shorter
// length.
TEST(TelemedDecodificacao, EveryCutOfAnAnswerDecodesOrRaisesWithoutReadingOutOfRange) {
  const std::string v1 = "@1 T+21.5012345 H0950\r\n";
  const std::string v2 = "\x02LM001ABCDEFGHIJKL011111MNOPQRSTU022222UVWXYZ\x03Q";
  for (std::size_t corte = 0; corte <= v2.size(); ++corte) {
    // Both decoders share a signature, so one pair type serves both in the braced list.
    for (const auto& [resposta, decodificar] :
         {std::pair{v1.substr(0, corte), &DecodificarTelemed_V1},
          std::pair{v2.substr(0, corte), &DecodificarTelemed_V2}}) {
      try {
        const TRespostaTelemed lida = decodificar(resposta, "1");
        EXPECT_GE(lida.volume, 0) << Escapar(resposta);
      } catch (const EConvertError&) {
      }
    }
  }
}

class TelemedEnlaceTest : public testing::StationTest {
protected:
  // TEMPO=250 makes the second-generation opener sleep 250 ms after its handshake.
  void SetUp() override {
    StationTest::SetUp();
    Configurar("TEMPO=250\r\n");
  }
  // This rewrites the whole configuration file, so each call replaces every earlier key, TEMPO
  // included.
  void Configurar(const std::string& chaves) {
    Escrever(ArquivoConfiguracaoVeeder(), "[CONFIGURACAO]\r\n" + chaves);
  }
  static TIniFile Ini() { return TIniFile(ArquivoConfiguracaoVeeder()); }
};

// The scripted link opens on Com3, the port used when no PORTA key is set. It takes 4800 baud and
// even parity with the check on, and sets RTS and DTR. A port that cannot be opened is tried until
// 22 failures have been logged, and then a process restart is requested.
TEST_F(TelemedEnlaceTest, FirstGenerationOpensWithTheModemLinesOnAndRetriesUntilThe22ndFailure) {
  EnlaceRoteirizado enlace({});
  enlace.Aberto = false;
  Configurar("BITSPORSEGUNDO=4800\r\nPARIDADE=even\r\n");
  AbrePortaComTelemed_V1(Ini(), enlace);
  EXPECT_TRUE(enlace.Conectado());
  EXPECT_EQ(enlace.Port, "Com3");
  EXPECT_EQ(enlace.BaudRate, TBaudRate::br4800);
  EXPECT_EQ(enlace.Parity.Bits, TParityBits::prEven);
  EXPECT_TRUE(enlace.Parity.Check);
  EXPECT_EQ(enlace.FlowControl.ControlRTS, TRTSFlowControl::rtsEnable);
  EXPECT_EQ(enlace.FlowControl.ControlDTR, TDTRFlowControl::dtrEnable);

  const std::string inexistente = "/dev/sondex-no-such-port";
  Configurar("PORTA=" + inexistente + "\r\n");
  TComPort porta;
  EXPECT_THROW(AbrePortaComTelemed_V1(Ini(), porta), ProcessRestartRequested);
  const auto linhas = MensagensDiagnostico();
  EXPECT_EQ(Contar(linhas, "Erro ao Abrir Porta serial:" + inexistente), 22);
  // The failed port keeps 9600 baud, since this configuration has no BITSPORSEGUNDO key.
  EXPECT_EQ(porta.BaudRate, TBaudRate::br9600);
}

// The handshake sends the ID01 frame, sleeps once for TEMPO and reads one answer. An answer
// without "ID", including an empty one, logs two more lines and requests a restart.
TEST_F(TelemedEnlaceTest, SecondGenerationHandshakeNeedsIdInTheAnswer) {
  const std::string id01 = QuadroTelemed_V2("ID01");
  struct Caso {
    std::string resposta;
    bool identificado;
  } casos[] = {{"\x02ID01 TELEMED\x03", true}, {"\x02XX\x03", false}, {"", false}};
  for (const auto& c : casos) {
    EnlaceRoteirizado enlace({{id01, c.resposta}});
    enlace.Aberto = false;
    // Sleep and log counts are taken before each case, so that only that case's sleeps and lines
    // are compared.
    const std::size_t sonos = Clock().Sonos().size();
    const std::size_t antes = MensagensDiagnostico().size();
    if (c.identificado) {
      AbrePortaComTelemed_V2(Ini(), Clock(), enlace);
    } else {
      EXPECT_THROW(AbrePortaComTelemed_V2(Ini(), Clock(), enlace), ProcessRestartRequested);
    }
    EXPECT_TRUE(enlace.Concluido());
    // The second generation leaves the modem lines as the port has them.
    EXPECT_EQ(enlace.FlowControl.ControlDTR, TDTRFlowControl::dtrDisable);
    EXPECT_EQ(enlace.FlowControl.ControlRTS, TRTSFlowControl::rtsDisable);
    EXPECT_EQ(Clock().Sonos().size(), sonos + 1);
    EXPECT_EQ(Clock().Sonos().back(), 250);
    const auto linhas = MensagensDiagnostico();
    std::vector<std::string> esperadas{"Envio->" + id01, "Retorno->" + c.resposta};
    if (!c.identificado) {
      esperadas.insert(esperadas.end(),
                       {"Não foi possivel comunica com o equipamento", "Reinicia Processo!"});
    }
    EXPECT_EQ(std::vector<std::string>(linhas.begin() + static_cast<long>(antes), linhas.end()),
              esperadas);
  }
}

// getDadosTelemed_V2 sleeps 5000 ms before the first read and after each empty one. With 58 empty
// reads the answer arrives on read 59 and is returned. After 59 empty reads it gives up with an
// empty string, before the 60th read.
TEST_F(TelemedEnlaceTest, SecondGenerationWaitsForAnAnswerAtMost59ReadsAndGivesUpOnThe60th) {
  const std::string lm = QuadroTelemed_V2("LM001");
  const std::string resposta = "\x02LM001ABCDEFGHIJKL011111MNOP\x03Q";
  struct Caso {
    int vazias; // empty reads before the answer arrives
    std::string esperado;
  } casos[] = {{0, resposta}, {3, resposta}, {58, resposta}, {59, ""}};
  for (const auto& c : casos) {
    // The reply is the first read's; each later part one more read.
    testing::PassoRoteiro passo{lm, resposta};
    // The step's first reply is empty, followed by vazias - 1 more empty parts and then the
    // answer. The answer therefore comes on read vazias + 1.
    if (c.vazias > 0) {
      passo = {lm, "", std::vector<std::string>(static_cast<std::size_t>(c.vazias - 1))};
      passo.Depois.push_back(resposta);
    }
    EnlaceRoteirizado enlace({passo});
    const std::size_t sonos = Clock().Sonos().size();
    EXPECT_EQ(getDadosTelemed_V2(Clock(), enlace, "001"), c.esperado) << c.vazias;
    // Five seconds before the first read and after each empty one, never longer.
    const auto todos = Clock().Sonos();
    EXPECT_EQ(std::vector<std::int64_t>(todos.begin() + static_cast<long>(sonos), todos.end()),
              std::vector<std::int64_t>(static_cast<std::size_t>(1 + c.vazias), 5000))
        << c.vazias;
  }
  const auto linhas = MensagensDiagnostico();
  // The "mais de 5 min" line appears once per call, so four times. The numbered wait lines are
  // counted per empty read: "1" appears in the three cases that had any empty read, and "59" only
  // in the last case.
  EXPECT_EQ(Contar(linhas, "Aguardando Retorno... Pode demorar mais de 5 min..."), 4);
  EXPECT_EQ(Contar(linhas, "1 Aguardando Retorno... Pode demorar até 5 min..."), 3);
  EXPECT_EQ(Contar(linhas, "59 Aguardando Retorno... Pode demorar até 5 min..."), 1);
  EXPECT_EQ(Contar(linhas, "Retorno->" + resposta), 4);
}

// The read-all command sends its frame without needing an answer. It rewrites
// INVERVALO_ENTRE_LEITURAS to "10" only when the key is missing or is exactly "0". "00", "5" and
// an empty value are left unchanged.
TEST_F(TelemedEnlaceTest, ReadAllCommandSetsTheIntervalOnlyWhenItIsExactlyZero) {
  const std::pair<std::optional<std::string>, std::string> casos[] = {
      {std::nullopt, "10"}, {"0", "10"}, {"00", "00"}, {"5", "5"}, {"", ""}};
  for (const auto& [antes, depois] : casos) {
    Configurar(antes ? "INVERVALO_ENTRE_LEITURAS=" + *antes + "\r\n" : "");
    TIniFile ini = Ini();
    EnlaceRoteirizado enlace({{QuadroLerTodosTelemed_V2(), ""}});
    lerTodosTanquesTelemed_V2(ini, enlace);
    EXPECT_TRUE(enlace.Concluido());
    EXPECT_EQ(Ini().ReadString("CONFIGURACAO", "INVERVALO_ENTRE_LEITURAS", "missing"), depois)
        << antes.value_or("missing");
  }
}

// The gauge's HTTP interface on loopback: a canned answer per request target (path and query),
// 404 for any other; every request recorded as method and target.
class InterfaceTelemed {
public:
  InterfaceTelemed() {
    // Every POST target matches ".*". The request is recorded under the lock before the canned
    // answer is looked up by its exact target, so unknown targets are recorded too.
    servidor_.Post(".*", [this](const httplib::Request& pedido, httplib::Response& resposta) {
      std::lock_guard trava(mutex_);
      pedidos_.push_back(pedido.method + " " + pedido.target);
      const auto canned = respostas_.find(pedido.target);
      if (canned == respostas_.end()) {
        resposta.status = 404;
        return;
      }
      resposta.status = canned->second.first;
      resposta.set_content(canned->second.second, "application/json");
    });
    // Binding to any free port on loopback lets tests run side by side. The constructor spins
    // until the server runs, so a request cannot arrive before it listens.
    porta_ = servidor_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { servidor_.listen_after_bind(); });
    while (!servidor_.is_running()) {
      std::this_thread::yield();
    }
  }
  // The destructor stops the server and joins its thread. Copying is deleted because the handler
  // captures this.
  ~InterfaceTelemed() { Parar(); }
  InterfaceTelemed(const InterfaceTelemed&) = delete;
  InterfaceTelemed& operator=(const InterfaceTelemed&) = delete;

  void Responder(const std::string& alvo, int status, std::string corpo) {
    std::lock_guard trava(mutex_);
    respostas_[alvo] = {status, std::move(corpo)};
  }
  std::vector<std::string> Pedidos() const {
    std::lock_guard trava(mutex_);
    return pedidos_;
  }
  int Porta() const { return porta_; }
  void Parar() {
    servidor_.stop();
    if (thread_.joinable()) {
      thread_.join();
    }
  }

private:
  httplib::Server servidor_;
  std::thread thread_;
  int porta_ = 0;
  // The mutex is mutable so that the const Pedidos can lock it while the server thread is writing.
  mutable std::mutex mutex_;
  std::map<std::string, std::pair<int, std::string>> respostas_;
  std::vector<std::string> pedidos_;
};

// The volume text is inserted raw, so callers pass a number, a quoted string or null.
std::string Leitura(const std::string& volume) {
  return R"({"LeituraTanque":[{"Tanque":1,"VolumeMedido":)" + volume + "}]}";
}

class TelemedRedeTest : public testing::BackOfficeTest {
protected:
  void SetUp() override {
    BackOfficeTest::SetUp();
    // Every test starts with canned close and open answers. The open answer is keyed by the
    // password in kSenha.
    gauge_.Responder("/CL/", 200, "{}");
    gauge_.Responder("/OP/?ID=" + std::string(kSenha), 200, R"({"Ok":"Conectado"})");
  }
  void Configurar(const std::string& senha) {
    Escrever(ArquivoConfiguracaoVeeder(),
             "[CONFIGURACAO]\r\nPROTOCOLO=TELEMED\r\nREDE=YES\r\nIP=127.0.0.1\r\nPORTA_SOCKET=" +
                 std::to_string(gauge_.Porta()) + "\r\nSENHA=" + senha + "\r\n");
  }
  static TIniFile Ini() { return TIniFile(ArquivoConfiguracaoVeeder()); }

  static constexpr std::string_view kSenha = "SEGREDO4711";
  InterfaceTelemed gauge_;
};

// Each tank costs three POSTs in order: close, open and reading. With an empty password the open
// request carries the ID 582947 rather than the configured value. Tank 02's text "2000,25" is read
// with the regional comma as 2000.25. Tank 03 reads 0, so it is neither uploaded nor logged as a
// TANQUE line.
TEST_F(TelemedRedeTest, CycleAsksEveryTankWithThreeRequestsAndUploadsTheVolumes) {
  IniciarSimulador();
  sim_->DefinirTanques(nlohmann::ordered_json::array(
      {Tanque(11, "01", "01"), Tanque(12, "02", "02"), Tanque(13, "03", "03")}));
  // Empty: the default password goes.
  Configurar("");
  gauge_.Responder("/OP/?ID=582947", 200, R"({"Ok":"Conectado"})");
  gauge_.Responder("/MT/?tanque=01", 200, Leitura("1234.5"));
  gauge_.Responder("/MT/?tanque=02", 200, Leitura(R"("2000,25")"));
  gauge_.Responder("/MT/?tanque=03", 200, Leitura("0"));
  std::unique_ptr<Tdm_veeder> dm = CriarModuloComToken();
  TIniFile ini = Ini();
  EnlaceRoteirizado enlace({});
  testing::RedeRoteirizada rede(enlace);
  std::unique_ptr<TConexaoMedidor> conexao;
  TContextoLeitura contexto{ini, enlace, rede, *dm, Clock(), conexao};
  sim_->LimparRegistro();
  const std::size_t antes = MensagensDiagnostico().size();

  LeituraTanquesTelemed_V2(contexto);

  std::vector<std::string> esperados;
  for (const std::string tanque : {"01", "02", "03"}) {
    esperados.insert(esperados.end(),
                     {"POST /CL/", "POST /OP/?ID=582947", "POST /MT/?tanque=" + tanque});
  }
  EXPECT_EQ(gauge_.Pedidos(), esperados);
  const auto envios = sim_->RequisicoesPara("/TANQUE_MEDIDA/ATUALIZAR");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_EQ(envios[0].Corpo,
            R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":1234.5,"TAM_BL_CALCULAR_DESCARGA":true},)"
            R"({"TAM_CD_TANQUE":12,"TAM_VL_VOLUME":2000.25,"TAM_BL_CALCULAR_DESCARGA":true}])");
  const auto linhas = MensagensDiagnostico();
  const std::vector<std::string> ciclo(linhas.begin() + static_cast<long>(antes), linhas.end());
  ASSERT_GE(ciclo.size(), 2u);
  EXPECT_EQ(ciclo[0], "Leitura de Tanques TELEMED_V2");
  EXPECT_EQ(std::vector<std::string>(ciclo.begin() + 2, ciclo.end()),
            (std::vector<std::string>{Leitura("1234.5"), "TANQUE 01 VOLUME: 1234,5",
                                      Leitura(R"("2000,25")"), "TANQUE 02 VOLUME: 2000,25",
                                      Leitura("0")}));
  // Only the serial cycle's read-all command touches the interval.
  EXPECT_EQ(ini.ReadString("CONFIGURACAO", "INVERVALO_ENTRE_LEITURAS", "missing"), "missing");
  EXPECT_TRUE(enlace.Enviados().empty());
}

// Each case uses a fresh gauge. An open answer holding Erro stops before the reading and gives 0.
// An open answered with 500 is passed over and the reading still happens. A reading with Erro, or
// answered with 500, gives 0, and only the Erro body is logged.
TEST_F(TelemedRedeTest, RefusalsAndStatusesGiveNoVolumeWhereTheGaugeSaysSo) {
  const std::string op = "/OP/?ID=" + std::string(kSenha);
  struct Caso {
    const char* nome;
    int statusOp;
    std::string corpoOp;
    int statusMt;
    std::string corpoMt;
    double volume;
    bool pedeMt;
    std::vector<std::string> linhas;
  } casos[] = {
      {"refused password",
       200,
       R"({"Erro":"Senha invalida"})",
       200,
       Leitura("10"),
       0,
       false,
       {R"({"Erro":"Senha invalida"})"}},
      {"open answered 500", 500, "", 200, Leitura("10"), 10, true, {Leitura("10")}},
      {"tank refused",
       200,
       "{}",
       200,
       R"({"Erro":"Tanque inexistente"})",
       0,
       true,
       {R"({"Erro":"Tanque inexistente"})"}},
      {"reading answered 500", 200, "{}", 500, "{}", 0, true, {}},
      {"fractional number",
       200,
       "{}",
       200,
       Leitura("8502.75"),
       8502.75,
       true,
       {Leitura("8502.75")}},
  };
  Configurar(std::string(kSenha));
  for (const auto& c : casos) {
    InterfaceTelemed gauge;
    gauge.Responder("/CL/", 200, "{}");
    gauge.Responder(op, c.statusOp, c.corpoOp);
    gauge.Responder("/MT/?tanque=5", c.statusMt, c.corpoMt);
    TIniFile ini = Ini();
    ini.WriteInteger("CONFIGURACAO", "PORTA_SOCKET", gauge.Porta());
    const std::size_t antes = MensagensDiagnostico().size();
    EXPECT_EQ(LeituraTanquesTelemed_V2EmRede(ini, "5"), c.volume) << c.nome;
    std::vector<std::string> pedidos{"POST /CL/", "POST " + op};
    if (c.pedeMt) {
      pedidos.push_back("POST /MT/?tanque=5");
    }
    EXPECT_EQ(gauge.Pedidos(), pedidos) << c.nome;
    const auto linhas = MensagensDiagnostico();
    EXPECT_EQ(std::vector<std::string>(linhas.begin() + static_cast<long>(antes), linhas.end()),
              c.linhas)
        << c.nome;
  }
}

// falha turns an exception into its class name and message, or into "no error". Unreadable JSON
// raises EJSONException. A volume that is text not in the regional format, or null, raises
// EConvertError. A stopped gauge raises ERESTClientError. None of the messages or logs may contain
// the password.
TEST_F(TelemedRedeTest, UnreadableAnswersAndTransportFailuresRaiseWithoutShowingThePassword) {
  Configurar(std::string(kSenha));
  const std::string op = "/OP/?ID=" + std::string(kSenha);
  auto falha = [&](const std::function<void()>& ler) -> std::string {
    try {
      ler();
    } catch (const Exception& e) {
      return e.ClassName() + " Erro: " + e.what();
    }
    return "no error";
  };
  const std::pair<std::string, std::string> corpos[] = {
      {"<html>erro</html>", "EJSONException"},
      {"[1,2]", "EJSONException"},
      {R"({"LeituraTanque":[]})", "EJSONException"},
      {R"({"LeituraTanque":[{"Tanque":1}]})", "EJSONException"},
      {Leitura(R"("8502.75")"), "EConvertError"}, // a text not in the regional format
      {Leitura(R"("abc")"), "EConvertError"},
      {Leitura("null"), "EConvertError"},
  };
  std::vector<std::string> mensagens;
  for (const auto& [corpo, classe] : corpos) {
    gauge_.Responder("/MT/?tanque=1", 200, corpo);
    const std::string mensagem = falha([&] { LeituraTanquesTelemed_V2EmRede(Ini(), "1"); });
    EXPECT_TRUE(mensagem.starts_with(classe + " Erro: ")) << corpo << ": " << mensagem;
    mensagens.push_back(mensagem);
  }
  // Only the open answer is replaced here, so the EJSONException comes from the open step and not
  // from the reading.
  gauge_.Responder(op, 200, "not json");
  const std::string naAbertura = falha([&] { LeituraTanquesTelemed_V2EmRede(Ini(), "1"); });
  EXPECT_TRUE(naAbertura.starts_with("EJSONException Erro: ")) << naAbertura;
  mensagens.push_back(naAbertura);

  gauge_.Parar();
  const std::string recusada = falha([&] { LeituraTanquesTelemed_V2EmRede(Ini(), "1"); });
  EXPECT_TRUE(recusada.starts_with("ERESTClientError Erro: ")) << recusada;
  mensagens.push_back(recusada);
  for (const auto& mensagem : mensagens) {
    EXPECT_EQ(mensagem.find(kSenha), std::string::npos) << mensagem;
  }
  EXPECT_EQ(TodosOsLogs().find(kSenha), std::string::npos);
}

} // namespace
} // namespace sondex
