// MEDLIQ: which item holds a tank's volume, the exchange with its acknowledgement and bounded wait,
// and the cycle's errors and hold.
#include "modulos/MedLiq.h"

#include "CicloMedidor.h"
#include "gauges/MedLiqProtocolo.h"
#include "platform/Exception.h"
#include "platform/Text.h"
#include "support/EnlaceRoteirizado.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <thread>

namespace sondex {
namespace {

using testing::EnlaceRoteirizado;
using testing::MensagensDiagnostico;

// The cases trace the rule in the test's name: tank N reads item N+2 of the split answer, so tank
// 1 reads index 3 ("1500"), tank 0 reads index 2 ("7") and tank -2 reads index 0 ("9"). Any index
// past either end of the items gives no item, and so do INT_MAX and INT_MIN, where adding 2 to an
// int is out of range.
TEST(MedLiqItens, TankNTakesItemNPlus2AsTheAnswerSplits) {
  struct Caso {
    const char* resposta;
    int numero;
    std::optional<std::string> item;
  } casos[] = {
      {"9,8,7,1500,2300", 1, "1500"}, // the fourth item; items 0 to 2 are never read
      {"9,8,7,1500,2300", 2, "2300"},
      {"9,8,7,1500,2300", 3, std::nullopt},
      {"9,8,7,1500,2300", 0, "7"},
      {"9,8,7,1500,2300", -2, "9"},
      {"9,8,7,1500,2300", -3, std::nullopt},
      {"9,8,7,1500,2300", INT_MAX, std::nullopt},
      {"9,8,7,1500,2300", INT_MIN, std::nullopt},
      {"9,8,7,1500,", 2, ""},            // a trailing comma adds an empty item
      {"9,8 7,1500", 1, "1500"},         // a blank ends an item too
      {"9,8,7\r\n1500,2300", 1, "1500"}, // and so does a line break
      {"9 ,8,7,1500,2300", 1, "1500"},   // a blank before the comma shifts nothing
      {"\"9,8\",7,6,1500", 1, "1500"},   // a quoted part is one item
      {"", 1, std::nullopt},
  };
  // The answer goes through SepararTexto before the lookup, so the blank, line-break and quote
  // cases check the split as the item lookup sees it.
  for (const auto& c : casos) {
    EXPECT_EQ(ItemTanqueMedLiq(SepararTexto(',', c.resposta), c.numero), c.item)
        << testing::Escapar(c.resposta) << " tank " << c.numero;
  }
}

// The boundary is length alone: the ten-character answer is rejected and the eleven-character one
// is accepted.
TEST(MedLiqItens, AnAnswerHoldsDataFrom11Characters) {
  EXPECT_FALSE(RespostaMedLiqComDados(""));
  EXPECT_FALSE(RespostaMedLiqComDados("1,2,3,4,56"));
  EXPECT_TRUE(RespostaMedLiqComDados("1,2,3,4,567"));
}

// TEMPO is set to 250 so that the sleep taken before the acknowledgement is read stands apart from
// the 1000 ms answer waits in the expected sleep lists.
class MedLiqTest : public testing::CicloMedidorTest {
protected:
  void SetUp() override {
    CicloMedidorTest::SetUp();
    Ini().WriteInteger("CONFIGURACAO", "TEMPO", 250);
  }
  // Builds one script step: the link expects the MEDLIQ command, replies with the acknowledgement,
  // then hands out the seguintes entries to later reads in order.
  static testing::PassoRoteiro Comando(std::string confirmacao,
                                       std::vector<std::string> seguintes = {}) {
    return {std::string(kComandoMedLiq), std::move(confirmacao), std::move(seguintes)};
  }
};

TEST_F(MedLiqTest, TheAnswerIsReadOnceASecondAfterTheAcknowledgement) {
  // Two empty reads come before the answer. That gives the 250 ms TEMPO sleep and then one 1000 ms
  // wait before each of the three answer reads; the empty reads leave no log line.
  EnlaceRoteirizado porta({Comando("?*", {"", "", "9,8,7,1500"})});
  EXPECT_EQ(getDadosMEDLIQ_V1(Ini(), Relogio(), porta), "9,8,7,1500");
  EXPECT_TRUE(porta.Concluido());
  EXPECT_EQ(Clock().Sonos(), (std::vector<std::int64_t>{250, 1000, 1000, 1000}));
  EXPECT_EQ(
      MensagensDiagnostico(),
      (std::vector<std::string>{"[Envio]C67B185A55E7DD", "Retorno->?*", "Retorno->9,8,7,1500"}));
}

// With nothing after the acknowledgement, every answer read is empty. The exchange takes one TEMPO
// sleep plus kMaximoLeiturasRespostaMedLiq one-second sleeps, and it returns an empty string
// rather than raising.
TEST_F(MedLiqTest, AGaugeThatNeverAnswersGivesNoDataAfterThreeMinutes) {
  EnlaceRoteirizado porta({Comando("?*")});
  EXPECT_EQ(getDadosMEDLIQ_V1(Ini(), Relogio(), porta), "");
  const std::vector<std::int64_t> sonos = Clock().Sonos();
  ASSERT_EQ(sonos.size(), 1u + kMaximoLeiturasRespostaMedLiq);
  EXPECT_EQ(sonos.front(), 250);
  EXPECT_EQ(std::count(sonos.begin(), sonos.end(), 1000), kMaximoLeiturasRespostaMedLiq);
  EXPECT_EQ(MensagensDiagnostico(),
            (std::vector<std::string>{"[Envio]C67B185A55E7DD", "Retorno->?*"}));
}

TEST_F(MedLiqTest, AnythingButExactlyTheAcknowledgementRestarts) {
  // Each value differs from "?*" in one way: it is empty, has a trailing line break, lacks or
  // swaps a character, carries data after the mark, or has a leading blank.
  for (const char* confirmacao : {"", "?*\r\n", "?", "*?", "?*9,8,7,1500,2300", " ?*"}) {
    SCOPED_TRACE(testing::Escapar(confirmacao));
    // Clears the log folder so that MensagensDiagnostico holds only this case's lines.
    std::filesystem::remove_all(Raiz() / "LOG");
    EnlaceRoteirizado porta({Comando(confirmacao)});
    EXPECT_THROW(getDadosMEDLIQ_V1(Ini(), Relogio(), porta), ProcessRestartRequested);
    const std::vector<std::string> log = MensagensDiagnostico();
    ASSERT_GE(log.size(), 4u);
    // The second log line echoes whatever came back, and the last two are the read-failure message
    // and the restart notice.
    EXPECT_EQ(log[1].substr(0, 9), "Retorno->");
    EXPECT_EQ(
        std::vector<std::string>(log.end() - 2, log.end()),
        (std::vector<std::string>{"NÃO FOI POSSIVEL LER STRING NA PORTA", "Reinicia Processo!"}));
  }
}

// A failing read raises EInOutError, not the restart request and not an empty result.
TEST_F(MedLiqTest, ALinkThatFailsRaises) {
  EnlaceRoteirizado porta({Comando("?*")});
  porta.FalharLeitura = true;
  EXPECT_THROW(getDadosMEDLIQ_V1(Ini(), Relogio(), porta), EInOutError);
}

// Tanks 1 and 2 take items 3 and 4, so tank codes 11 and 12 are posted with 1500 and 2300 in one
// body.
TEST_F(MedLiqTest, TheCycleMeasuresClosesThePortAndHoldsFiveMinutes) {
  Preparar({"1", "2"});
  EnlaceRoteirizado porta({Comando("?*", {"9,8,7,1500,2300"})});
  // The port starts closed, so the cycle has to open it; the later Conectado check shows that the
  // cycle closes it again.
  porta.Aberto = false;
  TContextoLeitura contexto = Contexto(porta);
  LeituraTanquesMEDLIQ_V1(contexto);
  EXPECT_FALSE(porta.Conectado());
  EXPECT_EQ(porta.BaudRate, TBaudRate::br1200); // the data module's port, with its own settings
  // The last sleep is the hold before the next reading.
  EXPECT_EQ(Clock().Sonos().back(), kEsperaProximaLeituraMedLiq);
  EXPECT_EQ(MensagensDiagnostico().back(), "Aguarda 5 min para proxima leitura");
  EXPECT_EQ(Medidas(),
            (std::vector<std::string>{
                R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":1500,"TAM_BL_CALCULAR_DESCARGA":true},)"
                R"({"TAM_CD_TANQUE":12,"TAM_VL_VOLUME":2300,"TAM_BL_CALCULAR_DESCARGA":true}])"}));
}

// Each case fails an int conversion, from a letter in an item, an empty item after a trailing
// comma, or a non-numeric tank number. The EConvertError leaves the cycle before anything is
// posted.
TEST_F(MedLiqTest, ANonIntegerTankNumberOrItemEndsTheCycleWithNothingSent) {
  struct Caso {
    std::vector<std::string> tanques;
    const char* resposta;
    const char* mensagem;
  } casos[] = {
      {{"1", "2"}, "9,8,7,1500,23x0", "'23x0' is not a valid integer value"},
      {{"1", "2"}, "9,8,7,1500,", "'' is not a valid integer value"},
      {{"1", "A"}, "9,8,7,1500,2300", "'A' is not a valid integer value"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resposta);
    Preparar(c.tanques);
    EnlaceRoteirizado porta({Comando("?*", {c.resposta})});
    TContextoLeitura contexto = Contexto(porta);
    try {
      LeituraTanquesMEDLIQ_V1(contexto);
      // Reaching this line means the cycle finished without the conversion error that every case
      // expects.
      ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError& erro) {
      EXPECT_EQ(erro.Message(), c.mensagem);
    }
    EXPECT_TRUE(Medidas().empty());
  }
}

// The simulated gauge over a pseudo-terminal, read through the serial port component on the fake
// clock. The waits are the fake clock's, so some real time goes with each: the configured "TEMPO"
// sleep lets the acknowledgement arrive before it is read, and the once-a-second reads span a few
// real seconds, well past the gauge's measuring time.
class MedLiqSimuladoTest : public MedLiqTest {
protected:
  // The pseudo-terminal's name becomes both the test port's device and the PORTA setting, so the
  // direct exchange and the cycle reach the same simulated gauge.
  void Iniciar(const std::string& configuracao) {
    medidor_ = std::make_unique<gauge_sim::medliq::SimuladorMedLiq>(
        gauge_sim::medliq::LerConfiguracao(configuracao));
    porta_.Port = medidor_->AbrirPseudoTerminal();
    medidor_->Iniciar();
    Ini().WriteString("CONFIGURACAO", "PORTA", porta_.Port);
    porta_.ReadTimeoutMs = 10;
    porta_.Open();
    // Only the 250 ms TEMPO sleep is stretched, to 500 ms of real time; every other fake sleep,
    // the one-second answer waits included, costs 5 ms of real time.
    Clock().AoDormir = [](std::int64_t ms) {
      std::this_thread::sleep_for(std::chrono::milliseconds(ms == 250 ? 500 : 5));
    };
  }
  // The sleep hook is dropped first so that later fake sleeps cost no real time, and the port is
  // closed before the simulator goes.
  void TearDown() override {
    Clock().AoDormir = nullptr;
    porta_.Close();
    medidor_.reset();
    MedLiqTest::TearDown();
  }

  std::unique_ptr<gauge_sim::medliq::SimuladorMedLiq> medidor_;
  TComPort porta_;
};

// Each fault line appended to the tank script changes how the simulator answers. A short answer
// comes back as it is, no answer gives "", and a wrong or newline-ended acknowledgement restarts
// the process.
TEST_F(MedLiqSimuladoTest, TheExchangeMeetsEachBehaviourOfTheGauge) {
  const std::string tanques = "tank 1 volume=15230\ntank 2 volume=8400\nmeasure 1200\n";
  struct Caso {
    const char* falhas;
    std::optional<std::string> resposta; // none: the process restarts
  } casos[] = {
      {"", "0,0,2,15230,8400"},
      {"fault short-answer", "0,0,2,1523"},
      {"fault no-answer", ""},
      {"fault wrong-ack", std::nullopt},
      {"fault ack-newline", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.falhas);
    Iniciar(tanques + c.falhas);
    if (c.resposta) {
      EXPECT_EQ(getDadosMEDLIQ_V1(Ini(), Relogio(), porta_), *c.resposta);
    } else {
      EXPECT_THROW(getDadosMEDLIQ_V1(Ini(), Relogio(), porta_), ProcessRestartRequested);
    }
    // In every case the gauge got exactly one command, so neither a fault nor a restart leads to a
    // resend.
    EXPECT_EQ(medidor_->ComandosRecebidos(), std::vector<std::string>{"C67B185A55E7DD"});
    // Closes the port so that the next case's Iniciar can reopen it on a fresh pseudo-terminal.
    porta_.Close();
  }
}

// Tank 5 would read item 7, but the answer has items only up to index 4. It is logged as missing
// and left out of the post, while tanks 1 and 2 are posted.
TEST_F(MedLiqSimuladoTest, ACycleSendsTheTanksTheGaugeListsAndHolds) {
  Preparar({"1", "2", "5"});
  Iniciar("tank 1 volume=15230\ntank 2 volume=8400\nmeasure 1200\n");
  porta_.Close(); // the cycle opens it
  TContextoLeitura contexto = Contexto(porta_);
  // If the cycle raises, the whole log joined with '|' is printed to help diagnose the failure.
  ASSERT_NO_THROW(LeituraTanquesMEDLIQ_V1(contexto)) << testing::Escapar([] {
    std::string todas;
    for (const auto& linha : MensagensDiagnostico()) {
      todas += linha + "|";
    }
    return todas;
  }());
  EXPECT_EQ(Medidas(),
            (std::vector<std::string>{
                R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":15230,"TAM_BL_CALCULAR_DESCARGA":true},)"
                R"({"TAM_CD_TANQUE":12,"TAM_VL_VOLUME":8400,"TAM_BL_CALCULAR_DESCARGA":true}])"}));
  const std::vector<std::string> log = MensagensDiagnostico();
  EXPECT_NE(std::find(log.begin(), log.end(), "Retorno->0,0,2,15230,8400"), log.end());
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& linha) {
    return linha.starts_with("STRING INEXISTENTE TANQUE 5 ");
  }));
  EXPECT_FALSE(porta_.Connected());
  EXPECT_EQ(Clock().Sonos().back(), kEsperaProximaLeituraMedLiq);
}

} // namespace
} // namespace sondex
