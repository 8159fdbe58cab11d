// MEDLIQ: which item holds a tank's volume, the exchange with its acknowledgement and bounded wait,
// and the cycle's errors and hold.
#include "CicloMedidor.h"
#include "gauges/MedLiqProtocolo.h"
#include "platform/Exception.h"
#include "platform/Text.h"
#include "support/EnlaceRoteirizado.h"

#include <gtest/gtest.h>

#include <climits>

namespace sondex {
namespace {

using testing::EnlaceRoteirizado;
using testing::MensagensDiagnostico;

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
  for (const auto& c : casos) {
    EXPECT_EQ(ItemTanqueMedLiq(SepararTexto(',', c.resposta), c.numero), c.item)
        << testing::Escapar(c.resposta) << " tank " << c.numero;
  }
}

TEST(MedLiqItens, AnAnswerHoldsDataFrom11Characters) {
  EXPECT_FALSE(RespostaMedLiqComDados(""));
  EXPECT_FALSE(RespostaMedLiqComDados("1,2,3,4,56"));
  EXPECT_TRUE(RespostaMedLiqComDados("1,2,3,4,567"));
}

class MedLiqTest : public testing::CicloMedidorTest {
protected:
  void SetUp() override {
    CicloMedidorTest::SetUp();
    Ini().WriteInteger("CONFIGURACAO", "TEMPO", 250);
  }
  static testing::PassoRoteiro Comando(std::string confirmacao,
                                       std::vector<std::string> seguintes = {}) {
    return {std::string(kComandoMedLiq), std::move(confirmacao), std::move(seguintes)};
  }
};

TEST_F(MedLiqTest, TheAnswerIsReadOnceASecondAfterTheAcknowledgement) {
  EnlaceRoteirizado porta({Comando("?*", {"", "", "9,8,7,1500"})});
  EXPECT_EQ(getDadosMEDLIQ_V1(Ini(), Relogio(), porta), "9,8,7,1500");
  EXPECT_TRUE(porta.Concluido());
  EXPECT_EQ(Clock().Sonos(), (std::vector<std::int64_t>{250, 1000, 1000, 1000}));
  EXPECT_EQ(
      MensagensDiagnostico(),
      (std::vector<std::string>{"[Envio]C67B185A55E7DD", "Retorno->?*", "Retorno->9,8,7,1500"}));
}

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
  for (const char* confirmacao : {"", "?*\r\n", "?", "*?", "?*9,8,7,1500,2300", " ?*"}) {
    SCOPED_TRACE(testing::Escapar(confirmacao));
    std::filesystem::remove_all(Raiz() / "LOG");
    EnlaceRoteirizado porta({Comando(confirmacao)});
    EXPECT_THROW(getDadosMEDLIQ_V1(Ini(), Relogio(), porta), ProcessRestartRequested);
    const std::vector<std::string> log = MensagensDiagnostico();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[1].substr(0, 9), "Retorno->");
    EXPECT_EQ(
        std::vector<std::string>(log.end() - 2, log.end()),
        (std::vector<std::string>{"NÃO FOI POSSIVEL LER STRING NA PORTA", "Reinicia Processo!"}));
  }
}

TEST_F(MedLiqTest, ALinkThatFailsRaises) {
  EnlaceRoteirizado porta({Comando("?*")});
  porta.FalharLeitura = true;
  EXPECT_THROW(getDadosMEDLIQ_V1(Ini(), Relogio(), porta), EInOutError);
}

TEST_F(MedLiqTest, TheCycleMeasuresClosesThePortAndHoldsFiveMinutes) {
  Preparar({"1", "2"});
  EnlaceRoteirizado porta({Comando("?*", {"9,8,7,1500,2300"})});
  porta.Aberto = false;
  TContextoLeitura contexto = Contexto(porta);
  LeituraTanquesMEDLIQ_V1(contexto);
  EXPECT_FALSE(porta.Conectado());
  EXPECT_EQ(porta.BaudRate, TBaudRate::br1200); // the data module's port, with its own settings
  EXPECT_EQ(Clock().Sonos().back(), kEsperaProximaLeituraMedLiq);
  EXPECT_EQ(MensagensDiagnostico().back(), "Aguarda 5 min para proxima leitura");
  EXPECT_EQ(Medidas(),
            (std::vector<std::string>{
                R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":1500,"TAM_BL_CALCULAR_DESCARGA":true},)"
                R"({"TAM_CD_TANQUE":12,"TAM_VL_VOLUME":2300,"TAM_BL_CALCULAR_DESCARGA":true}])"}));
}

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
      ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError& erro) {
      EXPECT_EQ(erro.Message(), c.mensagem);
    }
    EXPECT_TRUE(Medidas().empty());
  }
}

} // namespace
} // namespace sondex
