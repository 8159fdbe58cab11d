// The back-office connection against the simulator over real HTTP(S) on 127.0.0.1: headers,
// judging of replies, dialogs, retries, 401 handling, addresses, time-outs and bad replies.
#include "backoffice/JsonConnection.h"

#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "support/BackOfficeSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace sondex {
namespace {

using Relatos = std::vector<std::pair<std::string, int>>;

class JsonConnectionTest : public testing::BackOfficeTest {
protected:
  void SetUp() override {
    BackOfficeTest::SetUp();
    IniciarSimulador();
    dm_ = CriarModuloComToken();
    dm_->JsonConnection1.OnSetErro = [this](const std::string& m, int r) {
      relatos_.emplace_back(m, r);
    };
    sim_->LimparRegistro();
  }

  bool Consultar(std::string& retorno,
                 const std::string& pacote = R"({"TAN_FL_VEEDER_ROOT":"S"})") {
    return dm_->JsonConnection1.Requisitar(pacote, "TANQUE", "CONSULTAR", retorno);
  }
  std::vector<TRequisicaoRecebida> Consultas() const {
    return sim_->RequisicoesPara("/TANQUE/CONSULTAR");
  }

  std::unique_ptr<Tdm_veeder> dm_;
  Relatos relatos_;
};

TEST_F(JsonConnectionTest, EveryRequestCarriesTheStationHeadersTokenAndCleanedBody) {
  std::string retorno;
  ASSERT_TRUE(Consultar(retorno, R"({"TAN_FL_VEEDER_ROOT":"S","VAZIO":""})"));
  const auto todas = sim_->Requisicoes();
  ASSERT_EQ(todas.size(), 2u);
  EXPECT_EQ(todas[0].Caminho, "/access_token");
  EXPECT_EQ(todas[0].Cabecalho("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(todas[0].Parametro("code"), dm_->JsonConnection1.Token()->ToString());
  const TRequisicaoRecebida& r = todas[1];
  EXPECT_EQ(r.Metodo, "POST");
  EXPECT_EQ(r.Caminho, "/TANQUE/CONSULTAR");
  EXPECT_EQ(r.Corpo, R"({"TAN_FL_VEEDER_ROOT":"S"})");
  EXPECT_EQ(r.Cabecalho("Content-Type"), "application/json");
  EXPECT_EQ(r.Cabecalho("Accept"), "application/json");
  EXPECT_EQ(r.Cabecalho("Accept-Encoding"), "gzip");
  EXPECT_EQ(r.Cabecalho("servidorPerfil"), "2");
  EXPECT_EQ(r.Cabecalho("db"), "9");
  EXPECT_EQ(r.Cabecalho("Authorization"), "Bearer " + sim_->UltimoToken());
  EXPECT_TRUE(relatos_.empty());
}

TEST_F(JsonConnectionTest, RepliesAreJudgedByStatusHeadersAndTags) {
  struct Caso {
    const char* nome;
    int status;
    const char* corpo;
    std::vector<std::pair<std::string, std::string>> cabecalhos;
    bool resultado;
    Relatos relatos;
  } casos[] = {
      {"informative message", 200, R"({"RET":0,"MEN":"Aviso"})", {}, true, {{"Aviso", 0}}},
      {"string zero", 200, R"({"RET":"0"})", {}, true, {}},
      {"detail array", 200, R"({"RET":1,"DET":["a","b"]})", {}, false, {{R"(["a","b"])", 1}}},
      {"code 3", 200, R"({"RET":3,"MEN":"Falhou"})", {}, false, {{"Falhou", 3}}},
      {"other code", 200, R"({"RET":7,"MEN":"x"})", {}, false, {}},
      {"code alone", 200, R"({"RET":2})", {}, false, {}},
      {"404 with code 0", 404, R"({"RET":0})", {}, false, {}},
      {"500 plain text", 500, "Erro interno", {}, false, {{"Erro interno", 500}}},
      {"502 without a body",
       502,
       "",
       {},
       false,
       {{"Resposta vazia de TANQUE/CONSULTAR (HTTP 502)", 502}}},
      {"empty body", 200, "", {}, true, {}},
      {"not json", 200, "<html>ok</html>", {}, true, {}},
      {"MEN without RET", 201, R"({"MEN":"m"})", {}, true, {{R"({"MEN":"m"})", 201}}},
      {"options without handler", 200, R"({"LIS":[1,2]})", {}, false, {}},
      {"input without handler", 200, R"({"RET":0})", {{"X-Travia-Input-Type", "texto"}}, false, {}},
  };
  for (const auto& c : casos) {
    relatos_.clear();
    sim_->Programar(
        "/TANQUE/CONSULTAR",
        {c.status, c.corpo, c.corpo[0] == '{' ? "application/json" : "text/plain", c.cabecalhos});
    std::string retorno;
    EXPECT_EQ(Consultar(retorno), c.resultado) << c.nome;
    EXPECT_EQ(retorno, c.corpo) << c.nome;
    EXPECT_EQ(relatos_, c.relatos) << c.nome;
  }
}

TEST_F(JsonConnectionTest, ALatin1RejectionIsReadAsARejection) {
  // "Unidade não encontrada" in ISO-8859-1, declared so or not declared at all.
  const std::string corpo = "{\"RET\":3,\"MEN\":\"Unidade n\xe3o encontrada\"}";
  for (const char* tipo : {"application/json; charset=iso-8859-1", "application/json"}) {
    relatos_.clear();
    sim_->Programar("/TANQUE/CONSULTAR", {200, corpo, tipo});
    std::string retorno;
    EXPECT_FALSE(Consultar(retorno)) << tipo;
    EXPECT_EQ(relatos_, (Relatos{{"Unidade não encontrada", 3}})) << tipo;
    EXPECT_EQ(retorno, R"({"RET":3,"MEN":"Unidade não encontrada"})") << tipo;
  }
}

TEST_F(JsonConnectionTest, AReturnCodeThatIsNotAnIntegerPropagatesWithoutAReport) {
  sim_->Programar("/TANQUE/CONSULTAR", {200, R"({"RET":"abc","MEN":"x"})"});
  std::string retorno;
  EXPECT_THROW(Consultar(retorno), EConvertError);
  EXPECT_TRUE(relatos_.empty());
}

TEST_F(JsonConnectionTest, AfterRequestFollowsEveryJudgedReplyAndOnlyThose) {
  testing::TDialogosRoteirizados dialogos({TRespostaDialogo::Sim});
  testing::TDialogosInstalados instalados(dialogos);
  TRespostaProgramada queda{200, R"({"RET":0})"};
  queda.Derrubar = true;
  const TRespostaProgramada naoAutorizado{401, "expirado", "text/plain"};
  struct Caso {
    const char* nome;
    TRESTRequestMethod metodo;
    std::vector<TRespostaProgramada> respostas;
    const char* erro; // part of the message raised; nullptr when the call answers
    bool resultado;
    int depois;           // OnSetAfterRequest calls
    const char* consulta; // query string of the last request
  } casos[] = {
      {"accepted", TRESTRequestMethod::rmPOST, {{200, R"({"RET":0})"}}, nullptr, true, 1, ""},
      {"rejected",
       TRESTRequestMethod::rmPOST,
       {{200, R"({"RET":3,"MEN":"x"})"}},
       nullptr,
       false,
       1,
       ""},
      {"RET not an integer",
       TRESTRequestMethod::rmPOST,
       {{200, R"({"RET":"x"})"}},
       "'x' is not a valid integer value",
       false,
       0,
       ""},
      {"transport error",
       TRESTRequestMethod::rmPOST,
       {queda, queda, queda, queda},
       "Erro de comunicação com http://127.0.0.1:",
       false,
       0,
       ""},
      {"fifth execution answered 200",
       TRESTRequestMethod::rmPOST,
       {naoAutorizado, naoAutorizado, naoAutorizado, naoAutorizado, {200, R"({"RET":0})"}},
       "Requisições em loop. Talvez falte @RestController e @RequestMapping.",
       false,
       0,
       ""},
      {"tag question on DELETE",
       TRESTRequestMethod::rmDELETE,
       {{200, R"({"TAG":"OK","PER":"Apagar?"})"}, {200, R"({"RET":0})"}},
       nullptr,
       true,
       2,
       "OK=S"},
  };
  std::vector<std::string> cabecalhosVistos;
  dm_->JsonConnection1.OnBeforeRequest = [&](TRESTRequest& r) {
    std::string vistos;
    for (const auto& p : r.Params) {
      if (p.Kind == TRESTParameterKind::pkHTTPHEADER) {
        vistos += p.Name + "=" + p.Value + ";";
      }
    }
    cabecalhosVistos.push_back(vistos);
  };
  int depois = 0;
  dm_->JsonConnection1.OnSetAfterRequest = [&] { ++depois; };
  for (const auto& c : casos) {
    depois = 0;
    relatos_.clear();
    for (const auto& r : c.respostas) {
      sim_->Programar("/TANQUE/CONSULTAR", r);
    }
    TRESTRequest request;
    request.Method = c.metodo;
    request.Resource = "TANQUE/CONSULTAR";
    request.AddBody("{}", "application/json");
    try {
      EXPECT_EQ(dm_->JsonConnection1.Requisitar(request), c.resultado) << c.nome;
      EXPECT_EQ(c.erro, nullptr) << c.nome;
    } catch (const Exception& e) {
      ASSERT_NE(c.erro, nullptr) << c.nome << ": " << e.Message();
      EXPECT_NE(e.Message().find(c.erro), std::string::npos) << c.nome << ": " << e.Message();
    }
    EXPECT_EQ(depois, c.depois) << c.nome;
    EXPECT_EQ(Consultas().back().Consulta, c.consulta) << c.nome;
  }
  // The handler sees the request as it goes: station headers and the bearer token in place.
  ASSERT_FALSE(cabecalhosVistos.empty());
  EXPECT_EQ(cabecalhosVistos.front(), "servidorPerfil=2;db=9;Authorization=" +
                                          Consultas().front().Cabecalho("Authorization") + ";");
  EXPECT_NE(Consultas().front().Cabecalho("Authorization"), "");
}

TEST_F(JsonConnectionTest, HeaderQuestionAnsweredNoResendsWithTheAnswerHeader) {
  testing::TDialogosRoteirizados dialogos({TRespostaDialogo::Nao});
  testing::TDialogosInstalados instalados(dialogos);
  sim_->Programar(
      "/TANQUE/CONSULTAR",
      {200, "Deseja continuar?", "text/plain", {{"X-Travia-Pergunta-Tag", "CONFIRMA"}}});
  std::string retorno;
  EXPECT_TRUE(Consultar(retorno));
  ASSERT_EQ(dialogos.Perguntas.size(), 1u);
  EXPECT_EQ(dialogos.Perguntas[0].first, "Deseja continuar?");
  EXPECT_EQ(dialogos.Perguntas[0].second, "Talvora Automação");
  const auto consultas = Consultas();
  ASSERT_EQ(consultas.size(), 2u);
  EXPECT_FALSE(consultas[0].TemCabecalho("CONFIRMA"));
  EXPECT_EQ(consultas[1].Cabecalho("CONFIRMA"), "N");
}

TEST_F(JsonConnectionTest, NobodyAnswersQuestionsInTheServiceSoTheyAreCancelledAndLogged) {
  sim_->Programar(
      "/TANQUE/CONSULTAR",
      {200, "Deseja continuar?", "text/plain", {{"X-Travia-Pergunta-Tag", "CONFIRMA"}}});
  sim_->Programar("/TANQUE/CONSULTAR", {200, R"({"TAG":"OK","PER":"Confirma envio?"})"});
  std::string retorno;
  EXPECT_FALSE(Consultar(retorno));
  EXPECT_FALSE(Consultar(retorno));
  EXPECT_EQ(Consultas().size(), 2u);
  const std::string logs = TodosOsLogs();
  EXPECT_NE(logs.find("respondida Cancelar: Deseja continuar?"), std::string::npos) << logs;
  EXPECT_NE(logs.find("respondida Cancelar: Confirma envio?"), std::string::npos) << logs;
}

TEST_F(JsonConnectionTest, TagQuestionAddsTheAnswerToTheBodyOrToTheFirstRow) {
  testing::TDialogosRoteirizados dialogos({TRespostaDialogo::Sim, TRespostaDialogo::Nao});
  testing::TDialogosInstalados instalados(dialogos);
  sim_->Programar("/TANQUE/CONSULTAR", {200, R"({"TAG":"CONFIRMADO","PER":"Continuar?"})"});
  std::string retorno;
  EXPECT_TRUE(Consultar(retorno));
  ASSERT_EQ(dialogos.Perguntas.size(), 1u);
  EXPECT_EQ(dialogos.Perguntas[0].first, "Continuar?");
  EXPECT_EQ(dialogos.Perguntas[0].second, "Talvora Automacao");
  EXPECT_EQ(Consultas().back().Corpo, R"({"TAN_FL_VEEDER_ROOT":"S","CONFIRMADO":"S"})");

  sim_->Programar("/TANQUE_MEDIDA/ATUALIZAR", {200, R"({"TAG":"FORCAR"})"});
  EXPECT_TRUE(dm_->JsonConnection1.Requisitar(R"([{"A":1},{"B":2}])", "TANQUE_MEDIDA", "ATUALIZAR",
                                              retorno));
  EXPECT_EQ(sim_->RequisicoesPara("/TANQUE_MEDIDA/ATUALIZAR").back().Corpo,
            R"([{"A":1,"FORCAR":"N"},{"B":2}])");
}

TEST_F(JsonConnectionTest, OptionAndInputHandlersDecideWhetherTheRequestGoesAgain) {
  std::string ultimaResposta;
  dm_->JsonConnection1.OnSetOpcao = [&](std::string& Pacote, const std::string& LastRequest,
                                        bool& Confirmado) {
    ultimaResposta = LastRequest;
    Pacote = R"({"ESCOLHA":2})";
    Confirmado = true;
  };
  dm_->JsonConnection1.OnSetInput = [](TRESTRequest& RestRequest, bool& Confirmado) {
    RestRequest.AddHeader("X-Entrada", "digitado");
    Confirmado = true;
  };
  sim_->Programar("/TANQUE/CONSULTAR", {200, R"({"LIS":[1,2]})"});
  sim_->Programar("/TANQUE/CONSULTAR",
                  {200, R"({"RET":0})", "application/json", {{"X-Travia-Input-Type", "texto"}}});
  std::string retorno;
  EXPECT_TRUE(Consultar(retorno));
  EXPECT_EQ(ultimaResposta, R"({"LIS":[1,2]})");
  const auto consultas = Consultas();
  ASSERT_EQ(consultas.size(), 3u);
  EXPECT_EQ(consultas[1].Corpo, R"({"ESCOLHA":2})");
  EXPECT_EQ(consultas[2].Cabecalho("X-Entrada"), "digitado");
}

TEST_F(JsonConnectionTest, TransportErrorsAreRetriedAfterOneAndTwoSeconds) {
  TRespostaProgramada queda{200, R"({"RET":0,"OBJ":[{"tan_cd_tanque":1}]})"};
  queda.Derrubar = true;
  sim_->Programar("/TANQUE/CONSULTAR", queda);
  sim_->Programar("/TANQUE/CONSULTAR", queda);
  std::string retorno;
  EXPECT_TRUE(Consultar(retorno));
  EXPECT_EQ(Clock().Sonos(), (std::vector<std::int64_t>{1000, 2000}));
  EXPECT_EQ(Consultas().size(), 3u);
}

TEST_F(JsonConnectionTest, TransportErrorsOutlastingTheRetriesPropagate) {
  TRespostaProgramada queda{200, R"({"RET":0,"OBJ":[]})"};
  queda.Derrubar = true;
  for (int i = 0; i < 4; ++i) {
    sim_->Programar("/TANQUE/CONSULTAR", queda);
  }
  std::string retorno;
  EXPECT_THROW(Consultar(retorno), ERESTClientError);
  EXPECT_EQ(Clock().Sonos(), (std::vector<std::int64_t>{1000, 2000, 3000}));
  EXPECT_EQ(Consultas().size(), 4u);

  const int porta = sim_->Porta();
  sim_->Parar();
  dm_->JsonConnection1.SetServidor("http://usuario:segredo@127.0.0.1:" + std::to_string(porta) +
                                   "/");
  try {
    Consultar(retorno);
    FAIL() << "a refused connection did not raise";
  } catch (const ERESTClientError& e) {
    EXPECT_NE(e.Message().find("http://127.0.0.1:"), std::string::npos) << e.Message();
    EXPECT_EQ(e.Message().find("segredo"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(Clock().Sonos().size(), 6u);
}

TEST_F(JsonConnectionTest, ReadTimeoutReplacesTheDefaultButNotACallersTimeout) {
  dm_->JsonConnection1.SetReadTimeout(1);
  dm_->JsonConnection1.SetTentativaRequisicao(1);
  TRespostaProgramada lenta{200, R"({"RET":0})"};
  lenta.AtrasoMs = 1600;
  sim_->Programar("/TANQUE/CONSULTAR", lenta);
  sim_->Programar("/TANQUE/CONSULTAR", lenta);
  std::string retorno;
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_THROW(Consultar(retorno), ERESTClientError);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(4));
  EXPECT_EQ(Clock().Sonos(), (std::vector<std::int64_t>{1000}));

  sim_->Programar("/TANQUE/CONSULTAR", lenta);
  TRESTRequest request;
  request.Method = TRESTRequestMethod::rmPOST;
  request.Resource = "TANQUE/CONSULTAR";
  request.AddBody("{}", "application/json");
  request.Timeout = 5000;
  EXPECT_TRUE(dm_->JsonConnection1.Requisitar(request));
  EXPECT_EQ(request.Timeout, 5000);
}

TEST_F(JsonConnectionTest, A401IsFollowedByANewTokenAndTheRequestAgain) {
  std::string retorno;
  ASSERT_TRUE(Consultar(retorno));
  const std::string primeiro = sim_->UltimoToken();
  sim_->InvalidarTokens();
  sim_->LimparRegistro();
  EXPECT_TRUE(Consultar(retorno));
  const auto todas = sim_->Requisicoes();
  ASSERT_EQ(todas.size(), 3u);
  EXPECT_EQ(todas[0].Cabecalho("Authorization"), "Bearer " + primeiro);
  EXPECT_EQ(todas[1].Caminho, "/access_token");
  EXPECT_EQ(todas[2].Cabecalho("Authorization"), "Bearer " + sim_->UltimoToken());
  EXPECT_NE(primeiro, sim_->UltimoToken());
}

TEST_F(JsonConnectionTest, FiveUnauthorisedRepliesInARowEndInTheLoopMessage) {
  for (int i = 0; i < 5; ++i) {
    sim_->Programar("/TANQUE/CONSULTAR", {401, "Não autorizado", "text/plain"});
  }
  std::string retorno;
  try {
    Consultar(retorno);
    FAIL() << "no loop message";
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.Message(), "Requisições em loop. Talvez falte @RestController e @RequestMapping.");
  }
  EXPECT_EQ(Consultas().size(), 5u);
  EXPECT_EQ(sim_->RequisicoesPara("/access_token").size(), 5u); // 1 before + 4 after 401s
}

TEST_F(JsonConnectionTest, ReplyTooLargeFailsAtOnceWithoutRetries) {
  dm_->JsonConnection1.SetTamanhoMaximoResposta(1000);
  sim_->Programar("/TANQUE/CONSULTAR", {200, std::string(5000, 'x'), "text/plain"});
  std::string retorno;
  try {
    Consultar(retorno);
    FAIL();
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.Message(), "A resposta do servidor excede o tamanho máximo de 1000 bytes.");
  }
  EXPECT_TRUE(Clock().Sonos().empty());
  EXPECT_EQ(Consultas().size(), 1u);
}

TEST_F(JsonConnectionTest, AsyncRequestCompletesOnTheMainThread) {
  TMainThread::Instancia().DefinirThreadPrincipal();
  std::string recebido;
  std::thread::id threadConclusao;
  bool concluido = false;
  dm_->JsonConnection1.RequisitarAsync(R"({"TAN_FL_VEEDER_ROOT":"S","X":""})", "TANQUE",
                                       "CONSULTAR", [&](const std::string& retorno) {
                                         recebido = retorno;
                                         threadConclusao = std::this_thread::get_id();
                                         concluido = true;
                                       });
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!concluido && std::chrono::steady_clock::now() < limite) {
    TMainThread::Instancia().ProcessarPendentes();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(concluido);
  EXPECT_EQ(threadConclusao, std::this_thread::get_id());
  EXPECT_EQ(recebido, R"({"RET":0,"OBJ":[]})");
  EXPECT_EQ(Consultas().back().Corpo, R"({"TAN_FL_VEEDER_ROOT":"S"})");
}

TEST_F(JsonConnectionTest, AConnectionDestroyedDuringAnAsyncRequestGivesItUpAndNeverCompletesIt) {
  TMainThread::Instancia().DefinirThreadPrincipal();
  TRespostaProgramada lenta{200, R"({"RET":0})"};
  lenta.AtrasoMs = 120000;
  sim_->Programar("/TANQUE/CONSULTAR", lenta);
  auto conexao = std::make_unique<TJsonConnection>();
  conexao->withThis(dm_->JsonConnection1);
  conexao->SetReadTimeout(300);
  auto depois = std::make_shared<std::atomic<int>>(0);
  conexao->OnSetAfterRequest = [depois] { ++*depois; };
  bool concluido = false;
  conexao->RequisitarAsync("{}", "TANQUE", "CONSULTAR",
                           [&concluido](const std::string&) { concluido = true; });
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Consultas().empty() && std::chrono::steady_clock::now() < limite) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(Consultas().size(), 1u) << "the request never reached the back office";

  // Waiting for the reply here would take two minutes: the connection gives the transfer up.
  conexao.reset();
  // Stopping the simulator ends its wait and sends the reply: a request that outlived its
  // connection would now read the freed connection and queue its completion.
  sim_->Parar();
  const auto fimEspera = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  int executadas = 0;
  while (std::chrono::steady_clock::now() < fimEspera) {
    executadas += TMainThread::Instancia().ProcessarPendentes();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(executadas, 0);
  EXPECT_FALSE(concluido);
  EXPECT_EQ(*depois, 0);
}

class EnderecosTest : public testing::BackOfficeTest {};

TEST_F(EnderecosTest, BothAddressesAreRequiredWhicheverServiceIsUsed) {
  TJsonConnection c;
  c.SetServico(servicoLocal);
  c.SetLocal("http://127.0.0.1:8080/");
  std::string retorno;
  try {
    c.Requisitar("{}", "TANQUE", "CONSULTAR", retorno);
    FAIL();
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.Message(), "Endereço para serviço remoto não informado.");
  }
  c.SetServidor("https://exemplo sem nome/");
  c.SetLocal("");
  try {
    c.Requisitar("{}", "TANQUE", "CONSULTAR", retorno);
    FAIL();
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.Message(), "Endereço para serviço local não informado.");
  }
}

TEST_F(EnderecosTest, HostNameCheckStripsSchemePortAndSlash) {
  EXPECT_TRUE(TJsonConnection::VerificarDnsRemoto("https://127.0.0.1:8443/"));
  EXPECT_TRUE(TJsonConnection::VerificarDnsRemoto("http://localhost/"));
  // A name with a blank is refused by the resolver library itself: no query leaves the machine.
  EXPECT_FALSE(TJsonConnection::VerificarDnsRemoto("https://servidor inexistente/"));
  EXPECT_FALSE(TJsonConnection::VerificarDnsRemoto("https://localhost/api/"));
}

TEST_F(EnderecosTest, AnUnresolvableRemoteNameSendsEveryRequestToTheFallback) {
  IniciarSimulador();
  std::string fallback = sim_->Base();
  fallback.pop_back(); // the fallback address has no trailing slash
  EscreverEnderecos("https://servidor inexistente/", fallback);
  auto dm = CriarModuloComToken();
  EXPECT_EQ(dm->JsonConnection1.EnderecoBase(), fallback);
  dm->ConsultarTanques();
  EXPECT_EQ(sim_->RequisicoesPara("/TANQUE/CONSULTAR").size(), 1u);
  // The check is made once: a later change of the remote name does not repeat it.
  dm->JsonConnection1.SetServidor(sim_->Base());
  EXPECT_EQ(dm->JsonConnection1.EnderecoBase(), fallback);

  TJsonConnection local;
  local.SetLocal("http://127.0.0.1:8080/");
  local.SetServidor("https://servidor inexistente/");
  EXPECT_EQ(local.EnderecoBase(), "http://127.0.0.1:8080/");
}

TEST_F(EnderecosTest, HttpsWorksWithThePrivateCaAndFailsWithoutIt) {
  IniciarSimulador({}, true);
  auto dm = CriarModuloComToken();
  dm->ConsultarTanques();
  EXPECT_EQ(sim_->RequisicoesPara("/TANQUE/CONSULTAR").size(), 1u);

  EscreverEnderecos(sim_->Base());
  auto semCa = CriarModulo();
  TIniFile veeder(ArquivoConfiguracaoVeeder());
  try {
    montaToken(veeder, *semCa);
    FAIL() << "an unverified certificate was accepted";
  } catch (const GeneralError& e) {
    EXPECT_NE(e.Message().find("certificate"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(sim_->RequisicoesPara("/TALVORA_PDV/TOKEN_PDV").size(), 1u);
}

} // namespace
} // namespace sondex
