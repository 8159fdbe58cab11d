// Package cleaning, reply classification, error analysis, builders and name forms.
#include "backoffice/UtilsJson.h"

#include "backoffice/JsonConnection.h"

#include <gtest/gtest.h>

namespace sondex {
namespace {

// Members whose value is the empty string are dropped from objects at any depth, including objects
// inside arrays. Empty strings as array elements stay, as do null, 0, false and " ". Text that
// does not parse comes back unchanged, and parsed text comes back compact, without blanks.
TEST(TratarPacote, RemovesEmptyTextMembersAtEveryDepthAndKeepsTheRest) {
  struct Caso {
    const char* entrada;
    const char* esperado;
  } casos[] = {
      {"{}", "{}"},
      {"[]", "[]"},
      {R"({"A":""})", "{}"},
      {R"([{"A":"","B":5}])", R"([{"B":5}])"},
      {R"({"X":{"A":""}})", R"({"X":{}})"},
      {R"({"L":["",""]})", R"({"L":["",""]})"},
      {R"({"N":null,"Z":0,"F":false,"S":" "})", R"({"N":null,"Z":0,"F":false,"S":" "})"},
      {R"({"B":"x","A":"","C":[{"D":"","E":[{"F":""}]}]})", R"({"B":"x","C":[{"E":[{}]}]})"},
      {"não é json", "não é json"},
      {R"("texto")", R"("texto")"},
      {"42", "42"},
      {"{ }", "{}"},
      {R"( { "A" : 1 } )", R"({"A":1})"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(TJsonConnection::TratarPacote(c.entrada), c.esperado) << c.entrada;
  }
}

// A missing reply is judged first. Then any status outside 200..299 (199, 404, 500) is ErroHttp,
// even with a JSON body. Then a non-empty input wins over a question, and then empty or non-JSON
// bodies are SemJson. LIS with TAG is Opcao, and TAG alone is Tag. RET 0 with MEN, and any RET
// other than 0 or "0", is AnaliseErro. A top-level array, or members that are all null, is
// Sucesso.
TEST(ClassificarResposta, FollowsTheJudgingOrder) {
  struct Caso {
    bool temResposta;
    int status;
    const char* input;
    const char* pergunta;
    const char* corpo;
    TJulgamento esperado;
  } casos[] = {
      {false, 0, "", "", "", TJulgamento::SemResposta},
      {true, 404, "", "", R"({"RET":0})", TJulgamento::ErroHttp},
      {true, 500, "texto", "TAG", "x", TJulgamento::ErroHttp},
      {true, 199, "", "", "", TJulgamento::ErroHttp},
      {true, 200, "texto", "CONFIRMA", R"({"LIS":[]})", TJulgamento::Input},
      {true, 204, "", "CONFIRMA", R"({"LIS":[]})", TJulgamento::Pergunta},
      {true, 200, "", "", "", TJulgamento::SemJson},
      {true, 200, "", "", "ok", TJulgamento::SemJson},
      {true, 200, "", "", R"({"LIS":[1],"TAG":"X","MEN":"m"})", TJulgamento::Opcao},
      {true, 200, "", "", R"({"TAG":"X","MEN":"m"})", TJulgamento::Tag},
      {true, 200, "", "", R"({"RET":0,"MEN":"m"})", TJulgamento::AnaliseErro},
      {true, 200, "", "", R"({"RET":1,"DET":["a"]})", TJulgamento::AnaliseErro},
      {true, 200, "", "", R"({"LIS":null,"TAG":null,"DET":null,"MEN":null})", TJulgamento::Sucesso},
      {true, 200, "", "", R"({"RET":0,"OBJ":[]})", TJulgamento::Sucesso},
      {true, 200, "", "", R"({"RET":"0","OBJ":[]})", TJulgamento::Sucesso},
      {true, 200, "", "", R"({"RET":2})", TJulgamento::AnaliseErro},
      {true, 200, "", "", R"({"RET":7,"OBJ":[{"A":1}]})", TJulgamento::AnaliseErro},
      {true, 200, "", "", R"({"RET":"abc"})", TJulgamento::AnaliseErro},
      {true, 299, "", "", R"([{"MEN":"dentro de lista"}])", TJulgamento::Sucesso},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ClassificarResposta(c.temResposta, c.status, c.input, c.pergunta, c.corpo),
              c.esperado)
        << c.status << " " << c.corpo;
  }
}

TEST(ParseJson, RefusesTextsNestedBeyondTheLimitWithoutWalkingThem) {
  // aninhado(n) puts n-1 nested arrays under RET, so the text is n levels deep.
  // kProfundidadeMaximaJson levels parse, and one more level is refused.
  const auto aninhado = [](int niveis, const std::string& dentro = "") {
    return R"({"RET":)" + std::string(static_cast<std::size_t>(niveis - 1), '[') + dentro +
           std::string(static_cast<std::size_t>(niveis - 1), ']') + "}";
  };
  EXPECT_TRUE(ParseJson(aninhado(kProfundidadeMaximaJson)));
  EXPECT_FALSE(ParseJson(aninhado(kProfundidadeMaximaJson + 1)));
  EXPECT_FALSE(ParseJson(aninhado(75000)));
  // Brackets inside strings, escaped quotes included, are text, not nesting.
  EXPECT_TRUE(ParseJson(aninhado(10, R"("[[[\"{{{{")") + std::string(300, ' ')));
  const std::string colchetes = R"({"A":")" + std::string(1000, '[') + R"("})";
  EXPECT_TRUE(ParseJson(colchetes));
  // A reply that deep is judged as one that is not JSON.
  EXPECT_EQ(ClassificarResposta(true, 200, "", "", aninhado(75000)), TJulgamento::SemJson);
}

// When RET is present it decides, whatever the status. RET 0 reports only a MEN. RET 1 reports DET
// over MEN, dumping an array as JSON text. RET 3 reports MEN, while 2 and 7 report nothing.
// Without RET, the whole body is reported with the status as the code: 500 counts as a failure,
// while 200 and 302 count as success.
TEST(AnalisarErro, ReportsByReturnCodeOrByStatus) {
  struct Caso {
    const char* corpo;
    int status;
    bool reportar;
    const char* mensagem;
    int codigo;
    bool sucesso;
  } casos[] = {
      {R"({"RET":"0"})", 200, false, "", 0, true},
      {R"({"RET":0,"MEN":"Informativo"})", 200, true, "Informativo", 0, true},
      {R"({"RET":1,"DET":["um","dois"]})", 200, true, R"(["um","dois"])", 1, false},
      {R"({"RET":"1","DET":"detalhe","MEN":"ignorada"})", 200, true, "detalhe", 1, false},
      {R"({"RET":3,"MEN":"Falhou"})", 200, true, "Falhou", 3, false},
      {R"({"RET":7,"MEN":"sem relatório"})", 200, false, "", 7, false},
      {R"({"RET":2})", 200, false, "", 2, false},
      {R"({"RET":0})", 404, false, "", 0, true},
      {"Internal Server Error", 500, true, "Internal Server Error", 500, false},
      {R"({"MEN":"sem RET"})", 200, true, R"({"MEN":"sem RET"})", 200, true},
      {R"(["lista"])", 302, true, R"(["lista"])", 302, true},
  };
  for (const auto& c : casos) {
    const TAnaliseErro a = AnalisarErro(c.corpo, c.status);
    EXPECT_EQ(a.Reportar, c.reportar) << c.corpo;
    EXPECT_EQ(a.Mensagem, c.mensagem) << c.corpo;
    EXPECT_EQ(a.Codigo, c.codigo) << c.corpo;
    EXPECT_EQ(a.Sucesso, c.sucesso) << c.corpo;
  }
}

TEST(AnalisarErro, ReturnCodeThatIsNotAnIntegerRaisesTheConversionError) {
  // A RET in text form that is not an integer, or a fractional RET, raises EConvertError instead
  // of being judged a failure.
  EXPECT_THROW(AnalisarErro(R"({"RET":"abc","MEN":"x"})", 200), EConvertError);
  EXPECT_THROW(AnalisarErro(R"({"RET":1.5})", 200), EConvertError);
}

TEST(UtilsJson, BuildersAndReaders) {
  EXPECT_EQ(UtilsJson::retOk(), R"({"RET":0})");
  EXPECT_EQ(UtilsJson::retMen("Falha \"x\""), R"({"RET":1,"MEN":"Falha \"x\""})");
  EXPECT_EQ(UtilsJson::retObj(TJson{{"A", 1}}), R"({"RET":0,"OBJ":{"A":1}})");
  // The string_view overload pastes the text unparsed and with spaces, so "[1,2" stays as given.
  EXPECT_EQ(UtilsJson::retObj(std::string_view("[1,2")), R"({"RET": 0, "OBJ": [1,2})");
  EXPECT_EQ(DumpJson(UtilsJson::montaOBJ(R"({"B":2})")), R"({"OBJ":{"B":2}})");
  // montaOBJ wraps an object under OBJ and refuses an array with EInvalidCast.
  EXPECT_THROW(UtilsJson::montaOBJ(R"([{"B":2}])"), EInvalidCast); // found by fuzzing
  EXPECT_THROW(UtilsJson::montaOBJ("{"), EJSONException);
  EXPECT_TRUE(UtilsJson::isRetObjOK(R"({"RET":"0"})"));
  EXPECT_TRUE(UtilsJson::isRetObjOK(R"({"RET":0})"));
  // Only 0 or "0" counts as OK. "00" does not, and text that does not parse gives false instead of
  // raising.
  EXPECT_FALSE(UtilsJson::isRetObjOK(R"({"RET":"00"})"));
  EXPECT_FALSE(UtilsJson::isRetObjOK("RET quebrado {"));
  EXPECT_EQ(UtilsJson::getMen(R"({"RET":3,"MEN":"texto"})"), "texto");
  EXPECT_EQ(UtilsJson::getValueTag(R"({"A":{"B":1}})", "A"), R"({"B":1})");
  EXPECT_EQ(UtilsJson::getValueTag(R"({"A":1})", "B"), "");
  // Tags match whole member names only, and an absent tag gives "".
  EXPECT_EQ(UtilsJson::getValueTag(R"({"AB":1})", "A"), "");
  EXPECT_EQ(DumpJson(UtilsJson::jsonBoolean(true)), "true");
  const auto obj = UtilsJson::getJsonObjetctByTag(R"({"T":{"X":1},"U":2})", "T");
  ASSERT_TRUE(obj.has_value());
  EXPECT_EQ(DumpJson(*obj), R"({"X":1})");
  EXPECT_FALSE(UtilsJson::getJsonObjetctByTag(R"({"T":{"X":1}})", "V").has_value());
}

TEST(UtilsJson, ReaderErrorsCarryTheirMessages) {
  try {
    UtilsJson::getJsonObjetctByTag("", "T");
    FAIL();
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.Message(), "O pacote JSON vazio.");
  }
  try {
    UtilsJson::getJsonObjetctByTag("{}", "");
    FAIL();
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.Message(), "Tag a ser lida no pacote JSON não foi informada.");
  }
  // A tag whose value is a number, an array, null, or a string holding object text raises
  // EInvalidCast.
  for (const char* pacote : {R"({"T":2})", R"({"T":[{}]})", R"({"T":null})", R"({"T":"{}"})"}) {
    EXPECT_THROW(UtilsJson::getJsonObjetctByTag(pacote, "T"), EInvalidCast) << pacote;
  }
  EXPECT_THROW(UtilsJson::newJsonObject("[1]"), EInvalidCast);
  EXPECT_THROW(UtilsJson::newJsonArray("{}"), EInvalidCast);
  EXPECT_THROW(UtilsJson::newJsonObject("{"), EJSONException);
  EXPECT_EQ(UtilsJson::newJsonArray("[1, 2]").size(), 2u);
}

// NomeCamel lowercases, drops each run of underscores and capitalizes the letter after it, so
// "a__b" gives "aB". NomeMaiusculo only uppercases, keeping the underscores. NomeSnake lowercases
// and puts an underscore before each capital.
TEST(NomesDeMembro, CamelSnakeAndUpperCaseForms) {
  struct Caso {
    const char* coluna;
    const char* camel;
    const char* maiusculo;
  } casos[] = {
      {"tan_cd_tanque", "tanCdTanque", "TAN_CD_TANQUE"},
      {"TAM_VL_VOLUME", "tamVlVolume", "TAM_VL_VOLUME"},
      {"Codigo", "codigo", "CODIGO"},
      {"a__b", "aB", "A__B"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(NomeCamel(c.coluna), c.camel);
    EXPECT_EQ(NomeMaiusculo(c.coluna), c.maiusculo);
  }
  EXPECT_EQ(NomeSnake("tanCdTanque"), "tan_cd_tanque");
  EXPECT_EQ(NomeSnake("codigo"), "codigo");
}

} // namespace
} // namespace sondex
