// The JSON client dataset without a network: initial values, value encodings both ways, the
// reply loader in its three row forms, rows to JSON, the loop guard and navigation.
#include "backoffice/JsonClientDataSet.h"
#include "backoffice/JsonConnection.h"
#include "support/FusoHorario.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace sondex {
namespace {

using testing::Momento;

// The fixture is a StationTest, so every dataset sees the fake clock at 2025-03-07 09:05:03.042.
class JsonClientDataSetTest : public testing::StationTest {
protected:
  // One column of every type the system uses.
  static void ColunasDeTodosOsTipos(TJsonClientDataSet& ds) {
    ds.AddField("cli_cd_codigo", TFieldType::ftInteger);
    ds.AddField("cli_cd_grande", TFieldType::ftLargeint);
    ds.AddField("cli_vl_valor", TFieldType::ftFloat);
    ds.AddField("cli_vl_preco", TFieldType::ftCurrency);
    ds.AddField("cli_bl_ativo", TFieldType::ftBoolean);
    ds.AddField("cli_dt_dia", TFieldType::ftDate);
    ds.AddField("cli_hr_hora", TFieldType::ftTime);
    ds.AddField("cli_ts_momento", TFieldType::ftDateTime);
    // With width 3, longer texts are expected to come out cut to three characters.
    ds.AddField("cli_ds_nome", TFieldType::ftString, 3);
    ds.AddField("cli_tx_obs", TFieldType::ftMemo);
  }
  static void ColunasDeTanque(TJsonClientDataSet& ds) {
    ds.AddField("tan_cd_tanque", TFieldType::ftInteger);
    ds.AddField("tan_ds_veeder_root", TFieldType::ftString, 3);
    ds.AddField("tan_ds_referencia", TFieldType::ftString, 3);
  }
  // Each row becomes "code|veeder_root|reference"; a null field reads as empty text, e.g. "5||".
  static std::vector<std::string> Linhas(TJsonClientDataSet& ds) {
    std::vector<std::string> r;
    ds.First();
    while (!ds.GetEof()) {
      r.push_back(ds.FieldByName("tan_cd_tanque").AsString() + "|" +
                  ds.FieldByName("tan_ds_veeder_root").AsString() + "|" +
                  ds.FieldByName("tan_ds_referencia").AsString());
      ds.Next();
    }
    return r;
  }
};

TEST_F(JsonClientDataSetTest, AppendAndInsertGiveTheInitialValues) {
  TJsonClientDataSet ds("jcdsTeste");
  ColunasDeTodosOsTipos(ds);
  // Append initialises by type: float and currency get 0, boolean gets false, the date column gets
  // the fake clock's date and the date-time column its full time. Integers, time and strings stay
  // null.
  ds.Append();
  EXPECT_TRUE(ds.FieldByName("cli_cd_codigo").IsNull());
  EXPECT_TRUE(ds.FieldByName("cli_cd_grande").IsNull());
  EXPECT_EQ(ds.FieldByName("cli_vl_valor").Value(), TValor(0.0));
  EXPECT_EQ(ds.FieldByName("cli_vl_preco").Value(), TValor(0.0));
  EXPECT_EQ(ds.FieldByName("cli_bl_ativo").Value(), TValor(false));
  EXPECT_EQ(ds.FieldByName("cli_dt_dia").AsDateTime(), Momento(2025, 3, 7));
  EXPECT_TRUE(ds.FieldByName("cli_hr_hora").IsNull());
  EXPECT_EQ(ds.FieldByName("cli_ts_momento").AsDateTime(), Momento(2025, 3, 7, 9, 5, 3, 42));
  EXPECT_TRUE(ds.FieldByName("cli_ds_nome").IsNull());
  ds.Post();

  // Insert leaves the float column null, unlike Append, while boolean and date-time still get
  // their initial values.
  ds.Insert();
  EXPECT_TRUE(ds.FieldByName("cli_vl_valor").IsNull());
  EXPECT_EQ(ds.FieldByName("cli_bl_ativo").Value(), TValor(false));
  EXPECT_EQ(ds.FieldByName("cli_ts_momento").AsDateTime(), Momento(2025, 3, 7, 9, 5, 3, 42));
  ds.Post();
  EXPECT_EQ(ds.RecordCount(), 2u);

  TJsonClientDataSet semInicio("jcdsSemInicio");
  ColunasDeTodosOsTipos(semInicio);
  // With InicializarCampos off, Append leaves every checked column null.
  semInicio.InicializarCampos = false;
  semInicio.Append();
  EXPECT_TRUE(semInicio.FieldByName("cli_bl_ativo").IsNull());
  EXPECT_TRUE(semInicio.FieldByName("cli_ts_momento").IsNull());
}

TEST_F(JsonClientDataSetTest, WritingARowEncodesEachTypeInBothNameForms) {
  // FusoHorario sets the process zone for this scope; the -03:00 offset in the camel form comes
  // from it.
  testing::FusoHorario fuso("America/Sao_Paulo"); // the station's zone: UTC-3
  TJsonClientDataSet ds("jcdsTeste");
  ColunasDeTodosOsTipos(ds);
  // The fourth argument marks a calculated column, which neither JSON form contains.
  ds.AddField("cli_vl_calculado", TFieldType::ftFloat, 0, true);
  ds.Append();
  ds.FieldByName("cli_cd_codigo").SetAsInteger(7);
  ds.FieldByName("cli_cd_grande").SetAsInteger(9000000000LL);
  ds.FieldByName("cli_vl_valor").SetAsFloat(1234.5);
  ds.FieldByName("cli_vl_preco").SetAsFloat(10);
  ds.FieldByName("cli_bl_ativo").SetAsBoolean(true);
  ds.FieldByName("cli_dt_dia").SetAsDateTime(Momento(2025, 1, 2));
  ds.FieldByName("cli_hr_hora").SetAsDateTime(Momento(1899, 12, 30, 8, 7, 6));
  ds.FieldByName("cli_ts_momento").SetAsDateTime(Momento(2025, 1, 2, 13, 4, 5, 6));
  ds.FieldByName("cli_ds_nome").SetAsString("ABCDE");
  ds.FieldByName("cli_tx_obs").SetAsString("livre");
  ds.Post();
  // With false: upper-case names and dd/mm/yyyy texts without milliseconds. The 1899-12-30 value
  // writes only its time, and "ABCDE" comes out as "ABC".
  EXPECT_EQ(ds.getDataJSON(false),
            R"({"CLI_CD_CODIGO":7,"CLI_CD_GRANDE":9000000000,"CLI_VL_VALOR":1234.5,)"
            R"("CLI_VL_PRECO":10,"CLI_BL_ATIVO":true,"CLI_DT_DIA":"02/01/2025",)"
            R"("CLI_HR_HORA":"08:07:06","CLI_TS_MOMENTO":"02/01/2025 13:04:05",)"
            R"("CLI_DS_NOME":"ABC","CLI_TX_OBS":"livre"})");
  // With true: camel-case names (cli_dt_dia becomes cliDtDia), ISO dates, and a date-time with
  // milliseconds and zone offset.
  EXPECT_EQ(ds.getDataJSON(true),
            R"({"cliCdCodigo":7,"cliCdGrande":9000000000,"cliVlValor":1234.5,)"
            R"("cliVlPreco":10,"cliBlAtivo":true,"cliDtDia":"2025-01-02",)"
            R"("cliHrHora":"08:07:06","cliTsMomento":"2025-01-02T13:04:05.006-03:00",)"
            R"("cliDsNome":"ABC","cliTxObs":"livre"})");
}

TEST_F(JsonClientDataSetTest, ZerosEmptiesAndNullsAreLeftOutUnlessNullsAreSent) {
  TJsonClientDataSet ds("jcdsTeste");
  ColunasDeTodosOsTipos(ds);
  ds.Append();
  // Expected text: the integer set to 0, the zero date and the null strings are left out. Float 0,
  // false, the null time as "" and the null large integer as 0 stay. A date-time at midnight
  // writes only its date.
  ds.FieldByName("cli_cd_codigo").SetAsInteger(0);
  ds.FieldByName("cli_dt_dia").SetAsDateTime(TDateTime(0.0));
  ds.FieldByName("cli_ts_momento").SetAsDateTime(Momento(2025, 1, 2));
  ds.FieldByName("cli_hr_hora").Clear();
  ds.Post();
  // A null time is the column's empty text, which the cleaning of a sent package drops.
  EXPECT_EQ(ds.getDataJSON(false),
            R"({"CLI_CD_GRANDE":0,"CLI_VL_VALOR":0,"CLI_VL_PRECO":0,"CLI_BL_ATIVO":false,)"
            R"("CLI_HR_HORA":"","CLI_TS_MOMENTO":"02/01/2025"})");
  // TratarPacote works on the whole array from getJSON and drops the empty time text.
  EXPECT_EQ(TJsonConnection::TratarPacote(ds.getJSON(false)),
            R"([{"CLI_CD_GRANDE":0,"CLI_VL_VALOR":0,"CLI_VL_PRECO":0,"CLI_BL_ATIVO":false,)"
            R"("CLI_TS_MOMENTO":"02/01/2025"}])");
  // With EnviarNull the integer 0 and every null column appear, nulls as null, while the zero date
  // is still absent.
  ds.EnviarNull = true;
  EXPECT_EQ(ds.getDataJSON(false),
            R"({"CLI_CD_CODIGO":0,"CLI_CD_GRANDE":null,"CLI_VL_VALOR":0,"CLI_VL_PRECO":0,)"
            R"("CLI_BL_ATIVO":false,"CLI_HR_HORA":null,)"
            R"("CLI_TS_MOMENTO":"02/01/2025","CLI_DS_NOME":null,"CLI_TX_OBS":null})");
}

TEST_F(JsonClientDataSetTest, ReadingAValueFollowsTheColumnType) {
  testing::FusoHorario fuso("America/Sao_Paulo"); // the station's zone: UTC-3
  TJsonClientDataSet ds("jcdsTeste");
  ColunasDeTodosOsTipos(ds);
  // Each case parses one JSON value into one column and compares the column's text, in which
  // floats use a comma as the decimal mark.
  struct Caso {
    const char* coluna;
    const char* json;
    const char* texto; // the column's text afterwards; "<null>" for null
  } casos[] = {
      {"cli_vl_valor", "12.75", "12,75"},
      {"cli_vl_valor", R"("1.234,5")", "1234,5"},
      {"cli_vl_valor", R"("12.5")", "125"},
      {"cli_vl_valor", R"("abc")", "0"},
      {"cli_vl_valor", "true", "0"},
      {"cli_vl_preco", R"("3,25")", "3,25"},
      {"cli_cd_codigo", "3.6", "4"},
      {"cli_cd_codigo", R"("15")", "15"},
      {"cli_cd_codigo", "-2147483648", "-2147483648"},
      {"cli_cd_codigo", R"("2147483647")", "2147483647"},
      {"cli_cd_grande", "9223372036854775807", "9223372036854775807"},
      {"cli_cd_grande", "9000000000", "9000000000"},
      {"cli_bl_ativo", "true", "True"},
      {"cli_bl_ativo", R"("true")", "False"},
      {"cli_bl_ativo", "1", "False"},
      {"cli_ts_momento", R"("2025-01-02T10:00:00.000-03:00")", "02/01/2025 10:00:00"},
      {"cli_ts_momento", R"("2025-01-02T13:00:00Z")", "02/01/2025 10:00:00"},
      {"cli_ts_momento", R"("03/04/2025 05:06:07")", "03/04/2025 05:06:07"},
      {"cli_dt_dia", R"("2025-12-31")", "31/12/2025"},
      {"cli_dt_dia", R"("31/12/2025")", "31/12/2025"},
      {"cli_hr_hora", R"("10:11:12")", "10:11:12"},
      {"cli_ds_nome", R"(["a","b"])", R"("a")"},
      {"cli_tx_obs", R"(["a","b"])", R"("a","b")"},
      {"cli_tx_obs", R"([[1],[2]])", "1,2"},
      {"cli_tx_obs", R"("")", "<null>"},
      {"cli_tx_obs", "12.5", "12.5"},
      {"cli_tx_obs", "null", "<null>"},
      {"cli_cd_codigo", "null", "<null>"},
  };
  for (const auto& c : casos) {
    // Appending for each case starts every assignment from a newly initialised row.
    ds.Append();
    TField& campo = ds.FieldByName(c.coluna);
    // Worked cases: the text "12.5" is read with regional marks, the dot as thousands separator,
    // giving 125. 3.6 into an integer rounds to 4. Only JSON true sets a boolean. 13:00Z becomes
    // 10:00 in the UTC-3 zone. An array is stored as its elements' text joined by commas, cut to
    // the column width. An empty text or null gives null.
    TJsonClientDataSet::AtribuirValorCampo(campo, TJson::parse(c.json));
    EXPECT_EQ(campo.IsNull() ? std::string("<null>") : campo.AsString(), c.texto)
        << c.coluna << " <- " << c.json;
    ds.Post();
  }
}

TEST_F(JsonClientDataSetTest, ValuesTheColumnCannotHoldRaiseTheConversionError) {
  TJsonClientDataSet ds("jcdsTeste");
  ColunasDeTodosOsTipos(ds);
  ds.Append();
  // Each value must raise EConvertError. The integer cases lie outside the signed 32-bit range,
  // and the large-integer case lies beyond the signed 64-bit range.
  struct Caso {
    const char* coluna;
    const char* json;
  } casos[] = {
      {"cli_cd_codigo", R"("doze")"},
      {"cli_dt_dia", R"("2025-13-45")"},
      // Out of range: stored as they are, these would wrap into another tank's code.
      {"cli_cd_codigo", "3000000000"},
      {"cli_cd_codigo", "-2147483649"},
      {"cli_cd_codigo", R"("3000000000")"},
      {"cli_cd_codigo", "1e30"},
      {"cli_cd_grande", "18446744073709551615"},
  };
  for (const auto& c : casos) {
    TField& campo = ds.FieldByName(c.coluna);
    const TValor antes = campo.Value();
    EXPECT_THROW(TJsonClientDataSet::AtribuirValorCampo(campo, TJson::parse(c.json)), EConvertError)
        << c.coluna << " <- " << c.json;
    // The value taken before shows that a rejected assignment leaves the field untouched.
    EXPECT_EQ(campo.Value(), antes) << c.coluna << " <- " << c.json;
  }
  try {
    // SetAsInteger applies the same range check to a direct write, with a message naming the value
    // and the field.
    ds.FieldByName("cli_cd_codigo").SetAsInteger(3000000000LL);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'3000000000' is not a valid value for field 'cli_cd_codigo'");
  }
}

TEST_F(JsonClientDataSetTest, TheThreeRowFormsLoadTheSameRows) {
  // The four packages hold the same two rows: objects with names in any case and extra members
  // ignored; CAM/DAD with RET as a string; camel-case object names; and CAM/DAD with no RET at
  // all.
  const char* pacotes[] = {
      R"({"RET":0,"OBJ":[{"tan_cd_tanque":1,"tan_ds_veeder_root":"01","tan_ds_referencia":"T1"},)"
      R"({"TAN_CD_TANQUE":2,"TAN_DS_VEEDER_ROOT":"02","TAN_DS_REFERENCIA":"T2","extra":9}]})",
      R"({"RET":"0","CAM":["tan_cd_tanque","tan_ds_veeder_root","tan_ds_referencia"],)"
      R"("DAD":[[1,"01","T1"],[2,"02","T2"]]})",
      R"({"RET":0,"OBJ":[{"tanCdTanque":1,"tanDsVeederRoot":"01","tanDsReferencia":"T1"},)"
      R"({"tanCdTanque":2,"tanDsVeederRoot":"02","tanDsReferencia":"T2","nada":1}]})",
      R"({"CAM":["tanCdTanque","tanDsVeederRoot","tanDsReferencia"],)"
      R"("DAD":[[1,"01","T1"],[2,"02","T2"]]})",
  };
  for (const char* pacote : pacotes) {
    // A fresh dataset is made for each package, because loads add to the rows already present.
    TJsonClientDataSet ds("jcdsTanque");
    ColunasDeTanque(ds);
    ds.CarregarRetorno(pacote, true);
    EXPECT_EQ(Linhas(ds), (std::vector<std::string>{"1|01|T1", "2|02|T2"})) << pacote;
  }

  TJsonClientDataSet mestre("jcdsTanque");
  ColunasDeTanque(mestre);
  TJsonClientDataSet detalhe("jcdsDetalhe");
  ColunasDeTanque(detalhe);
  detalhe.CreateDataSet();
  detalhe.Append();
  detalhe.FieldByName("tan_cd_tanque").SetAsInteger(99);
  detalhe.Post();
  TJsonDataSource fonte;
  fonte.DataSet = &detalhe;
  mestre.DetailSource = &fonte;
  // With a DetailSource, MES fills this dataset with its one row and DET replaces the detail's
  // earlier row 99 with its own rows.
  mestre.CarregarRetorno(
      R"({"RET":0,"MES":{"tan_cd_tanque":1,"tan_ds_veeder_root":"01","tan_ds_referencia":"T1"},)"
      R"("DET":[{"tanCdTanque":2,"tanDsVeederRoot":"02","tanDsReferencia":"T2"}]})",
      true);
  EXPECT_EQ(Linhas(mestre), (std::vector<std::string>{"1|01|T1"}));
  EXPECT_EQ(Linhas(detalhe), (std::vector<std::string>{"2|02|T2"}));
}

TEST_F(JsonClientDataSetTest, LoaderAppendsAndHandlesSingleColumnsAndSingleObjects) {
  TJsonClientDataSet ds("jcdsTanque");
  ColunasDeTanque(ds);
  // A single-column CAM accepts bare values and one-element arrays alike, and OBJ may be a single
  // object. Both loads add to the rows already there.
  ds.CarregarRetorno(R"({"CAM":["tan_ds_referencia"],"DAD":["A","B",["C"]]})", false);
  ds.CarregarRetorno(R"({"OBJ":{"tan_cd_tanque":5}})", false);
  EXPECT_EQ(Linhas(ds), (std::vector<std::string>{"||A", "||B", "||C", "5||"}));

  bool chamadoAntes = false;
  bool firstRecebido = false;
  ds.OnAntesCarregarDados = [&] { chamadoAntes = true; };
  // The second argument of CarregarRetorno reaches this callback as First, which the callback may
  // change.
  ds.OnDadosCarregados = [&](bool& First) {
    firstRecebido = First;
    First = false;
  };
  ds.CarregarRetorno(R"({"OBJ":[]})", true);
  EXPECT_TRUE(chamadoAntes);
  EXPECT_TRUE(firstRecebido);

  try {
    // A package whose top level is not an object raises GeneralError. Neither it nor the empty OBJ
    // load removes rows, so the count stays 4.
    ds.CarregarRetorno("[1,2]", true);
    FAIL();
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.Message(), "O pacote JSON é inválido.");
  }
  EXPECT_EQ(ds.RecordCount(), 4u);
}

TEST_F(JsonClientDataSetTest, ElementsThatAreNotRowsAreSkipped) {
  struct Caso {
    const char* pacote;
    std::vector<std::string> linhas;
  } casos[] = {
      {R"({"OBJ":[1,{"tan_cd_tanque":6},"x",null,[7]]})", {"6||"}},
      {R"({"CAM":["tan_cd_tanque","tan_ds_referencia"],"DAD":[{},7,"A",[8,"Z"]]})", {"8||Z"}},
  };
  // Elements of the wrong kind are skipped: non-objects under OBJ, and anything that is not an
  // array under a two-column CAM. Only {"tan_cd_tanque":6} and [8,"Z"] become rows.
  for (const auto& c : casos) {
    TJsonClientDataSet ds("jcdsTanque");
    ColunasDeTanque(ds);
    ds.CarregarRetorno(c.pacote, true);
    EXPECT_EQ(Linhas(ds), c.linhas) << c.pacote;
  }

  TJsonClientDataSet mestre("jcdsTanque");
  ColunasDeTanque(mestre);
  TJsonClientDataSet detalhe("jcdsDetalhe");
  ColunasDeTanque(detalhe);
  TJsonDataSource fonte;
  fonte.DataSet = &detalhe;
  mestre.DetailSource = &fonte;
  // Non-object DET elements are skipped too, leaving only the row with code 2 in the detail.
  mestre.CarregarRetorno(R"({"MES":{"tan_cd_tanque":1},"DET":["x",5,{"tan_cd_tanque":2}]})", true);
  EXPECT_EQ(Linhas(detalhe), (std::vector<std::string>{"2||"}));
}

TEST_F(JsonClientDataSetTest, AMissingDateMemberKeepsTheTimeOfLoading) {
  TJsonClientDataSet ds("jcdsEntrada");
  ds.AddField("tae_cd_tanque", TFieldType::ftInteger);
  ds.AddField("tae_ts_inicio", TFieldType::ftDateTime);
  // tae_ts_inicio is absent from the object, so it keeps its initial value, the fake clock's time.
  ds.CarregarRetorno(R"({"OBJ":[{"tae_cd_tanque":1}]})", true);
  EXPECT_EQ(ds.FieldByName("tae_ts_inicio").AsDateTime(), Momento(2025, 3, 7, 9, 5, 3, 42));
}

TEST_F(JsonClientDataSetTest, RowsToJsonWalkEveryRowAndAddTheDetailArray) {
  TJsonClientDataSet ds("jcdsTanque");
  ColunasDeTanque(ds);
  ds.CarregarRetorno(R"({"CAM":["tan_cd_tanque","tan_ds_referencia"],"DAD":[[1,"A"],[0,"B"]]})",
                     false);
  // getJSON walks every row but must leave the cursor where it was, so the bookmark taken before
  // still matches afterwards.
  const TBookmark antes = ds.GetBookmark();
  // The second row's code 0 is left out, as zeros are in getDataJSON.
  EXPECT_EQ(ds.getJSON(false), R"([{"TAN_CD_TANQUE":1,"TAN_DS_REFERENCIA":"A"},)"
                               R"({"TAN_DS_REFERENCIA":"B"}])");
  EXPECT_EQ(ds.GetBookmark(), antes);
  EXPECT_EQ(ds.getJSON(true), R"([{"tanCdTanque":1,"tanDsReferencia":"A"},)"
                              R"({"tanDsReferencia":"B"}])");

  TJsonClientDataSet detalhe("jcdsDetalhe");
  detalhe.AddField("det_cd_item", TFieldType::ftInteger);
  detalhe.CarregarRetorno(R"({"OBJ":[{"det_cd_item":8}]})", false);
  TJsonDataSource fonte;
  fonte.DataSet = &detalhe;
  ds.DetailSource = &fonte;
  // With a DetailSource, the detail's rows follow the master rows as one more array inside the
  // outer array.
  EXPECT_EQ(ds.getJSON(false), R"([{"TAN_CD_TANQUE":1,"TAN_DS_REFERENCIA":"A"},)"
                               R"({"TAN_DS_REFERENCIA":"B"},[{"DET_CD_ITEM":8}]])");
  TJsonClientDataSet vazio("jcdsVazio");
  ColunasDeTanque(vazio);
  EXPECT_EQ(vazio.getJSON(false), "[]");
}

TEST_F(JsonClientDataSetTest, RowSetTextIsTheSerialisedArrayForAwkwardValues) {
  TJsonClientDataSet ds("jcdsTeste");
  ds.AddField("txt", TFieldType::ftMemo);
  ds.AddField("num", TFieldType::ftFloat);
  // Quotes, backslashes, control characters, non-ASCII text, invalid UTF-8 bytes, a slash and
  // extreme floats must come out exactly as the JSON library dumps the same rows.
  const std::string textos[] = {"aspas \"e\" barra \\", "linha\nfim\t\x01\x1f\x7f", "ação ñ €",
                                "inválido \xff\xfe", "/"};
  const double numeros[] = {0.0001, 1e-7, 1.5e300, 123456789012345678901.0, -0.5, 2.5e15};
  // Rows run to the longer of the two lists, so the sixth row has a number and a null text.
  for (std::size_t i = 0; i < std::size(textos) || i < std::size(numeros); ++i) {
    ds.Append();
    if (i < std::size(textos)) {
      ds.FieldByName("txt").SetAsString(textos[i]);
    }
    if (i < std::size(numeros)) {
      ds.FieldByName("num").SetAsFloat(numeros[i]);
    }
    ds.Post();
  }
  for (const bool converter : {false, true}) {
    // The text form must equal DumpJson of the second overload's result, for both name forms.
    EXPECT_EQ(ds.getJSON(converter), DumpJson(ds.getJSON(nullptr, converter)));
  }
  EXPECT_NE(ds.getJSON(false).find(R"("TXT":"aspas \"e\" barra \\")"), std::string::npos);
}

TEST_F(JsonClientDataSetTest, GetEofStopsALoopThatNeverEnds) {
  TJsonClientDataSet ds("jcdsTanque");
  ColunasDeTanque(ds);
  // An empty dataset is at its end at once, and the guard count stays 0.
  EXPECT_TRUE(ds.GetEof());
  EXPECT_EQ(ds.QtdInteracaoEof, 0);

  ds.CarregarRetorno(R"({"OBJ":[{"tan_cd_tanque":1}]})", true);
  EXPECT_FALSE(ds.GetEof());
  EXPECT_FALSE(ds.GetEof());
  // Each GetEof call that is not at the end adds one to QtdInteracaoEof.
  EXPECT_EQ(ds.QtdInteracaoEof, 2);
  // Setting the count to the largest int puts it one call from the limit. That call still answers;
  // the next one throws with the dataset's name and resets the count to 0; the one after that
  // counts from 1 again.
  ds.QtdInteracaoEof = 2147483647;
  EXPECT_FALSE(ds.GetEof()); // the 2147483648th call still answers
  try {
    ds.GetEof();
    FAIL() << "the loop guard did not fire";
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.Message(),
              "Loop infinito detectado em jcdsTanque. Entre em contato com o suporte.");
  }
  EXPECT_EQ(ds.QtdInteracaoEof, 0);
  EXPECT_FALSE(ds.GetEof());
  EXPECT_EQ(ds.QtdInteracaoEof, 1);
  ds.Next();
  EXPECT_TRUE(ds.GetEof()); // reaching the end resets the count
  EXPECT_EQ(ds.QtdInteracaoEof, 0);
}

TEST_F(JsonClientDataSetTest, NavigationLocateBookmarksAndEmptyTableOperations) {
  TJsonClientDataSet ds("jcdsTanque");
  ColunasDeTanque(ds);
  // On an empty dataset, Locate finds nothing, and Delete, EmptyDataSet and First do nothing
  // rather than throw.
  EXPECT_FALSE(ds.Locate("tan_cd_tanque", {TValor(std::int64_t{1})}));
  EXPECT_NO_THROW(ds.Delete());
  EXPECT_NO_THROW(ds.EmptyDataSet());
  EXPECT_NO_THROW(ds.First());

  ds.CarregarRetorno(R"({"CAM":["tan_cd_tanque","tan_ds_referencia"],)"
                     R"("DAD":[[1,"AbC"],[2,"xyz"],[3,"XY1"]]})",
                     true);
  EXPECT_TRUE(ds.Locate("tan_cd_tanque", {TValor(std::int64_t{2})}));
  EXPECT_EQ(ds.FieldByName("tan_ds_referencia").AsString(), "xyz");
  const TBookmark marca = ds.GetBookmark();
  // The case-insensitive partial key "xy" skips "AbC" and matches "xyz", so the cursor stays on
  // code 2.
  EXPECT_TRUE(ds.Locate("tan_ds_referencia", {TValor(std::string("xy"))},
                        {TLocateOption::loCaseInsensitive, TLocateOption::loPartialKey}));
  EXPECT_EQ(ds.FieldByName("tan_cd_tanque").AsInteger(), 2);
  // Several columns are joined with ';' and take one value each, in that order.
  EXPECT_TRUE(ds.Locate("tan_cd_tanque;tan_ds_referencia",
                        {TValor(std::int64_t{3}), TValor(std::string("XY1"))}));
  // Without options the match is exact and case-sensitive, so "abc" misses "AbC" and the cursor
  // stays on code 3.
  EXPECT_FALSE(ds.Locate("tan_ds_referencia", {TValor(std::string("abc"))}));
  EXPECT_EQ(ds.FieldByName("tan_cd_tanque").AsInteger(), 3);
  ds.GotoBookmark(marca);
  EXPECT_EQ(ds.FieldByName("tan_cd_tanque").AsInteger(), 2);
  // Deleting the bookmarked row invalidates the bookmark, and the cursor moves to code 3.
  ds.Delete();
  EXPECT_FALSE(ds.BookmarkValid(marca));
  EXPECT_EQ(ds.RecordCount(), 2u);

  ds.Edit();
  ds.FieldByName("tan_ds_referencia").SetAsString("NOVO");
  // Cancel discards the edit and leaves the dataset no longer editing, so a later write raises
  // EDatabaseError.
  ds.Cancel();
  EXPECT_EQ(ds.FieldByName("tan_ds_referencia").AsString(), "XY1");
  EXPECT_THROW(ds.FieldByName("tan_ds_referencia").SetAsString("x"), EDatabaseError);
  // An unknown column name raises EDatabaseError as well.
  EXPECT_THROW(ds.FieldByName("nao_existe"), EDatabaseError);
  ds.EmptyDataSet();
  EXPECT_TRUE(ds.GetEof());
}

} // namespace
} // namespace sondex
