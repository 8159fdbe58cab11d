// The data module's three operations against the simulator: the tank query in every row form,
// the measure and delivery uploads byte for byte, the error handler, and secrets kept out of logs.
#include "backoffice/udm_veeder.h"
#include "platform/Log.h"
#include "support/BackOfficeSupport.h"

#include <gtest/gtest.h>

namespace sondex {
namespace {

using testing::Momento;

// The fixture is a BackOfficeTest, which gives these tests the simulator sim_ and the module
// factories used below.
class DataModuleTest : public testing::BackOfficeTest {
protected:
  // Gives the module's tank list as "code|veeder_root|reference" rows, walked from the first row
  // with GetEof.
  std::vector<std::string> Tanques(Tdm_veeder& dm) {
    std::vector<std::string> r;
    dm.jcdsTanque.First();
    while (!dm.jcdsTanque.GetEof()) {
      r.push_back(dm.jcdsTanque.FieldByName("tan_cd_tanque").AsString() + "|" +
                  dm.jcdsTanque.FieldByName("tan_ds_veeder_root").AsString() + "|" +
                  dm.jcdsTanque.FieldByName("tan_ds_referencia").AsString());
      dm.jcdsTanque.Next();
    }
    return r;
  }
};

TEST_F(DataModuleTest, TankQueryLoadsTheSameRowsFromEveryReplyForm) {
  IniciarSimulador();
  auto lista = nlohmann::ordered_json::array();
  lista.push_back(Tanque(10, "1", "GC1"));
  lista.push_back(Tanque(11, "2", "ETANOL"));
  lista.push_back(Tanque(12, "3", "S10"));
  sim_->DefinirTanques(lista);
  auto dm = CriarModuloComToken();
  // The tank sent as ETANOL is expected back cut to ETA.
  const std::vector<std::string> esperado{"10|1|GC1", "11|2|ETA", "12|3|S10"};
  // Four passes cover object and CAM/DAD rows, each with upper-case and camel-case names. Every
  // pass must leave the cursor on the first row and give the same list.
  for (const bool camel : {false, true}) {
    for (const auto forma : {TFormaLinhas::OBJ, TFormaLinhas::CAMDAD}) {
      sim_->DefinirForma(forma, camel);
      dm->ConsultarTanques();
      EXPECT_EQ(dm->jcdsTanque.FieldByName("tan_cd_tanque").AsInteger(), 10); // on the first row
      EXPECT_EQ(Tanques(*dm), esperado) << camel << " " << static_cast<int>(forma);
    }
  }
  // The last query's body is the fixed filter with TAN_FL_VEEDER_ROOT set to "S".
  const auto consulta = sim_->RequisicoesPara("/TANQUE/CONSULTAR").back();
  EXPECT_EQ(consulta.Corpo, R"({"TAN_FL_VEEDER_ROOT":"S"})");

  // The master/detail form carries one master row; the tank list has no detail dataset.
  sim_->DefinirForma(TFormaLinhas::MESDET, true);
  dm->ConsultarTanques();
  EXPECT_EQ(Tanques(*dm), (std::vector<std::string>{"10|1|GC1"}));
  // Retorno holds the raw reply text, so the camel-case master member can be found in it.
  EXPECT_NE(dm->jcdsTanque.Retorno.find(R"("MES":{"tanCdTanque":10)"), std::string::npos);
}

TEST_F(DataModuleTest, RejectedOrUnreadableTankQueryLeavesAnEmptyList) {
  IniciarSimulador();
  sim_->DefinirTanques(nlohmann::ordered_json::array({Tanque(1, "1", "A")}));
  auto dm = CriarModuloComToken();
  struct Caso {
    const char* nome;
    TRespostaProgramada resposta;
    const char* mensagem; // raised by the query; "" for none
  } casos[] = {
      {"code without report", {200, R"({"RET":9,"MEN":"x","OBJ":[{"tan_cd_tanque":1}]})"}, ""},
      {"rows under a failing code", {200, R"({"RET":7,"OBJ":[{"tan_cd_tanque":1}]})"}, ""},
      {"not json", {200, "<html>Em manutenção</html>", "text/html"}, "O pacote JSON é inválido."},
  };
  // Each case first refills the list with the default reply. An empty list and an end-of-data
  // cursor afterwards therefore show that the programmed reply cleared it, whether or not the
  // query raised.
  for (const auto& c : casos) {
    dm->ConsultarTanques();
    ASSERT_EQ(Tanques(*dm).size(), 1u) << c.nome;
    sim_->Programar("/TANQUE/CONSULTAR", c.resposta);
    try {
      dm->ConsultarTanques();
      // Reaching this point means no exception was raised, which only the cases with an empty
      // message expect.
      EXPECT_STREQ(c.mensagem, "") << c.nome;
    } catch (const GeneralError& e) {
      EXPECT_EQ(e.Message(), c.mensagem) << c.nome;
    }
    EXPECT_TRUE(Tanques(*dm).empty()) << c.nome;
    EXPECT_TRUE(dm->jcdsTanque.GetEof()) << c.nome;
  }
}

TEST_F(DataModuleTest, MeasureUploadSendsOneArrayInReadingOrder) {
  IniciarSimulador();
  auto dm = CriarModuloComToken();
  dm->IniciarMedidas();
  // With no measures added, nothing is sent and the result is false.
  EXPECT_FALSE(dm->EnviarMedidas());
  EXPECT_TRUE(sim_->RequisicoesPara("/TANQUE_MEDIDA/ATUALIZAR").empty());

  dm->AdicionarMedida(3, 15000.5, false);
  dm->AdicionarMedida(0, 7200, true);
  dm->AdicionarMedida(1, 0.125, true);
  EXPECT_TRUE(dm->EnviarMedidas());
  const auto envios = sim_->RequisicoesPara("/TANQUE_MEDIDA/ATUALIZAR");
  ASSERT_EQ(envios.size(), 1u);
  // Measures go in the order they were added. Tank 0 has no TAM_CD_TANQUE member, because a zero
  // integer is left out.
  EXPECT_EQ(envios[0].Corpo,
            R"([{"TAM_CD_TANQUE":3,"TAM_VL_VOLUME":15000.5,"TAM_BL_CALCULAR_DESCARGA":false},)"
            R"({"TAM_VL_VOLUME":7200,"TAM_BL_CALCULAR_DESCARGA":true},)"
            R"({"TAM_CD_TANQUE":1,"TAM_VL_VOLUME":0.125,"TAM_BL_CALCULAR_DESCARGA":true}])");
  EXPECT_EQ(envios[0].Cabecalho("Content-Type"), "application/json");

  // A fresh cycle starts from an empty dataset.
  dm->IniciarMedidas();
  dm->AdicionarMedida(9, 1, true);
  EXPECT_TRUE(dm->EnviarMedidas());
  EXPECT_EQ(sim_->RequisicoesPara("/TANQUE_MEDIDA/ATUALIZAR").back().Corpo,
            R"([{"TAM_CD_TANQUE":9,"TAM_VL_VOLUME":1,"TAM_BL_CALCULAR_DESCARGA":true}])");

  // A code other than 0 fails even with nothing to report, and the cycle goes on.
  sim_->Programar("/TANQUE_MEDIDA/ATUALIZAR", {200, R"({"RET":4})"});
  // RET 4 gives false both without and with a MEN text.
  EXPECT_FALSE(dm->EnviarMedidas());
  sim_->Programar("/TANQUE_MEDIDA/ATUALIZAR", {200, R"({"RET":4,"MEN":"Sem relatório"})"});
  EXPECT_FALSE(dm->EnviarMedidas());
}

TEST_F(DataModuleTest, DeliveryUploadSendsRegionalDateTimeTexts) {
  IniciarSimulador();
  auto dm = CriarModuloComToken();
  TEntradaTanque entrada;
  entrada.CodigoTanque = 3;
  entrada.Inicio = Momento(2025, 3, 6, 22, 15, 30);
  // Fim at midnight is expected as a date alone, "07/03/2025", while Inicio keeps its time.
  entrada.Fim = Momento(2025, 3, 7);
  entrada.VolumeInicio = 1000.25;
  entrada.VolumeFim = 6000;
  entrada.Entrada = 4999.75;
  EXPECT_EQ(dm->EnviarEntrada(entrada), TEnvioEntrada::Aceita);
  const auto envios = sim_->RequisicoesPara("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_EQ(
      envios[0].Corpo,
      R"([{"TAE_CD_TANQUE":3,"TAE_TS_INICIO":"06/03/2025 22:15:30","TAE_TS_FIM":"07/03/2025",)"
      R"("TAE_VL_VOLUME_INICIO":1000.25,"TAE_VL_VOLUME_FIM":6000,"TAE_VL_ENTRADA":4999.75}])");
  // A second send makes a second request, yet the dataset still holds one row afterwards.
  EXPECT_EQ(dm->EnviarEntrada(entrada), TEnvioEntrada::Aceita);
  EXPECT_EQ(sim_->RequisicoesPara("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA").size(), 2u);
  EXPECT_EQ(dm->jcdsTanqueEntrada.RecordCount(), 1u);

  // Only a reply below 500 settles a delivery; a server error leaves it to be offered again.
  struct Caso {
    TRespostaProgramada resposta;
    TEnvioEntrada esperado;
  };
  // Status 200 and 404 with RET 7 give Recusada. 500 and 503 give Pendente, even when RET is 0.
  const Caso casos[] = {
      {{200, R"({"RET":7})"}, TEnvioEntrada::Recusada},
      {{404, R"({"RET":7})"}, TEnvioEntrada::Recusada},
      {{500, R"({"RET":7})"}, TEnvioEntrada::Pendente},
      {{503, R"({"RET":0})"}, TEnvioEntrada::Pendente},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resposta.Status);
    sim_->Programar("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA", c.resposta);
    EXPECT_EQ(dm->EnviarEntrada(entrada), c.esperado);
  }
}

TEST_F(DataModuleTest, AnyReportOfTheConnectionIsLoggedAndRestartsTheProcess) {
  IniciarSimulador();
  auto dm = CriarModuloComToken();
  dm->IniciarMedidas();
  dm->AdicionarMedida(1, 10, true);
  // A MEN text in the reply, even with RET 0, is logged and followed by a restart request, which
  // arrives here as ProcessRestartRequested.
  sim_->Programar("/TANQUE_MEDIDA/ATUALIZAR", {200, R"({"RET":0,"MEN":"Medidas recebidas."})"});
  EXPECT_THROW(dm->EnviarMedidas(), ProcessRestartRequested);
  const std::string logs = TodosOsLogs();
  const auto medidas = logs.find("Medidas recebidas.\r\n");
  ASSERT_NE(medidas, std::string::npos) << logs;
  // The restart line must come after the MEN text, which is logged with a CRLF ending.
  EXPECT_NE(logs.find("Reinicia Processo!", medidas), std::string::npos) << logs;
}

TEST_F(DataModuleTest, AddressesComeFromTheSettingsFile) {
  // Before any address is written, the module has no remote server and uses the local default
  // address.
  auto semRemoto = CriarModulo();
  EXPECT_EQ(semRemoto->JsonConnection1.Servidor(), "");
  EXPECT_EQ(semRemoto->JsonConnection1.Local(), "http://127.0.0.1:8080/");
  EXPECT_EQ(semRemoto->JsonConnection1.Servico(), servicoRemoto);
  try {
    // A query with no server address raises this message.
    semRemoto->ConsultarTanques();
    FAIL();
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.Message(), "Endereço para serviço remoto não informado.");
  }
  // Server, fallback and CA file come from the settings written here, which are read when the
  // module is created.
  EscreverEnderecos("https://backoffice.exemplo/", "https://10.1.2.3", "/etc/ca.pem");
  auto dm = CriarModulo();
  EXPECT_EQ(dm->JsonConnection1.Servidor(), "https://backoffice.exemplo/");
  EXPECT_EQ(dm->JsonConnection1.Fallback(), "https://10.1.2.3");
  EXPECT_EQ(dm->JsonConnection1.CAArquivo(), "/etc/ca.pem");
  EXPECT_EQ(dm->PacoteJson1.JsonConnection, &dm->JsonConnection1);

  // A TPacoteJson built on its own has no connection, so Enviar raises an error that names the
  // PacoteJson1 component.
  TPacoteJson solto;
  try {
    solto.Enviar(true);
    FAIL();
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.Message(), "Nenhum JsonConnection foi especificado para o componente PacoteJson1");
  }
}

TEST_F(DataModuleTest, TokensAndSecretsNeverReachTheLogs) {
  IniciarSimulador({}, true);
  sim_->DefinirTanques(nlohmann::ordered_json::array({Tanque(1, "1", "A")}));
  auto dm = CriarModuloComToken();
  dm->ConsultarTanques();
  // The query's raw reply is logged the way the readers log it, so the log checks below cover it
  // too.
  GravarLog(dm->jcdsTanque.Retorno); // what the readers log of the query
  // The simulator's own check answers 401: the connection renews the token and sends again.
  sim_->InvalidarTokens();
  dm->IniciarMedidas();
  dm->AdicionarMedida(1, 10, true);
  // After InvalidarTokens, the send is answered with 401. The connection fetches a new token and
  // sends again, giving two uploads, two token requests and a different Authorization header that
  // matches the latest token.
  EXPECT_TRUE(dm->EnviarMedidas());
  const auto envios = sim_->RequisicoesPara("/TANQUE_MEDIDA/ATUALIZAR");
  ASSERT_EQ(envios.size(), 2u);
  EXPECT_EQ(sim_->RequisicoesPara("/access_token").size(), 2u);
  EXPECT_NE(envios[0].Cabecalho("Authorization"), envios[1].Cabecalho("Authorization"));
  EXPECT_EQ(envios[1].Cabecalho("Authorization"), "Bearer " + sim_->UltimoToken());

  sim_->Programar("/TANQUE_MEDIDA/ATUALIZAR", {500, "Falha interna do servidor", "text/plain"});
  // A 500 reply is logged with its body text and ends in a restart request.
  EXPECT_THROW(dm->EnviarMedidas(), ProcessRestartRequested);
  const std::string logs = TodosOsLogs();
  ASSERT_NE(logs.find("Falha interna do servidor"), std::string::npos);
  // None of these texts may appear anywhere in the log, including the Bearer scheme of the
  // Authorization header.
  EXPECT_EQ(logs.find("refresh-7f3a"), std::string::npos) << logs;
  EXPECT_EQ(logs.find("acesso-"), std::string::npos) << logs;
  EXPECT_EQ(logs.find("Bearer"), std::string::npos) << logs;
}

} // namespace
} // namespace sondex

namespace sondex {
namespace {

// The fixture's dataset talks to the simulator itself, configured for routine TANQUE and function
// CONSULTAR with two columns. ds_ is declared after dm_, so it is destroyed first, while the
// connection it points to still exists.
class JsonClientDataSetRedeTest : public testing::BackOfficeTest {
protected:
  void SetUp() override {
    BackOfficeTest::SetUp();
    IniciarSimulador();
    dm_ = CriarModuloComToken();
    ds_.Rotina = "TANQUE";
    ds_.Funcao = "CONSULTAR";
    ds_.JsonConnection = &dm_->JsonConnection1;
    ds_.AddField("tan_cd_tanque", TFieldType::ftInteger);
    ds_.AddField("tan_ds_referencia", TFieldType::ftString, 3);
  }
  std::unique_ptr<Tdm_veeder> dm_;
  TJsonClientDataSet ds_{"jcdsRede"};
};

TEST_F(JsonClientDataSetRedeTest, OpenChecksItsSettingsBeforeAnyRequest) {
  struct Caso {
    // Each case breaks one setting, and Open must raise the matching message.
    void (*estragar)(TJsonClientDataSet&);
    bool comCampos;
    const char* mensagem;
  } casos[] = {
      {[](TJsonClientDataSet& d) { d.Rotina.clear(); }, true,
       "Não existe rotina configurada para o componente jcdsRede"},
      {[](TJsonClientDataSet& d) { d.Funcao.clear(); }, true,
       "Não existe função configurada para o componente jcdsRede"},
      {[](TJsonClientDataSet&) {}, false,
       "Não existem campos definidos para o componente jcdsRede"},
      {[](TJsonClientDataSet& d) { d.JsonConnection = nullptr; }, true,
       "Não existe JsonConnection configurada para o componente jcdsRede"},
  };
  for (const auto& c : casos) {
    TJsonClientDataSet d("jcdsRede");
    d.Rotina = "TANQUE";
    d.Funcao = "CONSULTAR";
    d.JsonConnection = &dm_->JsonConnection1;
    if (c.comCampos) {
      d.AddField("tan_cd_tanque", TFieldType::ftInteger);
    }
    c.estragar(d);
    try {
      d.Open(false);
      FAIL() << c.mensagem;
    } catch (const GeneralError& e) {
      EXPECT_EQ(e.Message(), c.mensagem);
    }
  }
  // A Pacote that is not a JSON object also makes Open(true) fail, and no case reached the
  // simulator.
  ds_.Pacote = "não é objeto";
  EXPECT_THROW(ds_.Open(true), GeneralError);
  EXPECT_TRUE(sim_->RequisicoesPara("/TANQUE/CONSULTAR").empty());
}

TEST_F(JsonClientDataSetRedeTest, PackageParamsRestfulAndKeyedModesBuildTheirRequests) {
  // Parameters of several types, some without a value, let the test compare the body and query
  // encodings.
  ds_.Params().CreateParam(TFieldType::ftInteger, "TAN_CD_TANQUE").Value = std::int64_t{4};
  ds_.Params().CreateParam(TFieldType::ftBoolean, "TAN_FL_ATIVO").Value = true;
  ds_.Params().CreateParam(TFieldType::ftString, "TAN_DS_NOME").Value = std::string("GC");
  ds_.Params().CreateParam(TFieldType::ftString, "TAN_DS_VAZIO");
  ds_.Params().CreateParam(TFieldType::ftDate, "TAN_DT_DIA").Value = Momento(2025, 1, 2);
  ds_.Params().CreateParam(TFieldType::ftInteger, "TAN_CD_SEM_VALOR");
  ds_.Params().CreateParam(TFieldType::ftBoolean, "TAN_FL_SEM_VALOR");
  ds_.Params().CreateParam(TFieldType::ftCurrency, "TAN_VL_PRECO").Value = 12.5;
  ds_.Open(false);
  // Open(false) posts the parameters as an upper-case body. An unset string is left out, an unset
  // integer and boolean become 0 and false, a date is dd/mm/yyyy and currency is the regional text
  // "12,5".
  EXPECT_EQ(
      sim_->RequisicoesPara("/TANQUE/CONSULTAR").back().Corpo,
      R"({"TAN_CD_TANQUE":4,"TAN_FL_ATIVO":true,"TAN_DS_NOME":"GC","TAN_DT_DIA":"02/01/2025",)"
      R"("TAN_CD_SEM_VALOR":0,"TAN_FL_SEM_VALOR":false,"TAN_VL_PRECO":"12,5"})");

  // In RESTful mode, Open(true) sends a GET whose query string comes from Pacote with camel-case
  // names.
  ds_.RESTful = true;
  ds_.Pacote = R"({"TAN_FL_VEEDER_ROOT":"S","TAN_VL_MINIMO":1.5})";
  sim_->Programar("/TANQUE/CONSULTAR", {200, R"({"OBJ":[{"tanCdTanque":8}]})"});
  ds_.Open(true);
  auto get = sim_->RequisicoesPara("/TANQUE/CONSULTAR").back();
  EXPECT_EQ(get.Metodo, "GET");
  EXPECT_EQ(get.Consulta, "tanFlVeederRoot=S&tanVlMinimo=1.5");
  EXPECT_EQ(ds_.FieldByName("tan_cd_tanque").AsInteger(), 8);

  sim_->Programar("/TANQUE/CONSULTAR", {200, R"({"OBJ":[]})"});
  ds_.Open(false);
  get = sim_->RequisicoesPara("/TANQUE/CONSULTAR").back();
  // Open(false) builds the query from the parameters instead: unset values are empty, booleans are
  // True, dates are ISO and currency uses a dot.
  EXPECT_EQ(get.Consulta,
            "tanCdTanque=4&tanFlAtivo=True&tanDsNome=GC&tanDsVazio=&tanDtDia=2025-01-02"
            "&tanCdSemValor=&tanFlSemValor=&tanVlPreco=12.5");

  // With a primary key, the request path ends in the key parameter's value, 4, and the single
  // reply object loads one row.
  ds_.ChavePrimaria = &ds_.FieldByName("tan_cd_tanque");
  sim_->Programar("/TANQUE/4", {200, R"({"OBJ":{"tan_cd_tanque":4,"tan_ds_referencia":"A"}})"});
  ds_.Open(false);
  EXPECT_EQ(sim_->RequisicoesPara("/TANQUE/4").size(), 1u);
  EXPECT_EQ(ds_.RecordCount(), 1u);

  sim_->Programar("/TANQUE", {200, R"({"RET":0})"});
  // ApplyUpdatesAll posts all rows as one array to /TANQUE without a Content-Type header.
  EXPECT_TRUE(ds_.ApplyUpdatesAll("IGNORADA"));
  const auto post = sim_->RequisicoesPara("/TANQUE").back();
  EXPECT_EQ(post.Metodo, "POST");
  EXPECT_EQ(post.Corpo, R"([{"TAN_CD_TANQUE":4,"TAN_DS_REFERENCIA":"A"}])");
  EXPECT_FALSE(post.TemCabecalho("Content-Type"));
}

} // namespace
} // namespace sondex
