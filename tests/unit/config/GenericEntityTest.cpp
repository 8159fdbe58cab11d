// The entity model: the JSON form written and read, the package forms, the conversion failures,
// the reset and the class registry.
#include "config/GenericEntity.h"

#include "ProdutoTeste.h"
#include "config/MedidorTanque.h"
#include "platform/Exception.h"
#include "platform/FormatSettings.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sondex {
namespace {

using testing::Momento;
using testing::TProdutoTeste;

// Runs the action and returns the message of any sondex Exception it throws, or "(no error)" when
// it throws none; exceptions of other types propagate to the test.
std::string MensagemDe(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "(no error)";
}

// The table name and key come out lower-cased, the generated query is built from the table and key
// names, the 19 properties keep declaration order, and looking a property up in upper case returns
// the fourth one.
TEST(EntidadeClasse, AttributesAreLowerCasedAndTheClassIsFoundByItsUnitName) {
  const TClasseEntidade& c = TMedidorTanque::ClasseEntidade();
  EXPECT_EQ(c.TableName(), "medidor_tanque");
  EXPECT_EQ(c.KeyField(), "med_cd_medidor");
  EXPECT_EQ(c.GeneratedQry(), "select nextval('medidor_tanque_med_cd_medidor_seq' )");
  ASSERT_EQ(c.Propriedades.size(), 19u);
  EXPECT_EQ(c.Propriedades.front().Coluna(), "med_cd_medidor");
  EXPECT_EQ(c.Propriedades.back().Nome, "med_fl_integracaoweb");
  EXPECT_EQ(c.Propriedade("MED_DS_IP"), &c.Propriedades[3]);

  // The registry finds a class by its "uc"-prefixed qualified name or by its bare class name; the
  // same qualified name without "uc" is not found.
  EXPECT_EQ(BuscarClasseEntidade("ucMedidorTanque.TMedidorTanque"), &c);
  EXPECT_EQ(BuscarClassePorNome("TMedidorTanque"), &c);
  EXPECT_EQ(BuscarClasseEntidade("MedidorTanque.TMedidorTanque"), nullptr);
  EXPECT_EQ(BuscarClassePorNome("TProdutoTeste"), &TProdutoTeste::ClasseEntidade());
}

TEST(EntidadeJson, WritesEachKindByItsRules) {
  // Zero values: integers and the zero TDate left out, the zero TDateTime written as 1899.
  TProdutoTeste vazio;
  // With all zero values, integers and empty texts are left out, doubles are written with ".0",
  // the boolean is always written, and the time-only property shows just its time.
  EXPECT_EQ(vazio.ToJson(),
            R"({"PRO_VL_PRECO":0.0,"PRO_VL_REAL":0.0,"PRO_BL_ATIVO":false,)"
            R"("PRO_TS_CADASTRO":"30/12/1899 00:00:00","PRO_HR_ENTREGA":"00:00:00"})");

  TProdutoTeste p;
  p.pro_cd_produto = 7;
  p.pro_ds_nome = "Diesel S10";
  p.pro_vl_preco = 12.5;
  // 5000000000 does not fit in 32 bits; the 64-bit property is expected in full.
  p.pro_qt_estoque = 5000000000;
  p.pro_bl_ativo = true;
  p.pro_ts_cadastro = Momento(2025, 3, 7, 9, 5, 3);
  p.pro_dt_validade = Momento(2025, 12, 31);
  // A time-only value sits on the zero day, 30/12/1899, and is written as its time alone.
  p.pro_hr_entrega = Momento(1899, 12, 30, 14, 30, 0);
  p.pro_js_extra = "x";
  EXPECT_EQ(p.ToJson(), R"({"PRO_CD_PRODUTO":7,"PRO_DS_NOME":"Diesel S10","PRO_VL_PRECO":12.5,)"
                        R"("PRO_VL_REAL":0.0,"PRO_QT_ESTOQUE":5000000000,"PRO_BL_ATIVO":true,)"
                        R"("PRO_TS_CADASTRO":"07/03/2025 09:05:03","PRO_DT_VALIDADE":"31/12/2025",)"
                        R"("PRO_HR_ENTREGA":"14:30:00","PRO_JS_EXTRA":"x"})");
  EXPECT_EQ(p.ToString(), p.ToJson());

  // Negative integers are left out; dates take the system's separators.
  p.pro_cd_produto = -1;
  p.pro_qt_estoque = -1;
  // The format settings are global, so they are restored before any expectation runs; a failed
  // check then cannot leave changed separators for later tests.
  const TFormatSettings anterior = FormatSettings();
  FormatSettings().DateSeparator = '-';
  FormatSettings().TimeSeparator = '.';
  const std::string texto = p.ToJson();
  FormatSettings() = anterior;
  EXPECT_EQ(texto.find("PRO_CD_PRODUTO"), std::string::npos);
  EXPECT_EQ(texto.find("PRO_QT_ESTOQUE"), std::string::npos);
  EXPECT_NE(texto.find(R"("PRO_TS_CADASTRO":"07-03-2025 09.05.03")"), std::string::npos);
}

// The round trip covers escaped quotes, non-ASCII text, a negative double, a 64-bit count and all
// three date kinds; comparing both JSON texts shows nothing is lost.
TEST(EntidadeJson, ReadsWhatItWrites) {
  TProdutoTeste p;
  p.pro_cd_produto = 7;
  p.pro_ds_nome = "Óleo \"especial\"";
  p.pro_vl_preco = 1234.5;
  p.pro_vl_real = -0.25;
  p.pro_qt_estoque = 5000000000;
  p.pro_bl_ativo = true;
  p.pro_ts_cadastro = Momento(2025, 3, 7, 9, 5, 3);
  p.pro_dt_validade = Momento(2025, 12, 31);
  p.pro_hr_entrega = Momento(1899, 12, 30, 14, 30, 0);
  TProdutoTeste lido;
  lido.loadJSONString(p.ToJson());
  EXPECT_EQ(lido.ToJson(), p.ToJson());
  EXPECT_EQ(lido.pro_ts_cadastro, p.pro_ts_cadastro);
  EXPECT_DOUBLE_EQ(lido.pro_vl_preco, 1234.5);
}

// Each case starts from a fresh gauge whose IP is "old", so a case that reads nothing shows up as
// "old".
TEST(EntidadeJson, PackageForms) {
  struct Caso {
    const char* json;
    const char* ip; // med_ds_ip afterwards (it starts as "old")
  };
  const std::vector<Caso> casos = {
      {R"({"OBJ":{"med_ds_ip":"1.1.1.1"}})", "1.1.1.1"},
      {R"({"OBJ":[{"MED_DS_IP":"2.2.2.2"}]})", "2.2.2.2"},
      {R"({"OBJ":[]})", "old"},
      {R"({"CAM":["NADA","MED_DS_IP"],"DAD":["x","3.3.3.3"]})", "3.3.3.3"},
      {R"({"Med_Ds_Ip":"4.4.4.4","outro":1})", "4.4.4.4"}, // wrapped as {"OBJ":...}
      {R"({"MED_DS_IP":""})", "old"},                      // an empty text changes nothing
      {R"({"MED_DS_IP":null})", "old"},
      // Names a package opening inside, so it is not wrapped: the plain object mapping.
      {R"({"X":{"CAM":1},"MED_DS_IP":"5.5.5.5"})", "5.5.5.5"},
  };
  // Of the cases: "OBJ" with an object or a one-row array is read, with names in any case; an
  // empty array changes nothing; in the "CAM"/"DAD" form the names and values pair up by position
  // and the unknown "NADA" is skipped.
  for (const Caso& c : casos) {
    TMedidorTanque m;
    m.med_ds_ip = "old";
    m.loadJSONString(c.json);
    EXPECT_EQ(m.med_ds_ip, c.ip) << c.json;
  }

  TMedidorTanque m;
  // Reusing one object: the second load expects the number 7 in the data array to reach the
  // integer key and the text to reach med_ds_rede.
  m.loadJSONString(R"({"MED_DS_PROTOCOLO":"EZTECH"})");
  EXPECT_EQ(m.med_ds_protocolo, "EZTECH");
  m.loadJSONString(R"({"CAM":["MED_CD_MEDIDOR","MED_DS_REDE"],"DAD":[7,"YES"]})");
  EXPECT_EQ(m.med_cd_medidor, 7);
  EXPECT_EQ(m.med_ds_rede, "YES");
}

TEST(EntidadeJson, RejectsPackagesItCannotRead) {
  TMedidorTanque m;
  // An empty text, a top-level array, non-JSON text, a bare JSON string and an "OBJ" array holding
  // a non-object all give the same invalid-package message with the class name.
  for (const char* json : {"", "[1]", "não é json", "\"texto\"", R"({"OBJ":[1]})"}) {
    EXPECT_EQ(MensagemDe([&] { m.loadJSONString(json); }),
              "O pacote JSON é inválido.  Classe: TMedidorTanque")
        << json;
  }
  // Two rows cannot fill one object, so the message asks for the package to be split into a list.
  EXPECT_EQ(MensagemDe([&] { m.loadJSONString(R"({"OBJ":[{},{}]})"); }),
            "Esse pacote Json precisa ser desmontado em uma lista de TMedidorTanque");
}

TEST(EntidadeJson, ConvertsMembersByPropertyType) {
  struct Caso {
    const char* json;
    std::function<bool(const TProdutoTeste&)> confere;
  };
  // Conversions by property type: "1.234,5" is read with a thousands dot and a decimal comma as
  // 1234.5; "abc" gives 0 for a double without failing; 7.9 is truncated to 7; 64-bit counts come
  // from a string or a number; a boolean is set only from a JSON true, not from the string "true";
  // a number becomes the text "15"; "0" and "" zero the dates.
  const std::vector<Caso> casos = {
      {R"({"PRO_VL_PRECO":"1.234,5"})", [](auto& p) { return p.pro_vl_preco == 1234.5; }},
      {R"({"PRO_VL_PRECO":"abc"})", [](auto& p) { return p.pro_vl_preco == 0; }},
      {R"({"PRO_VL_PRECO":12.5})", [](auto& p) { return p.pro_vl_preco == 12.5; }},
      {R"({"PRO_VL_REAL":12.5})", [](auto& p) { return p.pro_vl_real == 12.5; }},
      {R"({"PRO_CD_PRODUTO":7.9})", [](auto& p) { return p.pro_cd_produto == 7; }},
      {R"({"PRO_CD_PRODUTO":"42"})", [](auto& p) { return p.pro_cd_produto == 42; }},
      {R"({"PRO_QT_ESTOQUE":"5000000000"})",
       [](auto& p) { return p.pro_qt_estoque == 5000000000; }},
      {R"({"PRO_QT_ESTOQUE":5000000000})", [](auto& p) { return p.pro_qt_estoque == 5000000000; }},
      {R"({"PRO_BL_ATIVO":true})", [](auto& p) { return p.pro_bl_ativo; }},
      {R"({"PRO_BL_ATIVO":"true"})", [](auto& p) { return !p.pro_bl_ativo; }},
      {R"({"PRO_DS_NOME":15})", [](auto& p) { return p.pro_ds_nome == "15"; }},
      {R"({"PRO_TS_CADASTRO":"07/03/2025 09:05:03"})",
       [](auto& p) { return p.pro_ts_cadastro == Momento(2025, 3, 7, 9, 5, 3); }},
      {R"({"PRO_TS_CADASTRO":"0"})", [](auto& p) { return p.pro_ts_cadastro.Value() == 0; }},
      {R"({"PRO_DT_VALIDADE":""})", [](auto& p) { return p.pro_dt_validade.Value() == 0; }},
      {R"({"PRO_HR_ENTREGA":"08:15:00"})",
       [](auto& p) { return p.pro_hr_entrega == Momento(1899, 12, 30, 8, 15); }},
  };
  for (const Caso& c : casos) {
    TProdutoTeste p;
    // The 2020 presets make a date that is reset to zero visible.
    p.pro_ts_cadastro = Momento(2020, 1, 1);
    p.pro_dt_validade = Momento(2020, 1, 1);
    p.loadJSONString(c.json);
    EXPECT_TRUE(c.confere(p)) << c.json << " -> " << p.ToJson();
  }
}

TEST(EntidadeJson, AMemberThatDoesNotConvertStopsTheReadingWithItsValue) {
  struct Caso {
    const char* json;
    const char* mensagem;
  };
  // The error names the property in lower case and quotes string values but not numbers or null.
  // 3000000000 fails because it does not fit in 32 bits, and 31/02 fails because it is not a real
  // date.
  const std::vector<Caso> casos = {
      {R"({"PRO_DS_NOME":"novo","PRO_CD_PRODUTO":"abc"})", "pro_cd_produto\".\rValor: \"abc\""},
      {R"({"PRO_DS_NOME":"novo","PRO_CD_PRODUTO":3000000000})",
       "pro_cd_produto\".\rValor: 3000000000"},
      {R"({"PRO_DS_NOME":"novo","PRO_QT_ESTOQUE":"12x"})", "pro_qt_estoque\".\rValor: \"12x\""},
      {R"({"PRO_DS_NOME":"novo","PRO_TS_CADASTRO":"31/02/2025"})",
       "pro_ts_cadastro\".\rValor: \"31/02/2025\""},
      {R"({"PRO_DS_NOME":"novo","PRO_CD_PRODUTO":null})", "pro_cd_produto\".\rValor: null"},
  };
  for (const Caso& c : casos) {
    TProdutoTeste p;
    EXPECT_EQ(MensagemDe([&] { p.loadJSONString(c.json); }),
              std::string("Erro ao carregar JSON Não foi possivel carregar o objeto TProdutoTeste "
                          "Erro ao preencher atributo \"") +
                  c.mensagem)
        << c.json;
    // What was set before the failure stays.
    EXPECT_EQ(p.pro_ds_nome, "novo");
  }
}

// CriarEntidade builds and loads in one step; for the gauge the reference key is empty and Clear
// leaves nothing to write, while the product reports its key property's value as "42" and clears
// to what a new object writes.
TEST(EntidadeJson, CreateClearAndReferenceKey) {
  auto m = CriarEntidade<TMedidorTanque>(R"({"MED_CD_MEDIDOR":3,"MED_DS_IP":"1.2.3.4"})");
  EXPECT_EQ(m->med_cd_medidor, 3);
  EXPECT_EQ(m->med_ds_ip, "1.2.3.4");
  // The record's key is a class attribute, so no property carries one.
  EXPECT_EQ(m->GetValueReferenceFieldTable(), "");
  m->Clear();
  EXPECT_EQ(m->ToJson(), "{}");

  TProdutoTeste p;
  p.pro_cd_produto = 42;
  p.pro_ds_nome = "x";
  p.pro_vl_preco = 2;
  p.pro_bl_ativo = true;
  p.pro_ts_cadastro = Momento(2025, 1, 1);
  EXPECT_EQ(p.GetValueReferenceFieldTable(), "42");
  p.Clear();
  EXPECT_EQ(p.ToJson(), TProdutoTeste().ToJson());
  // With no text, CriarEntidade gives an object that writes like a default-built one.
  EXPECT_EQ(CriarEntidade<TProdutoTeste>()->ToJson(), TProdutoTeste().ToJson());
}

} // namespace
} // namespace sondex
