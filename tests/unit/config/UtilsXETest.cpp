// Conversions between entities, in-memory tables, their XML data packets and JSON texts.
#include "config/UtilsXE.h"

#include "ProdutoTeste.h"
#include "backoffice/ClientDataSet.h"
#include "config/MedidorTanque.h"
#include "config/UtilsDS.h"
#include "platform/Exception.h"
#include "support/LogTeste.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

namespace sondex {
namespace {

using testing::Momento;
using testing::TProdutoTeste;

// With the default form on, a plain object is wrapped in {"OBJ":...}. Text that opens with "OBJ"
// or "CAM", even with escaped quotes, stays as it is. Opening with "RET" still gets wrapped. With
// the form off, the text is unchanged.
TEST(UtilsXE, PackageFormOfAText) {
  struct Caso {
    const char* json;
    bool padrao;
    const char* esperado;
  };
  const std::vector<Caso> casos = {
      {R"({"A":1})", true, R"({"OBJ":{"A":1}})"},
      {R"({"A":1})", false, R"({"A":1})"},
      {R"({"OBJ":[]})", true, R"({"OBJ":[]})"},
      {R"({"CAM":["A"],"DAD":[1]})", true, R"({"CAM":["A"],"DAD":[1]})"},
      {R"({\"OBJ\":[]})", true, R"({\"OBJ\":[]})"},
      {R"({\"CAM\":[]})", true, R"({\"CAM\":[]})"},
      {R"({"RET":0,"OBJ":[]})", true, R"({"OBJ":{"RET":0,"OBJ":[]}})"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(UtilsXE::JsonToJsonPadraoOBJ(c.json, c.padrao), c.esperado) << c.json;
  }
  TMedidorTanque m;
  m.med_cd_medidor = 2;
  // Zero members are left out, so only the key shows: wrapped by ObjetoToJson and plain by
  // StringJson(false).
  EXPECT_EQ(UtilsXE::ObjetoToJson(m, true), R"({"OBJ":{"MED_CD_MEDIDOR":2}})");
  EXPECT_EQ(m.StringJson(false), R"({"MED_CD_MEDIDOR":2})");
  // The given text goes in as a JSON string value under the name, after "RET":0.
  EXPECT_EQ(UtilsXE::RetornaObjeto("[1]", "OBJ"), R"({"RET":0,"OBJ":"[1]"})");
}

TEST(UtilsXE, MemberOfAJsonText) {
  struct Caso {
    const char* json;
    bool array;
    bool somenteSeExistir;
    bool removeAspas;
    const char* esperado;
  };
  // Of the cases: a one-row array yields its object unless the whole array is asked for; removing
  // quotes drops every double quote; a string member comes back unquoted; "[1,2]" loses its
  // brackets; a missing member returns the whole text unless only existing members are wanted;
  // blank text gives ""; non-JSON comes back as it is.
  const std::vector<Caso> casos = {
      {R"({"OBJ":[{"A":1}]})", false, false, false, R"({"A":1})"},
      {R"({"OBJ":[{"A":1}]})", true, false, false, R"([{"A":1}])"},
      {R"({"OBJ":{"A":"x"}})", false, false, true, R"({A:x})"},
      {R"({"OBJ":"texto"})", false, false, false, "texto"},
      {R"({"OBJ":"[1,2]"})", false, false, false, "1,2"},
      {R"({"RET":0})", false, false, false, R"({"RET":0})"},
      {R"({"RET":0})", false, true, false, ""},
      {R"(  )", false, false, false, ""},
      {R"(x "OBJ": não é json)", false, false, false, R"(x "OBJ": não é json)"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(
        UtilsXE::getStringJson(c.json, "OBJ", c.array, c.somenteSeExistir, false, c.removeAspas),
        c.esperado)
        << c.json;
  }
  // A flat object's member is read by another name; "MEN" gives its text unquoted.
  EXPECT_EQ(UtilsXE::getStringJson(R"({"RET":"0","MEN":"ok"})", "MEN", false, false, true), "ok");
}

TEST(UtilsXE, FieldOfARecord) {
  struct Caso {
    const char* json;
    const char* campo;
    const char* esperado;
  };
  // Found values come back as text, with numbers such as 3 becoming "3"; a missing field or empty
  // input gives "".
  const std::vector<Caso> casos = {
      {R"({"OBJ":[{"MED_DS_IP":"1.2.3.4"}]})", "med_ds_ip", "1.2.3.4"},
      // The name is looked for as given and in upper case only.
      {R"({"OBJ":[{"med_ds_ip":"1.2.3.4"}]})", "MED_DS_IP", ""},
      {R"({"MED_DS_IP":"1.2.3.4","MED_CD_MEDIDOR":3})", "med_cd_medidor", "3"},
      {R"({"OBJ":[{"MED_DS_IP":"1"}]})", "med_ds_rede", ""},
      // Two rows do not parse as one object: the text after the name, up to "}.
      {R"({"OBJ":[{"A":"1"},{"med_ds_ip":"9.9"}]})", "med_ds_ip", "9.9"},
      {"", "x", ""},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(UtilsXE::getCampoJsonString(c.json, c.campo, "OBJ"), c.esperado) << c.json;
  }
}

TEST(UtilsXE, JsonToObjectEscapesOnce) {
  TMedidorTanque m;
  // The name given for the package lets a lower-case member inside "OBJ" reach med_ds_ip.
  UtilsXE::JsonToObjeto(m, R"({"OBJ":{"med_ds_ip":"1.1.1.1"}})", "OBJ");
  EXPECT_EQ(m.med_ds_ip, "1.1.1.1");
  // A raw line break inside a string is not JSON until it is escaped.
  UtilsXE::JsonToObjeto(m, "{\"med_ds_senha\":\"a\nb\"}", "OBJ");
  EXPECT_EQ(m.med_ds_senha, "a\nb");
  // Unparsable input raises an Exception rather than being ignored.
  EXPECT_THROW(UtilsXE::JsonToObjeto(m, "[1", "OBJ"), Exception);
  // Slash, backslash and tab are escaped, while the double quote is left alone.
  EXPECT_EQ(UtilsXE::Escapar("a/b\\c\td\"e"), "a\\/b\\\\c\\td\"e");
}

TEST(UtilsXE, EntityToTableAndBack) {
  TClientDataSet cds("cds");
  TProdutoTeste p;
  p.pro_cd_produto = 7;
  p.pro_ds_nome = "Gasolina";
  p.pro_vl_preco = 6.49;
  p.pro_bl_ativo = true;
  p.pro_ts_cadastro = Momento(2025, 3, 7, 9, 5, 3);
  p.pro_dt_validade = Momento(2025, 12, 31);
  p.pro_js_extra = "{}";
  // One column is made for every property, pro_js_extra included, giving 10. Types follow the
  // property: int to ftInteger, string to ftString of size 250, double to ftFloat, bool to
  // ftBoolean, and a TDate to ftDateTime. A name holding "_JS_" gets size 5000. One row is added.
  UtilsXE::ObjetoToCds(cds, p, false, false);

  ASSERT_EQ(cds.FieldCount(), 10u);
  EXPECT_EQ(cds.FieldDef(0).Name, "PRO_CD_PRODUTO");
  EXPECT_EQ(cds.FieldDef(0).DataType, TFieldType::ftInteger);
  EXPECT_EQ(cds.FieldDef(1).DataType, TFieldType::ftString);
  EXPECT_EQ(cds.FieldDef(1).Size, 250);
  EXPECT_EQ(cds.FieldDef(2).DataType, TFieldType::ftFloat);
  EXPECT_EQ(cds.FieldDef(5).DataType, TFieldType::ftBoolean);
  EXPECT_EQ(cds.FieldDef(7).DataType, TFieldType::ftDateTime); // a TDate property
  EXPECT_EQ(cds.FieldDef(9).Size, 5000);                       // "_JS_" in the name
  EXPECT_EQ(cds.RecordCount(), 1u);

  TProdutoTeste lido;
  // Reading the row back yields the same JSON as the source entity.
  UtilsXE::CdsToObjeto(cds, lido);
  EXPECT_EQ(lido.ToJson(), p.ToJson());

  // Through the XML data packet.
  const std::string xml = UtilsDS::CdsToXml(cds);
  EXPECT_NE(xml.find(R"(<DATAPACKET Version="2.0"><METADATA><FIELDS>)"
                     R"(<FIELD attrname="PRO_CD_PRODUTO" fieldtype="i4"/>)"
                     R"(<FIELD attrname="PRO_DS_NOME" fieldtype="string" WIDTH="250"/>)"),
            std::string::npos)
      << xml;
  // The timestamp is written as the date, "T", then the time with milliseconds appended.
  EXPECT_NE(xml.find(R"(PRO_TS_CADASTRO="20250307T09:05:03000")"), std::string::npos) << xml;
  TProdutoTeste doXml;
  // create reads the entity straight from an XML data packet.
  doXml.create(xml);
  EXPECT_EQ(doXml.ToJson(), p.ToJson());

  EXPECT_TRUE(UtilsXE::CdsXmlToJson(xml, "OBJ")
                  .starts_with(R"({"OBJ":[{"PRO_CD_PRODUTO":7,"PRO_DS_NOME":"Gasolina",)"));
  // A field can also be read out of the XML packet by its lower-case name.
  EXPECT_EQ(UtilsXE::getCampoJsonString(xml, "pro_ds_nome", "OBJ"), "Gasolina");
  // A packet cut short raises EDatabaseError, while text that is not XML at all is passed over
  // without an error.
  EXPECT_THROW(doXml.loadXMLData("<?xml version=\"1.0\"?><DATAPACKET"), EDatabaseError);
  doXml.loadXMLData("não é xml"); // ignored
}

// The first row is valid; the second holds a value too large for the i4 column or no number at
// all. Either makes XmlToCds raise EDatabaseError, with the packet prefix and the bad value in its
// message.
TEST(UtilsDS, APacketValueItsColumnCannotHoldMakesThePacketInvalid) {
  const std::string cabecalho = R"(<?xml version="1.0"?><DATAPACKET Version="2.0"><METADATA>)"
                                R"(<FIELDS><FIELD attrname="MED_CD_MEDIDOR" fieldtype="i4"/>)"
                                R"(</FIELDS></METADATA><ROWDATA>)";
  // Past the column's range, and no number at all.
  for (const char* valor : {"133333333333333333", "sete"}) {
    TClientDataSet cds("cds");
    try {
      UtilsDS::XmlToCds(cabecalho + R"(<ROW MED_CD_MEDIDOR="1"/><ROW MED_CD_MEDIDOR=")" + valor +
                            R"("/></ROWDATA></DATAPACKET>)",
                        cds);
      ADD_FAILURE() << valor << " was taken";
    } catch (const EDatabaseError& erro) {
      const std::string mensagem = erro.what();
      EXPECT_TRUE(mensagem.starts_with("Pacote XML inválido: ")) << mensagem;
      EXPECT_NE(mensagem.find(valor), std::string::npos) << mensagem;
    }
  }
}

// From a table, the error names the column as the table spells it, in upper case, and the value
// unquoted, unlike the JSON path's lower-case property name and quoted value.
TEST(UtilsXE, TableColumnThatDoesNotFitThePropertyNamesTheColumn) {
  TClientDataSet cds("cds");
  UtilsDS::Campo_AdicionaLista("PRO_CD_PRODUTO,ftString,10", cds);
  cds.CreateTable();
  cds.AppendRow();
  cds.FieldByName("PRO_CD_PRODUTO").SetAsString("abc");
  cds.Post();
  TProdutoTeste p;
  try {
    UtilsXE::CdsToObjeto(cds, p);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Erro ao carregar XMLData. Não foi possivel carregar o objeto "
                           "TProdutoTeste Erro ao preencher atributo \"PRO_CD_PRODUTO\".\r"
                           "Valor: abc");
  }
}

TEST(UtilsXE, TableToJson) {
  TClientDataSet cds("cds");
  UtilsDS::Campo_AdicionaLista("NOME,ftString,20;QTD,ftInteger;PRECO,ftFloat;ATIVO,ftBoolean", cds);
  cds.CreateTable();
  // An empty table gives an empty array under the name.
  EXPECT_EQ(UtilsXE::CdsToJson(cds, "OBJ", false), R"({"OBJ":[]})");
  for (int i = 1; i <= 2; ++i) {
    cds.AppendRow();
    cds.FieldByName("NOME").SetAsString("n" + std::to_string(i));
    cds.FieldByName("QTD").SetAsInteger(i);
    cds.FieldByName("PRECO").SetAsFloat(1.5);
    cds.FieldByName("ATIVO").SetAsBoolean(i == 1);
    cds.Post();
  }
  EXPECT_EQ(UtilsXE::CdsToJson(cds, "LIS", false),
            R"({"LIS":[{"NOME":"n1","QTD":1,"PRECO":1.5,"ATIVO":true},)"
            R"({"NOME":"n2","QTD":2,"PRECO":1.5,"ATIVO":false}]})");
  // An empty name gives a bare array, and the third argument set puts the rows, as a string, after
  // "RET":0.
  EXPECT_EQ(UtilsXE::CdsToJson(cds, "", false).front(), '[');
  EXPECT_EQ(UtilsXE::CdsToJson(cds, "OBJ", true).substr(0, 17), R"({"RET":0,"OBJ":"[)");
}

TEST(UtilsDS, AddingColumnsKeepsTheRows) {
  TClientDataSet cds("cds");
  UtilsDS::Campo_AdicionaLista("NOME,ftString,20", cds);
  cds.CreateTable();
  for (const char* nome : {"a", "b"}) {
    cds.AppendRow();
    cds.FieldByName("NOME").SetAsString(nome);
    cds.Post();
  }
  // Entries are split by ";" and their parts by ",", with spaces trimmed and the type read
  // case-insensitively. A string with no size gets 10, and the non-numeric size on the integer
  // entry is ignored.
  UtilsDS::Campo_AdicionaLista(" novo , FTSTRING ; QTD,ftInteger,x", cds);
  ASSERT_EQ(cds.FieldCount(), 3u);
  EXPECT_EQ(cds.FieldDef(1).Name, "novo");
  EXPECT_EQ(cds.FieldDef(1).Size, 10);
  EXPECT_EQ(cds.FieldDef(2).DataType, TFieldType::ftInteger);
  // Adding columns to a filled table keeps its rows, and the new column is null in each.
  ASSERT_EQ(cds.RecordCount(), 2u);
  cds.Last();
  EXPECT_EQ(cds.FieldByName("NOME").AsString(), "b");
  EXPECT_TRUE(cds.FieldByName("novo").IsNull());
  // Names are matched case-insensitively, and a null table simply gives false.
  EXPECT_TRUE(UtilsDS::Campo_Existe(&cds, "qtd"));
  EXPECT_FALSE(UtilsDS::Campo_Existe(nullptr, "QTD"));

  // A blank list adds nothing, while an unknown type such as ftVariant raises EConvertError. The
  // type lookup itself maps an unknown name to ftUnknown instead of failing.
  UtilsDS::Campo_AdicionaLista("   ", cds);
  EXPECT_EQ(cds.FieldCount(), 3u);
  EXPECT_THROW(UtilsDS::Campo_AdicionaLista("X,ftVariant", cds), EConvertError);
  EXPECT_EQ(UtilsDS::Retorna_Tipo_Dados_Campo("ftDateTime"), TTipoCampoDS::ftDateTime);
  EXPECT_EQ(UtilsDS::Retorna_Tipo_Dados_Campo("ftQualquer"), TTipoCampoDS::ftUnknown);
}

} // namespace
} // namespace sondex
