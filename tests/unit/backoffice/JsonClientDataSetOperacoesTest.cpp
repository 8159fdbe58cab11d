// The JSON client dataset's secondary operations that need no network: their failure messages,
// editing and appending from JSON, loads from text, the "CAM"/"DAD" exports with filters, copies
// of rows and datasets, the row walk, number reading and files through Base64.
#include "backoffice/ComponentesDesabilitados.h"
#include "backoffice/FiltroDataSet.h"
#include "backoffice/JsonClientDataSet.h"
#include "platform/Tela.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>

namespace sondex {
namespace {

// Fixture for the tests that need no network; Tanques builds a three-row dataset and Linhas
// flattens any dataset into text rows so that whole contents can be compared in one assertion.
class JsonClientDataSetOperacoesTest : public testing::StationTest {
protected:
  // Tank rows (code, gauge number, volume, active), in this order; the third has no code.
  static void Tanques(TJsonClientDataSet& ds) {
    ds.AddField("tan_cd_tanque", TFieldType::ftInteger);
    ds.AddField("tan_ds_veeder_root", TFieldType::ftString, 10);
    ds.AddField("tan_vl_volume", TFieldType::ftFloat);
    ds.AddField("tan_bl_ativo", TFieldType::ftBoolean);
    // The columns are declared first so each JSON member lands in its column; true replaces any
    // rows already there. The third object has no code and no active flag, so Linhas shows it as
    // "|12|9000|False".
    ds.LoadFromDataJson(R"([{"tan_cd_tanque":1,"tan_ds_veeder_root":"01","tan_vl_volume":1500.5,)"
                        R"("tan_bl_ativo":true},)"
                        R"({"tan_cd_tanque":2,"tan_ds_veeder_root":"02","tan_vl_volume":80,)"
                        R"("tan_bl_ativo":false},)"
                        R"({"tan_ds_veeder_root":"12","tan_vl_volume":9000}])",
                        true);
  }
  // Joins each field's AsString with "|" for every row, in order. Row 1 of Tanques gives
  // "1|01|1500,5|True" because the float is printed with a decimal comma.
  static std::vector<std::string> Linhas(TJsonClientDataSet& ds) {
    std::vector<std::string> r;
    const TBookmark marca = ds.GetBookmark();
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::string linha;
      for (std::size_t i = 0; i < ds.FieldCount(); ++i) {
        linha += (i == 0 ? "" : "|") + ds.Fields(i).AsString();
      }
      r.push_back(linha);
    }
    // Restores the caller's position only when the saved row still exists, so a helper call after
    // a delete or on an empty dataset does not throw.
    if (ds.BookmarkValid(marca)) {
      ds.GotoBookmark(marca);
    }
    return r;
  }
};

// Each entry pairs a misused call with the exact GeneralError text it must raise; the rows are
// checked at the end to show that no failed call changed them.
TEST_F(JsonClientDataSetOperacoesTest, EachMisuseRaisesItsOwnMessage) {
  TJsonClientDataSet ds("jcdsTeste");
  Tanques(ds);
  const TJson membros = {{"tan_ds_veeder_root", "07"}};
  const TJson vazio = TJson::object();
  struct Caso {
    std::function<void()> chamar;
    const char* mensagem;
  } casos[] = {
      {[&] { ds.ApplyUpdates("ATUALIZAR"); }, "Não há rotina configurada"},
      {[&] {
         // Setting Rotina gets past the routine check, so the same call now reaches the next
         // check, the one for the connection.
         ds.Rotina = "TANQUE";
         ds.ApplyUpdates("ATUALIZAR");
       },
       "Não há JSONConnection configurado"},
      {[&] { ds.Remove(false); }, "Não há JSONConnection configurado"},
      {[&] { ds.Edit("", "1", &membros); }, "A Chave de pesquisa não foi informada."},
      {[&] { ds.Edit("tan_cd_tanque", "", &membros); },
       "O valor da chave de pesquisa não foi informaodo."},
      {[&] { ds.Edit("tan_cd_tanque", "1", nullptr); },
       "JSONObject com os campos e informações a serem editadas não foi informado."},
      {[&] { ds.Edit("tan_cd_tanque", "1", &vazio); },
       "JSONObject com os campos e informações a serem editadas não foi informado."},
      {[&] { ds.LoadFromJson("", false); }, "Pacote JSON vazio"},
      {[&] { ds.LoadFromDataJson("", false); }, "Pacote JSON vazio."},
      {[&] { ds.LoadFromJSONByTag("", "DADOS", false); }, "O pacote JSON vazio."},
      {[&] { ds.LoadFromJSONByTag(R"({"DADOS":{}})", "", false); },
       "Tag a ser lida no pacote JSON não foi informada."},
      {[&] { ds.PLoadFromJSONByTag(TJson(), "DADOS", false); }, "O pacote JSON vazio."},
      {[&] { ds.LoadFromJson("[1,2]", false); }, "O pacote JSON é inválido."},
  };
  // A call that returns normally records a failure that names the expected message; an exception
  // of any other type escapes the catch and fails the test.
  for (const auto& c : casos) {
    try {
      c.chamar();
      ADD_FAILURE() << "no error for: " << c.mensagem;
    } catch (const GeneralError& e) {
      EXPECT_EQ(e.Message(), c.mensagem);
    }
  }
  // None of them touched the rows.
  EXPECT_EQ(Linhas(ds),
            (std::vector<std::string>{"1|01|1500,5|True", "2|02|80|False", "|12|9000|False"}));
}

// On an empty dataset the keyed Edit returns before it checks its arguments, so even an empty key,
// an empty value and no members raise nothing.
TEST_F(JsonClientDataSetOperacoesTest, KeyedEditOnAnEmptyDatasetDoesNothingEvenWithBadArguments) {
  TJsonClientDataSet ds("jcdsVazio");
  ds.AddField("tan_cd_tanque", TFieldType::ftInteger);
  ds.CreateDataSet();
  EXPECT_NO_THROW(ds.Edit("", "", nullptr));
  EXPECT_TRUE(ds.IsEmpty());
}

TEST_F(JsonClientDataSetOperacoesTest, LoadsFromTextAppendOrReplaceTheRows) {
  TJsonClientDataSet ds("jcdsTeste");
  Tanques(ds);
  ASSERT_EQ(ds.RecordCount(), 3u);
  // With false the rows are appended: 3 + 2 = 5. The camel member "tanCdTanque" still adds a row.
  ds.LoadFromDataJson(R"([{"tan_cd_tanque":4},{"tanCdTanque":5}])", false);
  EXPECT_EQ(ds.RecordCount(), 5u);
  // With true the old five rows go. Members that are missing read as an empty code, an empty text,
  // 0 volume and False.
  ds.LoadFromDataJson(R"([{"tan_cd_tanque":6},{"tan_cd_tanque":7}])", true);
  EXPECT_EQ(Linhas(ds), (std::vector<std::string>{"6||0|False", "7||0|False"}));
  // The CAM/DAD form with false also appends: the two rows plus one make 3.
  ds.LoadFromJson(R"({"CAM":["tan_cd_tanque"],"DAD":[8]})", false);
  EXPECT_EQ(ds.RecordCount(), 3u);

  // A package held under a tag: loaded only when the member is there and holds a value.
  ds.LoadFromJSONByTag(R"({"RET":0,"TANQUES":{"OBJ":[{"TAN_CD_TANQUE":9}]}})", "TANQUES", true);
  // The tag's package held its rows under OBJ, and the upper-case member matched the lower-case
  // column; true replaced the three rows.
  EXPECT_EQ(Linhas(ds), (std::vector<std::string>{"9||0|False"}));
  // A null tag and a missing tag both load nothing, so the single row survives both calls.
  ds.LoadFromJSONByTag(R"({"RET":0,"TANQUES":null})", "TANQUES", true);
  ds.LoadFromJSONByTag(R"({"RET":0})", "TANQUES", true);
  EXPECT_EQ(ds.RecordCount(), 1u);
  // A tag that holds an array raises EInvalidCast, and text that is not JSON raises
  // EJSONException; neither error touches the row.
  EXPECT_THROW(ds.LoadFromJSONByTag(R"({"TANQUES":[1]})", "TANQUES", true), EInvalidCast);
  EXPECT_THROW(ds.LoadFromJSONByTag("não é json", "TANQUES", true), EJSONException);
  EXPECT_EQ(ds.RecordCount(), 1u);
}

TEST_F(JsonClientDataSetOperacoesTest, EditsFromJsonChangeOnlyTheNamedColumns) {
  TJsonClientDataSet ds("jcdsTeste");
  Tanques(ds);
  // The JSON Edit changes the current row, here the second.
  ds.SetRecNo(2);
  // Names match regardless of case and camel form, and the unknown member "outro" is skipped.
  // "1.234,5" is read with a dot for thousands and a comma for decimals, giving 1234.5.
  ds.Edit(R"({"tanVlVolume":"1.234,5","TAN_DS_VEEDER_ROOT":"22","outro":1})");
  // Back in browse state: the JSON Edit posts on its own.
  EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Linhas(ds)[1], "2|22|1234,5|False");
  // A value the column cannot take leaves the row as it was.
  EXPECT_THROW(ds.Edit(R"({"tan_ds_veeder_root":"33","tan_cd_tanque":"x"})"), EConvertError);
  // "33" came before the bad integer, yet the row keeps "22": the failed edit is cancelled as a
  // whole, not half-posted.
  EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Linhas(ds)[1], "2|22|1234,5|False");
  // JSON that is not an object is refused with EInvalidCast.
  EXPECT_THROW(ds.Edit("[]"), EInvalidCast);

  // Keyed: the first row whose key starts with the value; members are the columns' texts.
  const TJson membros = {{"TAN_DS_VEEDER_ROOT", "99"}, {"tan_vl_volume", "12,5"}, {"x", 1}};
  // The prefix "1" is compared against "01", "22" and "12" in row order; only row 3 ("12") starts
  // with it, so that row gets "99" and 12,5. The member "x" is ignored.
  ds.Edit("tan_ds_veeder_root", "1", &membros);
  EXPECT_EQ(Linhas(ds),
            (std::vector<std::string>{"1|01|1500,5|True", "2|22|1234,5|False", "|99|12,5|False"}));
  // No value of the key column starts with "7", so no row is edited.
  ds.Edit("tan_ds_veeder_root", "7", &membros); // no such row: nothing changes
  EXPECT_EQ(Linhas(ds)[0], "1|01|1500,5|True");
}

TEST_F(JsonClientDataSetOperacoesTest, AppendFromJsonAddsOneRowPerObjectAndLeavesTheLastOpen) {
  TJsonClientDataSet ds("jcdsTeste");
  Tanques(ds);
  // EmptyDataSet removes the rows but keeps the four columns.
  ds.EmptyDataSet();
  ds.Append(R"([{"tan_cd_tanque":3,"tan_ds_veeder_root":"","tan_vl_volume":"2,5"},7,)"
            R"({"TAN_DS_VEEDER_ROOT":"05","tanCdTanque":9}])");
  // Each object is appended and posted by the next one, except the last, which stays in insert
  // state until Post. The bare 7 in the array adds no row.
  EXPECT_EQ(ds.State(), TDataSetState::dsInsert);
  ds.Post();
  // Exact names only: the camel member is no column. The text column given "" is null.
  EXPECT_EQ(Linhas(ds), (std::vector<std::string>{"3||2,5|False", "|05|0|False"}));
  ds.First();
  // The empty text was stored as null, not as "".
  EXPECT_TRUE(ds.FieldByName("tan_ds_veeder_root").IsNull());
  // A single object instead of an array raises EInvalidCast.
  EXPECT_THROW(ds.Append(R"({"tan_cd_tanque":3})"), EInvalidCast);
}

TEST_F(JsonClientDataSetOperacoesTest, ExportsGiveEveryRowOrTheCurrentOneAndKeepThePosition) {
  TJsonClientDataSet ds("jcdsTeste");
  Tanques(ds);
  ds.SetRecNo(2);
  // GetRetorno exports every row whatever the current one, with upper-case column names under CAM
  // and RET 0. The missing code appears as 0 and the floats keep a ".0".
  EXPECT_EQ(DumpJson(ds.GetRetorno()),
            R"({"RET":0,"CAM":["TAN_CD_TANQUE","TAN_DS_VEEDER_ROOT","TAN_VL_VOLUME",)"
            R"("TAN_BL_ATIVO"],"DAD":[[1,"01",1500.5,true],[2,"02",80.0,false],)"
            R"([0,"12",9000.0,false]]})");
  // The export walk puts the position back on row 2.
  EXPECT_EQ(ds.RecNo(), 2u);
  // Controls disabled for the walk are enabled again afterwards.
  EXPECT_FALSE(ds.ControlsDisabled());

  // getCAMDAD writes null for an integer 0.
  EXPECT_EQ(ds.getCAMDAD({}, false, ""),
            R"({"CAM":["tan_cd_tanque","tan_ds_veeder_root","tan_vl_volume","tan_bl_ativo"],)"
            R"("DAD":[[1,"01",1500.5,true],[2,"02",80.0,false],[null,"12",9000.0,false]]})");
  // Each case gives the columns to export, whether only the current row is wanted (getData), a
  // filter, and the exact text expected.
  struct Caso {
    std::vector<std::string> campos;
    bool getData;
    const char* filtro;
    const char* esperado;
  } casos[] = {
      {{"tan_ds_veeder_root"}, true, "", R"({"CAM":["tan_ds_veeder_root"],"DAD":[["02"]]})"},
      {{"TAN_CD_TANQUE"},
       false,
       "tan_vl_volume > 100",
       R"({"CAM":["TAN_CD_TANQUE"],"DAD":[[1],[null]]})"},
      // The current row is filtered out: the first row the filter shows.
      {{"tan_cd_tanque"}, true, "tan_bl_ativo = TRUE", R"({"CAM":["tan_cd_tanque"],"DAD":[[1]]})"},
      {{"tan_cd_tanque"}, true, "tan_cd_tanque = 5", R"({"CAM":["tan_cd_tanque"],"DAD":[]})"},
      {{"tan_cd_tanque"},
       false,
       "[TAN_DS_VEEDER_ROOT] = '0*' and not tan_cd_tanque = 1",
       R"({"CAM":["tan_cd_tanque"],"DAD":[[2]]})"},
  };
  // The filter text is attached to each failure so the failing case can be told apart.
  for (const auto& c : casos) {
    EXPECT_EQ(ds.getCAMDAD(c.campos, c.getData, c.filtro), c.esperado) << c.filtro;
  }
  // Filtered exports neither move the cursor nor remove rows.
  EXPECT_EQ(ds.RecNo(), 2u);
  EXPECT_EQ(ds.RecordCount(), 3u);
  // This overload writes CAM and DAD into the given object and keeps its other members, here RET.
  TJson alvo = {{"RET", 0}};
  ds.getCAMDAD(&alvo, {"tan_cd_tanque"}, true, "");
  EXPECT_EQ(DumpJson(alvo), R"({"RET":0,"CAM":["tan_cd_tanque"],"DAD":[[2]]})");
  // An unknown column and a filter that stops after its operator both raise EDatabaseError.
  EXPECT_THROW(ds.getCAMDAD({"nao_existe"}, false, ""), EDatabaseError);
  EXPECT_THROW(ds.getCAMDAD({}, false, "tan_cd_tanque = "), EDatabaseError);

  // GetJsonValue parses the text and returns the named member's value.
  EXPECT_EQ(TJsonClientDataSet::GetJsonValue("OBJ", R"({"RET":0,"OBJ":[{"A":1}]})"),
            TJson::parse(R"([{"A":1}])"));
  // A missing member and text that is not JSON both yield a falsy value instead of throwing.
  EXPECT_FALSE(TJsonClientDataSet::GetJsonValue("OBJ", R"({"RET":0})"));
  EXPECT_FALSE(TJsonClientDataSet::GetJsonValue("OBJ", "texto"));
}

TEST_F(JsonClientDataSetOperacoesTest, FilterExpressionsCompareByColumnType) {
  TJsonClientDataSet ds("jcdsTeste");
  Tanques(ds);
  // A column added to a dataset that already holds rows. Only row 1 gets a date below; rows 2 and
  // 3 keep it null.
  ds.AddField("tan_dt_dia", TFieldType::ftDate);
  ds.First();
  ds.Edit();
  ds.FieldByName("tan_dt_dia").SetAsString("05/03/2025");
  ds.Post();
  // Each filter is paired with the row numbers it accepts, in row order.
  struct Caso {
    const char* filtro;
    std::vector<int> aceitas; // row numbers
  } casos[] = {
      {"tan_cd_tanque >= 1", {1, 2}}, // the null code compares with nothing
      {"tan_cd_tanque IS NULL", {3}},
      {"tan_cd_tanque is not null and tan_vl_volume < 100", {2}},
      {"tan_vl_volume <= 80 or (tan_bl_ativo = true)", {1, 2}},
      {"tan_ds_veeder_root <> '0*'", {3}},
      {"tan_ds_veeder_root = '02'", {2}},
      {"tan_ds_veeder_root > '01'", {2, 3}},
      {"tan_vl_volume = 1500.5", {1}},
      {"tan_dt_dia = '05/03/2025'", {1}},
      {"tan_dt_dia > '06/03/2025'", {}},
  };
  // Each filter is parsed once against ds; Aceita then tests whichever row is current, so the loop
  // walks every row and keeps the numbers it accepts.
  for (const auto& c : casos) {
    TFiltroDataSet filtro(c.filtro, ds);
    std::vector<int> aceitas;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      if (filtro.Aceita()) {
        aceitas.push_back(static_cast<int>(ds.RecNo()));
      }
    }
    EXPECT_EQ(aceitas, c.aceitas) << c.filtro;
  }
  // Each malformed expression raises EDatabaseError as soon as it is parsed: empty, a bare column,
  // an unknown column, a dangling "and", an open parenthesis, an open quote, an extra token, an
  // unknown operator.
  for (const char* ruim :
       {"", "tan_cd_tanque", "x = 1", "tan_cd_tanque = 1 and", "(tan_cd_tanque = 1",
        "tan_ds_veeder_root = 'aberto", "tan_cd_tanque = 1 1", "tan_cd_tanque # 1"}) {
    EXPECT_THROW(TFiltroDataSet(ruim, ds), EDatabaseError) << ruim;
  }
}

TEST_F(JsonClientDataSetOperacoesTest, ClonesAndRowCopiesCarryColumnsSettingsAndValues) {
  TJsonClientDataSet ds("jcdsTeste");
  Tanques(ds);
  ds.Rotina = "TANQUE";
  ds.Funcao = "CONSULTAR";
  ds.RESTful = true;
  ds.EnviarArray = true;
  ds.InicializarCampos = false;
  ds.Pacote = "{}";
  // ChavePrimaria points at one of ds's own fields; the clone must point at its own field of the
  // same name, not at this one.
  ds.ChavePrimaria = &ds.FieldByName("tan_cd_tanque");
  ds.SetRecNo(2);

  // Clone(false) copies the column definitions (size, type) and every setting assigned above, but
  // no rows.
  auto vazio = ds.Clone(false);
  EXPECT_TRUE(vazio->IsEmpty());
  ASSERT_EQ(vazio->FieldCount(), 4u);
  EXPECT_EQ(vazio->FieldDef(1).Size, 10);
  EXPECT_EQ(vazio->FieldDef(2).DataType, TFieldType::ftFloat);
  EXPECT_EQ(vazio->ChavePrimaria, &vazio->FieldByName("tan_cd_tanque"));
  EXPECT_EQ(vazio->Rotina, "TANQUE");
  EXPECT_EQ(vazio->Funcao, "CONSULTAR");
  EXPECT_TRUE(vazio->RESTful);
  EXPECT_TRUE(vazio->EnviarArray);
  EXPECT_FALSE(vazio->InicializarCampos);
  EXPECT_EQ(vazio->Pacote, "{}");

  // Clone(true) also copies the rows, and the source stays on row 2.
  auto cheio = ds.Clone(true);
  EXPECT_EQ(Linhas(*cheio), Linhas(ds));
  EXPECT_EQ(ds.RecNo(), 2u);

  // Only the columns both have; the rest of the target row keeps its initial values.
  TJsonClientDataSet destino("jcdsDestino");
  destino.AddField("TAN_DS_VEEDER_ROOT", TFieldType::ftString, 10);
  destino.AddField("tan_vl_volume", TFieldType::ftString, 10);
  destino.AddField("tan_ts_leitura", TFieldType::ftDateTime);
  destino.CreateDataSet();
  // CopyRow appends the source's current row, row 2.
  ds.CopyRow(destino);
  EXPECT_EQ(Linhas(destino), (std::vector<std::string>{"02|80|07/03/2025 09:05:03"}));
  // With these arguments the three rows are added to the one already there (1 + 3 = 4); with the
  // defaults the target is first emptied, leaving 3.
  ds.CopyRows(destino, true, false);
  EXPECT_EQ(destino.RecordCount(), 4u);
  ds.CopyRows(destino);
  EXPECT_EQ(destino.RecordCount(), 3u);
  EXPECT_FALSE(destino.ControlsDisabled());

  TJsonClientDataSet semLinhas("jcdsSemLinhas");
  semLinhas.AddField("tan_ds_veeder_root", TFieldType::ftString, 10);
  semLinhas.CreateDataSet();
  semLinhas.CopyRows(destino); // checked: nothing, the target is not emptied
  // The checked single-row copy from an empty source adds nothing.
  semLinhas.CopyRow(destino);
  EXPECT_EQ(destino.RecordCount(), 3u);
  semLinhas.CopyRow(destino, false); // unchecked: a row of nulls
  EXPECT_EQ(destino.RecordCount(), 4u);

  // A value the target column cannot take leaves no half-copied row behind, and the source
  // where it was.
  TJsonClientDataSet textos("jcdsTextos");
  textos.AddField("tan_ds_veeder_root", TFieldType::ftString, 10);
  // The second row's "x" cannot become an integer.
  textos.LoadFromDataJson(R"([{"tan_ds_veeder_root":"5"},{"tan_ds_veeder_root":"x"}])", true);
  TJsonClientDataSet inteiro("jcdsInteiro");
  inteiro.AddField("tan_ds_veeder_root", TFieldType::ftInteger);
  inteiro.CreateDataSet();
  textos.First();
  // The copy stops with EConvertError on "x": the row "5" copied before it stays, and no open
  // insert is left in the target.
  EXPECT_THROW(textos.CopyRows(inteiro), EConvertError);
  EXPECT_EQ(Linhas(inteiro), (std::vector<std::string>{"5"}));
  EXPECT_EQ(inteiro.State(), TDataSetState::dsBrowse);
  // The source is back on the row it started from, and both datasets have their controls enabled
  // again.
  EXPECT_EQ(textos.RecNo(), 1u);
  EXPECT_FALSE(textos.ControlsDisabled());
  EXPECT_FALSE(inteiro.ControlsDisabled());
}

TEST_F(JsonClientDataSetOperacoesTest, TransfersMoveRowsOutOfTheSource) {
  TJsonClientDataSet ds("jcdsTeste");
  Tanques(ds);
  // An empty clone serves as the target, so the columns match exactly.
  auto destino = ds.Clone(false);
  ds.SetRecNo(2);
  // TransferRow appends the current row to the target and deletes it from the source.
  ds.TransferRow(*destino);
  EXPECT_EQ(Linhas(*destino), (std::vector<std::string>{"2|02|80|False"}));
  EXPECT_EQ(Linhas(ds), (std::vector<std::string>{"1|01|1500,5|True", "|12|9000|False"}));
  // TransferRows moves the two rows left: the source ends empty and the target holds 3.
  ds.TransferRows(*destino);
  EXPECT_TRUE(ds.IsEmpty());
  EXPECT_EQ(destino->RecordCount(), 3u);
  // On an empty source both transfers do nothing, so the target keeps 3.
  ds.TransferRow(*destino);
  ds.TransferRows(*destino);
  EXPECT_EQ(destino->RecordCount(), 3u);
}

TEST_F(JsonClientDataSetOperacoesTest, LoopDisablesTheControlsUntilItIsGivenTheBookmarkBack) {
  TJsonClientDataSet ds("jcdsTeste");
  Tanques(ds);
  ds.SetRecNo(3);
  // Without a bookmark, Loop returns one for the current row (3), disables the controls and moves
  // to row 1.
  const TBookmark marca = ds.Loop();
  EXPECT_TRUE(ds.ControlsDisabled());
  EXPECT_EQ(ds.RecNo(), 1u);
  ds.Next();
  // Given the bookmark back, Loop returns to row 3 and enables the controls again.
  ds.Loop(marca);
  EXPECT_FALSE(ds.ControlsDisabled());
  EXPECT_EQ(ds.RecNo(), 3u);

  // A bookmark of a deleted row, or none, leaves the position; the controls come back anyway.
  const TBookmark outra = ds.Loop();
  ds.SetRecNo(3);
  ds.Delete();
  ds.SetRecNo(2);
  ds.Loop(outra);
  EXPECT_EQ(ds.RecNo(), 2u);
  EXPECT_FALSE(ds.ControlsDisabled());
  ds.Loop();
  // An empty bookmark also leaves the position where Loop() put it, on row 1, and still enables
  // the controls.
  ds.Loop(TBookmark{});
  EXPECT_EQ(ds.RecNo(), 1u);
  EXPECT_FALSE(ds.ControlsDisabled());
}

// Dots are thousands separators and the comma is the decimal mark, so "1234.5" reads as 12345.
// Text that cannot be read, including "", gives 0, and surrounding spaces are ignored.
TEST_F(JsonClientDataSetOperacoesTest, NumbersAreReadAsPackagesReadThem) {
  struct Caso {
    const char* texto;
    double valor;
  } casos[] = {
      {"1.234,5", 1234.5}, {"12,75", 12.75}, {"-3", -3}, {"1.000.000", 1000000},
      {"1234.5", 12345},   {"abc", 0},       {"", 0},    {" 7 ", 7},
  };
  for (const auto& c : casos) {
    EXPECT_DOUBLE_EQ(TJsonClientDataSet::ConverteStrToNumero(c.texto), c.valor) << c.texto;
  }
}

TEST_F(JsonClientDataSetOperacoesTest, FilesGoThroughBase64BothWays) {
  std::string binario;
  // Every byte value, then NUL, CR, LF and one more control byte, so the round trip covers bytes a
  // text-mode copy could alter.
  for (int i = 0; i < 256; ++i) {
    binario += static_cast<char>(i);
  }
  binario += std::string("\0\r\n\x1a", 4);
  const auto origem = Raiz() / "origem.bin";
  const auto destino = Raiz() / "destino.bin";
  Escrever(origem, binario);
  const std::string texto = TJsonClientDataSet::EncodeStreamToBase64(origem);
  EXPECT_EQ(texto.substr(0, 12), "AAECAwQFBgcI");
  // The encoding uses only the standard alphabet and "=" padding, with no line breaks.
  EXPECT_EQ(
      texto.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
      std::string::npos);
  // The target starts longer than the decoded data, so matching exactly shows the decode truncates
  // the file instead of writing over its start.
  Escrever(destino, "conteúdo antigo, mais longo do que o novo arquivo");
  TJsonClientDataSet::Decode64StringToStream(texto, destino);
  EXPECT_EQ(Ler(destino), binario);

  // The standard vectors, and line breaks as other encoders write them.
  struct Caso {
    const char* dados;
    const char* base64;
  } casos[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
  for (const auto& c : casos) {
    Escrever(origem, c.dados);
    EXPECT_EQ(TJsonClientDataSet::EncodeStreamToBase64(origem), c.base64);
  }
  // CR/LF inside the text are skipped: "Zm9v" + "YmE=" decodes to "fooba".
  TJsonClientDataSet::Decode64StringToStream("Zm9v\r\nYmE=", destino);
  EXPECT_EQ(Ler(destino), "fooba");
  // A bad character, data after padding, a lone character, too much padding and leading padding
  // each raise EConvertError.
  for (const char* ruim : {"Zm9v!", "Zg=a", "Z", "Zg===", "=Zg="}) {
    EXPECT_THROW(TJsonClientDataSet::Decode64StringToStream(ruim, destino), EConvertError) << ruim;
  }
  // No failed decode wrote anything: the file still holds the last good result.
  EXPECT_EQ(Ler(destino), "fooba");
  // A source file that does not exist raises EInOutError.
  EXPECT_THROW(TJsonClientDataSet::EncodeStreamToBase64(Raiz() / "nao_existe.bin"), EInOutError);
}

// A window held in memory.
class TControleMemoria final : public TControle {
public:
  // When falha is true only enabling throws, so the control can be disabled but fails when it is
  // given back.
  TControleMemoria(std::string nome, TTipoControle tipo, bool habilitado, bool falha = false)
      : nome_(std::move(nome)), tipo_(tipo), habilitado_(habilitado), falha_(falha) {}
  TTipoControle Tipo() const override { return tipo_; }
  std::string Nome() const override { return nome_; }
  bool Habilitado() const override { return habilitado_; }
  void Habilitar(bool h) override {
    if (falha_ && h) {
      throw GeneralError("controle destruído");
    }
    habilitado_ = h;
  }

private:
  std::string nome_;
  TTipoControle tipo_;
  bool habilitado_;
  bool falha_;
};

TEST(ComponentesDesabilitadosTest, OnlyWhatWasEnabledIsDisabledAndEnabledAgain) {
  // Five controls: one already disabled, one that fails when enabled, and one layout item.
  struct TTelaMemoria final : TTela {
    std::vector<TControleMemoria> controles{
        {"edtNome", TTipoControle::Edit, true},
        {"edtBloqueado", TTipoControle::Edit, false},
        {"btnSalvar", TTipoControle::Outro, true, true},
        {"lciGrupo", TTipoControle::LayoutItem, true},
        {"cmbTanque", TTipoControle::LookupComboBox, true},
    };
    // Not used on this path; only Controles is consulted.
    TControle* Localizar(std::string_view) override { return nullptr; }
    // The pointers stay valid because the vector never grows after construction.
    std::vector<TControle*> Controles() override {
      std::vector<TControle*> r;
      for (auto& c : controles) {
        r.push_back(&c);
      }
      return r;
    }
  } tela;
  // The already disabled control is skipped, the layout item is kept apart from the rest: 3 + 1 of
  // the 5 controls are recorded.
  const TComponentesDesabilitados d = DesabilitarComponentes(&tela);
  ASSERT_EQ(d.Componentes.size(), 3u);
  ASSERT_EQ(d.ComponentesLayoutControl.size(), 1u);
  EXPECT_EQ(d.ComponentesLayoutControl[0]->Nome(), "lciGrupo");
  for (const auto& c : tela.controles) {
    EXPECT_FALSE(c.Habilitado()) << c.Nome();
  }
  HabilitarComponentes(d); // the button fails; the others still come back
  std::vector<std::string> habilitados;
  for (const auto& c : tela.controles) {
    if (c.Habilitado()) {
      habilitados.push_back(c.Nome());
    }
  }
  // edtBloqueado was never recorded, so it stays disabled; the failing button is missing from the
  // list but did not stop the next two.
  EXPECT_EQ(habilitados, (std::vector<std::string>{"edtNome", "lciGrupo", "cmbTanque"}));
  // A null window gives an empty record instead of an error.
  EXPECT_TRUE(DesabilitarComponentes(nullptr).Componentes.empty());
}

} // namespace
} // namespace sondex
