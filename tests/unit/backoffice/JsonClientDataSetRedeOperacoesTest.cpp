// The JSON client dataset's secondary operations against the back-office simulator over HTTP on
// 127.0.0.1: sending and deleting the current row, and the asynchronous open and delete with the
// window's controls disabled until the completion runs on the main thread.
#include "backoffice/JsonClientDataSet.h"
#include "backoffice/JsonConnection.h"
#include "platform/MainThread.h"
#include "platform/Tela.h"
#include "support/BackOfficeSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace sondex {
namespace {

using Relatos = std::vector<std::pair<std::string, int>>;

// Fixture for the tests that talk to the simulator: a dataset on the TANQUE routine with two rows,
// its connection's reported errors collected in relatos_.
class JsonClientDataSetEnvioTest : public testing::BackOfficeTest {
protected:
  void SetUp() override {
    BackOfficeTest::SetUp();
    IniciarSimulador();
    dm_ = CriarModuloComToken();
    // Each error the connection reports is kept as its message and RET code, so tests can check
    // that a rejection was reported exactly once.
    dm_->JsonConnection1.OnSetErro = [this](const std::string& m, int r) {
      relatos_.emplace_back(m, r);
    };
    ds_.Rotina = "TANQUE";
    ds_.Funcao = "CONSULTAR";
    ds_.JsonConnection = &dm_->JsonConnection1;
    ds_.AddField("tan_cd_tanque", TFieldType::ftInteger);
    ds_.AddField("tan_ds_referencia", TFieldType::ftString, 3);
    ds_.LoadFromDataJson(R"([{"tan_cd_tanque":3,"tan_ds_referencia":"A"},)"
                         R"({"tan_cd_tanque":7,"tan_ds_referencia":"B"}])",
                         true);
    // The current row is code 7, "B"; most requests below send it.
    ds_.SetRecNo(2);
    // Clears the requests made during setup so Pedidos sees only the test's own.
    sim_->LimparRegistro();
  }
  // The requests of the test, without the access token the first one fetches.
  std::vector<TRequisicaoRecebida> Pedidos() const {
    auto todas = sim_->Requisicoes();
    // The token request depends on when the token was fetched, not on the test, so it is dropped.
    std::erase_if(todas, [](const TRequisicaoRecebida& r) { return r.Caminho == "/access_token"; });
    return todas;
  }
  TRequisicaoRecebida Ultima() const {
    const auto todas = Pedidos();
    // Gives an empty request when there is none, so checks on fields fail instead of indexing an
    // empty vector.
    return todas.empty() ? TRequisicaoRecebida{} : todas.back();
  }

  std::unique_ptr<Tdm_veeder> dm_;
  TJsonClientDataSet ds_{"jcdsTanque"};
  Relatos relatos_;
};

TEST_F(JsonClientDataSetEnvioTest, ApplyUpdatesOfAKeyedRowPutsItByKeyAndPostsANewOne) {
  ds_.ChavePrimaria = &ds_.FieldByName("tan_cd_tanque");
  sim_->Programar("/TANQUE/7",
                  {200, R"({"RET":0,"OBJ":[{"tanCdTanque":7,"tanDsReferencia":"C"}]})"});
  // With a key, the routine argument is ignored: the row goes as PUT to "/TANQUE/7", with camel
  // member names.
  EXPECT_TRUE(ds_.ApplyUpdates("IGNORADA"));
  auto r = Ultima();
  EXPECT_EQ(r.Metodo, "PUT");
  EXPECT_EQ(r.Caminho, "/TANQUE/7");
  EXPECT_EQ(r.Corpo, R"({"tanCdTanque":7,"tanDsReferencia":"B"})");
  EXPECT_EQ(r.Cabecalho("Content-Type"), "application/json");
  EXPECT_EQ(r.Cabecalho("Accept"), "application/json");
  // The reply's row is appended; the position stays.
  EXPECT_EQ(ds_.RecordCount(), 3u);
  EXPECT_EQ(ds_.Retorno, R"({"RET":0,"OBJ":[{"tanCdTanque":7,"tanDsReferencia":"C"}]})");

  // Key 0 (and no key at all) is a new record: POST to the routine, 0 left out of the row.
  for (const std::int64_t chave : {std::int64_t{0}, std::int64_t{-1}}) {
    ds_.SetRecNo(1);
    ds_.Edit();
    // The first pass writes 0 into the key and the second clears it; both must be treated as a new
    // record.
    if (chave == 0) {
      ds_.FieldByName("tan_cd_tanque").SetAsInteger(0);
    } else {
      ds_.FieldByName("tan_cd_tanque").Clear();
    }
    ds_.Post();
    // No key value: POST to the routine itself, and the body leaves the key out.
    sim_->Programar("/TANQUE", {200, R"({"RET":0})"});
    EXPECT_TRUE(ds_.ApplyUpdates("IGNORADA"));
    r = Ultima();
    EXPECT_EQ(r.Metodo, "POST");
    EXPECT_EQ(r.Caminho, "/TANQUE");
    EXPECT_EQ(r.Corpo, R"({"tanDsReferencia":"A"})");
  }
  // Replies without OBJ load nothing, so the count stays at 3 after both passes.
  EXPECT_EQ(ds_.RecordCount(), 3u);
  EXPECT_TRUE(relatos_.empty());
}

TEST_F(JsonClientDataSetEnvioTest, ApplyUpdatesWithoutKeySendsTheRowAsObjectArrayOrWithDetail) {
  sim_->Programar("/TANQUE/GRAVAR", {200, R"({"RET":0})"});
  // Without a key the argument names the path, and the row goes with upper-case names as a single
  // object.
  EXPECT_TRUE(ds_.ApplyUpdates("GRAVAR"));
  EXPECT_EQ(Ultima().Corpo, R"({"TAN_CD_TANQUE":7,"TAN_DS_REFERENCIA":"B"})");

  // EnviarArray wraps the same row in an array.
  ds_.EnviarArray = true;
  sim_->Programar("/TANQUE/GRAVAR", {200, R"({"RET":0})"});
  EXPECT_TRUE(ds_.ApplyUpdates("GRAVAR"));
  EXPECT_EQ(Ultima().Corpo, R"([{"TAN_CD_TANQUE":7,"TAN_DS_REFERENCIA":"B"}])");

  TJsonClientDataSet detalhe("jcdsBico");
  detalhe.AddField("bic_cd_bico", TFieldType::ftInteger);
  detalhe.LoadFromDataJson(R"([{"bic_cd_bico":1},{"bic_cd_bico":2}])", true);
  TJsonDataSource fonte;
  fonte.DataSet = &detalhe;
  // The detail rows are appended after the master row, in the same array, each with upper-case
  // names.
  ds_.DetailSource = &fonte;
  sim_->Programar("/TANQUE/GRAVAR", {200, R"({"RET":0})"});
  EXPECT_TRUE(ds_.ApplyUpdates("GRAVAR"));
  EXPECT_EQ(Ultima().Corpo,
            R"([{"TAN_CD_TANQUE":7,"TAN_DS_REFERENCIA":"B"},{"BIC_CD_BICO":1},{"BIC_CD_BICO":2}])");

  // A rejection answers false, is reported once, and loads nothing.
  ds_.DetailSource = nullptr;
  // RET 3 with MEN is a rejection: the OBJ in it must not be loaded.
  sim_->Programar("/TANQUE/GRAVAR", {200, R"({"RET":3,"MEN":"Tanque bloqueado.","OBJ":[{}]})"});
  EXPECT_FALSE(ds_.ApplyUpdates("GRAVAR"));
  EXPECT_EQ(relatos_, (Relatos{{"Tanque bloqueado.", 3}}));
  EXPECT_EQ(ds_.RecordCount(), 2u);
}

TEST_F(JsonClientDataSetEnvioTest, RemoveDeletesByKeyOrSendsTheRowToExcluir) {
  sim_->Programar("/TANQUE/EXCLUIR", {200, R"({"RET":0})"});
  sim_->Programar("/TANQUE/CONSULTAR", {200, R"({"OBJ":[{"tan_cd_tanque":3}]})"});
  // Without a key the row is POSTed to EXCLUIR; true then asks for a refresh through Funcao, whose
  // reply replaces the rows with one.
  EXPECT_TRUE(ds_.Remove(true));
  auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].Metodo, "POST");
  EXPECT_EQ(pedidos[0].Caminho, "/TANQUE/EXCLUIR");
  EXPECT_EQ(pedidos[0].Corpo, R"({"TAN_CD_TANQUE":7,"TAN_DS_REFERENCIA":"B"})");
  EXPECT_EQ(pedidos[1].Caminho, "/TANQUE/CONSULTAR"); // the refresh
  EXPECT_EQ(ds_.RecordCount(), 1u);

  ds_.LoadFromDataJson(R"([{"tan_cd_tanque":7,"tan_ds_referencia":"B"}])", true);
  ds_.ChavePrimaria = &ds_.FieldByName("tan_cd_tanque");
  sim_->LimparRegistro();
  sim_->Programar("/TANQUE/7", {200, R"({"RET":0})"});
  // With a key it is a DELETE to "/TANQUE/{key}"; false asks for no refresh.
  EXPECT_TRUE(ds_.Remove(false));
  pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Metodo, "DELETE");
  EXPECT_EQ(pedidos[0].Caminho, "/TANQUE/7");
  EXPECT_EQ(pedidos[0].Cabecalho("Accept"), "application/json");
  EXPECT_EQ(ds_.RecordCount(), 1u); // no refresh asked

  // A failed delete does not refresh.
  sim_->Programar("/TANQUE/7", {404, R"({"RET":3,"MEN":"Tanque não encontrado."})"});
  // The 404 answers false, and the count shows no refresh request followed the failed delete.
  EXPECT_FALSE(ds_.Remove(true));
  EXPECT_EQ(Pedidos().size(), 2u);

  // Nothing names a record: nothing is sent (a keyed "{rotina}/" could name them all).
  ds_.Edit();
  // The key column is now null, so no path can be built and nothing is sent.
  ds_.FieldByName("tan_cd_tanque").Clear();
  ds_.Post();
  EXPECT_FALSE(ds_.Remove(true));
  ds_.EmptyDataSet();
  ds_.ChavePrimaria = nullptr;
  // An empty dataset without a key also sends nothing; the count is still 2.
  EXPECT_FALSE(ds_.Remove(true));
  EXPECT_EQ(Pedidos().size(), 2u);
}

// A window held in memory whose controls remember the thread that last changed them.
class TControleTeste final : public TControle {
public:
  TControleTeste(std::string nome, TTipoControle tipo, bool habilitado)
      : nome_(std::move(nome)), tipo_(tipo), habilitado_(habilitado) {}
  TTipoControle Tipo() const override { return tipo_; }
  std::string Nome() const override { return nome_; }
  bool Habilitado() const override { return habilitado_; }
  // Remembers the calling thread so the test can check that enabling ran on the main thread.
  void Habilitar(bool h) override {
    habilitado_ = h;
    thread_ = std::this_thread::get_id();
  }
  std::thread::id Thread() const { return thread_; }

private:
  std::string nome_;
  TTipoControle tipo_;
  bool habilitado_;
  std::thread::id thread_;
};

class TTelaTeste final : public TTela {
public:
  // Linear search by exact name; null when no control has it.
  TControle* Localizar(std::string_view nome) override {
    for (auto& c : controles_) {
      if (c.Nome() == nome) {
        return &c;
      }
    }
    return nullptr;
  }
  std::vector<TControle*> Controles() override {
    std::vector<TControle*> r;
    for (auto& c : controles_) {
      r.push_back(&c);
    }
    return r;
  }
  // Names of the enabled controls.
  std::vector<std::string> Habilitados() const {
    std::vector<std::string> r;
    for (const auto& c : controles_) {
      if (c.Habilitado()) {
        r.push_back(c.Nome());
      }
    }
    return r;
  }
  // edtCodigo starts disabled, so it must stay disabled after any round trip.
  std::vector<TControleTeste> controles_{{"edtReferencia", TTipoControle::Edit, true},
                                         {"edtCodigo", TTipoControle::SpinEdit, false},
                                         {"btnExcluir", TTipoControle::Outro, true},
                                         {"lciTanque", TTipoControle::LayoutItem, true}};
};

// The enabled controls before any asynchronous call; every test expects to find them again
// afterwards.
const std::vector<std::string> kHabilitadosAntes{"edtReferencia", "btnExcluir", "lciTanque"};

class JsonClientDataSetAssincronoTest : public JsonClientDataSetEnvioTest {
protected:
  void SetUp() override {
    JsonClientDataSetEnvioTest::SetUp();
    // The test's thread becomes the main thread, so completions run only when the test pumps them.
    TMainThread::Instancia().DefinirThreadPrincipal();
    dm_->JsonConnection1.SetTentativaRequisicao(0);
  }
  // Runs the main thread's tasks until the condition holds (at most 10 s).
  static bool Aguardar(const std::function<bool()>& condicao) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condicao() && std::chrono::steady_clock::now() < limite) {
      TMainThread::Instancia().ProcessarPendentes();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condicao();
  }
  // Waits until every asynchronous request asked so far has completed: the requests run one
  // after another on the connection's thread and their completions reach the main thread in
  // that order.
  bool Sincronizar() {
    // Sends one more request whose completion sets the flag; since completions arrive in order,
    // once it has run every earlier completion has run too.
    sim_->Programar("/TESTE/SINCRONIZAR", {200, R"({"RET":0})"});
    bool pronto = false;
    dm_->JsonConnection1.RequisitarAsync("{}", "TESTE", "SINCRONIZAR",
                                         [&pronto](const std::string&) { pronto = true; });
    return Aguardar([&] { return pronto; });
  }
  TTelaTeste tela_;
};

TEST_F(JsonClientDataSetAssincronoTest, OpenAsyncRaisesBeforeDisablingAnythingOrSending) {
  try {
    // A non-RESTful dataset without a key is refused before anything is disabled or sent.
    ds_.OpenAsync([] {}, &tela_);
    FAIL() << "a dataset neither RESTful nor keyed opened asynchronously";
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.Message(), "Apenas RESTful suportado.");
  }
  // With no function the message changes, so Open's own check comes before the RESTful check.
  ds_.Funcao.clear(); // Open's own checks come first
  try {
    ds_.OpenAsync([] {}, &tela_);
    FAIL();
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.Message(), "Não existe função configurada para o componente jcdsTanque");
  }
  try {
    // RemoveAsync without a key is refused the same way.
    ds_.RemoveAsync(
        true, [] {}, &tela_, [] {});
    FAIL();
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.Message(), "Apenas RESTful suportado.");
  }
  // No refused call disabled a control, counted a request or sent anything.
  EXPECT_EQ(tela_.Habilitados(), kHabilitadosAntes);
  EXPECT_EQ(ds_.RequisicoesEmAndamento, 0);
  EXPECT_TRUE(Pedidos().empty());
}

TEST_F(JsonClientDataSetAssincronoTest, OpenAsyncCompletesOnTheMainThreadAndGivesTheControlsBack) {
  ds_.RESTful = true;
  // The asynchronous open builds its query only from Params, so this package must not appear in
  // the request.
  ds_.Pacote = R"({"ignorado":1})"; // the asynchronous open uses Params only
  ds_.Params().CreateParam(TFieldType::ftString, "TAN_DS_REFERENCIA").Value = std::string("B");
  TRespostaProgramada resposta{200, R"({"RET":0,"OBJ":[{"tanCdTanque":9,"tanDsReferencia":"B"}]})"};
  // The 300 ms delay keeps the request open long enough to observe the state while it runs.
  resposta.AtrasoMs = 300;
  sim_->Programar("/TANQUE/CONSULTAR", resposta);
  std::thread::id threadConclusao;
  int conclusoes = 0;
  ds_.OpenAsync(
      [&] {
        threadConclusao = std::this_thread::get_id();
        ++conclusoes;
      },
      &tela_);
  // Under way: emptied, counted, every enabled control disabled.
  EXPECT_TRUE(ds_.IsEmpty());
  EXPECT_EQ(ds_.RequisicoesEmAndamento, 1);
  EXPECT_TRUE(tela_.Habilitados().empty());

  // The completion runs on this thread, the one marked as main, and only once it has run are the
  // counter and controls back.
  ASSERT_TRUE(Aguardar([&] { return conclusoes > 0; }));
  EXPECT_EQ(threadConclusao, std::this_thread::get_id());
  EXPECT_EQ(ds_.RequisicoesEmAndamento, 0);
  EXPECT_EQ(tela_.Habilitados(), kHabilitadosAntes);
  for (const auto& c : tela_.controles_) {
    // edtCodigo is skipped: it was already disabled, so it was never changed and holds no thread.
    if (c.Nome() != "edtCodigo") {
      EXPECT_EQ(c.Thread(), std::this_thread::get_id()) << c.Nome();
    }
  }
  ASSERT_EQ(ds_.RecordCount(), 1u);
  EXPECT_EQ(ds_.FieldByName("tan_cd_tanque").AsInteger(), 9);
  const auto r = Ultima();
  EXPECT_EQ(r.Metodo, "GET");
  EXPECT_EQ(r.Caminho, "/TANQUE/CONSULTAR");
  // The parameter is sent as a query with its camel name.
  EXPECT_EQ(r.Consulta, "tanDsReferencia=B");

  // Two requests under way at once are both counted.
  sim_->Programar("/TANQUE/CONSULTAR", resposta);
  // A null completion and a null window are both accepted.
  ds_.OpenAsync(nullptr, &tela_);
  ds_.OpenAsync([&] { ++conclusoes; }, nullptr);
  // Both requests are counted while under way.
  EXPECT_EQ(ds_.RequisicoesEmAndamento, 2);
  ASSERT_TRUE(Aguardar([&] { return conclusoes == 2; }));
  EXPECT_EQ(ds_.RequisicoesEmAndamento, 0);
  EXPECT_EQ(tela_.Habilitados(), kHabilitadosAntes);
}

TEST_F(JsonClientDataSetAssincronoTest, RemoveAsyncDeletesByKeyThenOpensAgain) {
  // With a key, RemoveAsync is accepted even though RESTful is false.
  ds_.ChavePrimaria = &ds_.FieldByName("tan_cd_tanque");
  sim_->Programar("/TANQUE/7", {200, R"({"RET":0})"});
  // The reply that reopens the dataset after the delete.
  sim_->Programar("/TANQUE", {200, R"({"RET":0,"OBJ":[{"tan_cd_tanque":3}]})"});
  std::vector<std::string> ordem;
  ds_.RemoveAsync(
      true, [&] { ordem.push_back("excluido:" + std::to_string(ds_.RequisicoesEmAndamento)); },
      &tela_, [&] { ordem.push_back("consultado"); });
  EXPECT_EQ(ds_.RequisicoesEmAndamento, 1);
  EXPECT_TRUE(tela_.Habilitados().empty());
  ASSERT_TRUE(Aguardar([&] { return ordem.size() == 2; }));
  // The delete's completion sees the counter already at 0, and the reopen's completion runs after
  // it.
  EXPECT_EQ(ordem, (std::vector<std::string>{"excluido:0", "consultado"}));
  EXPECT_EQ(ds_.RequisicoesEmAndamento, 0);
  EXPECT_EQ(tela_.Habilitados(), kHabilitadosAntes);
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].Metodo, "DELETE");
  EXPECT_EQ(pedidos[0].Caminho, "/TANQUE/7");
  EXPECT_EQ(pedidos[1].Metodo, "GET");
  EXPECT_EQ(pedidos[1].Caminho, "/TANQUE");
  // The reopen replaced the rows with the reply's single row, code 3, now current.
  EXPECT_EQ(ds_.RecordCount(), 1u);

  // A delete the back office refuses is not followed by a new query.
  sim_->Programar("/TANQUE/3", {404, R"({"RET":3,"MEN":"Não encontrado."})"});
  bool excluido = false;
  ds_.RemoveAsync(
      true, [&] { excluido = true; }, &tela_, [&] { ordem.push_back("de novo"); });
  // On a refusal the delete's completion still runs.
  ASSERT_TRUE(Aguardar([&] { return excluido; }));
  // Waits for any follow-up, so the checks below can show none was sent.
  ASSERT_TRUE(Sincronizar());
  EXPECT_EQ(ordem.size(), 2u);
  // Only the earlier reopen reached "/TANQUE"; the refusal was reported once.
  EXPECT_EQ(sim_->RequisicoesPara("/TANQUE").size(), 1u);
  EXPECT_EQ(relatos_, (Relatos{{"Não encontrado.", 3}}));
  EXPECT_EQ(tela_.Habilitados(), kHabilitadosAntes);
}

TEST_F(JsonClientDataSetAssincronoTest, ARequestLostInTransportStillGivesTheControlsBack) {
  ds_.RESTful = true;
  // With the simulator stopped the request fails in transport.
  sim_->Parar();
  bool concluido = false;
  // The refused connection may come back before OpenAsync does, so the counter may already be
  // down when it returns; what matters is that it comes down and the controls come back.
  ds_.OpenAsync([&] { concluido = true; }, &tela_);
  // The counter reaches 0 and the controls return even though the request failed.
  ASSERT_TRUE(Aguardar([&] { return ds_.RequisicoesEmAndamento == 0; }));
  EXPECT_EQ(tela_.Habilitados(), kHabilitadosAntes);
  // The completion is not called on a transport failure, and the rows emptied at the start stay
  // empty.
  EXPECT_FALSE(concluido);
  EXPECT_TRUE(ds_.IsEmpty());
}

TEST_F(JsonClientDataSetAssincronoTest, ACompletionOutlivingItsDatasetTouchesNothing) {
  auto ds = std::make_unique<TJsonClientDataSet>("jcdsCurto");
  ds->Rotina = "TANQUE";
  ds->Funcao = "CONSULTAR";
  ds->RESTful = true;
  ds->JsonConnection = &dm_->JsonConnection1;
  ds->AddField("tan_cd_tanque", TFieldType::ftInteger);
  TRespostaProgramada resposta{200, R"({"OBJ":[{"tan_cd_tanque":1}]})"};
  // The 200 ms delay makes sure the dataset is gone before the reply arrives.
  resposta.AtrasoMs = 200;
  sim_->Programar("/TANQUE/CONSULTAR", resposta);
  bool concluido = false;
  ds->OpenAsync([&] { concluido = true; }, nullptr);
  // The dataset is destroyed while its request is still under way.
  ds.reset();
  ASSERT_TRUE(Sincronizar()); // the completion has come and must not touch the freed dataset
  // The request was sent, but its completion did not run.
  EXPECT_EQ(sim_->RequisicoesPara("/TANQUE/CONSULTAR").size(), 1u);
  EXPECT_FALSE(concluido);
}

} // namespace
} // namespace sondex
