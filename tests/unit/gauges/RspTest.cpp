// RSP gauges: the request text, the one-pass answer fields, the answer check, the volume number
// form, and the reader's faults that the traces cannot show.
#include "gauges/RspProtocolo.h"
#include "platform/Exception.h"
#include "unit/gauges/LeituraRoteirizada.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace sondex {
namespace {

using testing::EnlaceRoteirizado;

TEST(RspProtocolo, TheRequestCarriesThePlaceInTheListAndTheProbe) {
  EXPECT_EQ(PedidoRSP(3, 9), "[3]<get><product_volume><probe><9>(end)");
  EXPECT_EQ(PedidoRSP(12, 0), "[12]<get><product_volume><probe><0>(end)");
}

TEST(RspProtocolo, FieldsAreTheTextBetweenEachOpeningAndClosingBracket) {
  const std::string resposta = "[3]<ok><product_volume><9><3><+00012345E-02>(end)";
  struct Caso {
    std::string resposta;
    int campo;
    std::string esperado;
  };
  const std::vector<Caso> casos = {
      {resposta, 1, "ok"},
      {resposta, 2, "product_volume"},
      {resposta, 4, "3"},
      {resposta, 5, "+00012345E-02"},
      // A field that does not exist is empty.
      {resposta, 6, ""},
      {resposta, 0, ""},
      {"", 1, ""},
      // Characters outside the brackets are ignored, empty fields count.
      {"xx<ok>yy<>zz<7>", 3, "7"},
      {"<ok><><>", 2, ""},
      // Unbalanced brackets: a second "<" starts the field again; a lone ">" ends an empty field
      // (or repeats the last one gathered); a field never closed does not exist.
      {"<o<ok>", 1, "ok"},
      {">x<ok>", 1, ""},
      {">x<ok>", 2, "ok"},
      {"<ok>x>", 2, "ok"},
      {"<ok><a><b><3", 4, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resposta + " field " + std::to_string(c.campo));
    EXPECT_EQ(getValoresRetornoRSP(c.resposta, c.campo), c.esperado);
  }
}

TEST(RspProtocolo, AnAnswerCountsOnlyWithOkAndTheRequestNumberInField4) {
  struct Caso {
    const char* resposta;
    int pedido;
    bool confere;
  };
  const std::vector<Caso> casos = {
      {"<ok><v><9><3><+00012345E-02>", 3, true},
      {"<ok><v><9><07><+00012345E-02>", 7, true},
      {"<OK><v><9><3><+00012345E-02>", 3, false},
      {"<ok ><v><9><3><+00012345E-02>", 3, false},
      {"<ok><v><9><2><+00012345E-02>", 3, false},
      // The probe number in field 4 is not the request number.
      {"<ok><v><3><9><+00012345E-02>", 3, false},
      {"<ok><v><9><x><+00012345E-02>", 3, false},
      {"<ok><v><9><>", 3, false},
      {"<ok><v><9>", 3, false},
      // Fields out of order.
      {"<3><v><9><ok><+00012345E-02>", 3, false},
      {"", 1, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resposta);
    EXPECT_EQ(RespostaRSPConfere(c.resposta, c.pedido), c.confere);
  }
}

TEST(RspProtocolo, VolumeNumberForm) {
  struct Caso {
    const char* campo;
    std::optional<double> volume;
  };
  const std::vector<Caso> casos = {
      {"+00012345E-02", 123.45},
      {"+00012345E+02", 1234500},
      // Character 11 is then a digit: only "-" divides.
      {"+00012345E002", 1234500},
      {"+00000000E+00", 0},
      {"+99999999E+00", 99999999},
      {"+00000001E-99", 1e-99},
      // Characters 1 and 10, and anything after 13, are not examined.
      {"-00012345E-02", 123.45},
      {"X00012345Y-02", 123.45},
      {"+00012345E-02 garbage", 123.45},
      // Not convertible: shorter than 13 characters, a digit missing or not a digit.
      {"+00012345E-0", std::nullopt},
      {"+00012345", std::nullopt},
      {"", std::nullopt},
      {"+0001234xE-02", std::nullopt},
      {"+ 0012345E-02", std::nullopt},
      {"+00012345E-0x", std::nullopt},
      {"+00012345E- 2", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    const std::optional<double> volume = ValorMedidaRSP(c.campo);
    ASSERT_EQ(volume.has_value(), c.volume.has_value());
    if (volume) {
      EXPECT_DOUBLE_EQ(*volume, *c.volume);
    }
  }
}

class LeituraRspTest : public testing::LeituraRoteirizadaTest {};

TEST_F(LeituraRspTest, AProbeThatIsNotANumberEndsTheCycleBeforeItsRequest) {
  Preparar("RSP", {"01", "A1"});
  EnlaceRoteirizado enlace{
      {"[1]<get><product_volume><probe><1>(end)", "<ok><v><1><1><+00001000E+00>"}};
  EXPECT_THROW(Ler(enlace), EConvertError);
  EXPECT_EQ(enlace.Enviados().size(), 1u);
  EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/ATUALIZAR").empty());
}

TEST_F(LeituraRspTest, WhatAHugeAnswerLeavesUnreadIsDroppedBeforeTheNextRequest) {
  Preparar("RSP", {"01", "02"});
  // Past what one read takes, the first answer carries text shaped as the second tank's: it was
  // sent before request 2 and must not be taken for its answer.
  const std::string enorme =
      "<ok><v><1><1><+00001000E+00>" + std::string(70000, 'x') + "<ok><v><2><2><+00009999E+00>";
  EnlaceRoteirizado enlace{
      {"[1]<get><product_volume><probe><1>(end)", enorme},
      {"[2]<get><product_volume><probe><2>(end)", "<ok><v><2><2><+00002000E+00>"}};
  Ler(enlace);
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
            std::vector<std::string>{
                R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":1000,"TAM_BL_CALCULAR_DESCARGA":true},)"
                R"({"TAM_CD_TANQUE":12,"TAM_VL_VOLUME":2000,"TAM_BL_CALCULAR_DESCARGA":true}])"});
}

TEST_F(LeituraRspTest, AnEmptyTankListSendsNothingAndLeavesTheSocketForTheCycleToClose) {
  Preparar("RSP", {});
  EnlaceRoteirizado enlace(std::vector<testing::PassoRoteiro>{});
  Ler(enlace);
  EXPECT_TRUE(enlace.Enviados().empty());
  EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/ATUALIZAR").empty());
  EXPECT_TRUE(enlace.Aberto);
}

} // namespace
} // namespace sondex
