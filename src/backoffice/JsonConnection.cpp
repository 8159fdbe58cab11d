// TJsonConnection: requests, the judging of replies and the dialogs a reply may ask for.
#include "backoffice/JsonConnection.h"

#include "platform/Dialogs.h"
#include "platform/Log.h"
#include "platform/MainThread.h"

#include <exception>
#include <thread>

namespace sondex {
namespace {

constexpr const char* kTipoJson = "application/json";

// Only Sim gives "S"; every other answer gives "N". The callers return before this when the answer
// is Cancelar, so in practice "N" means No.
std::string TextoResposta(TRespostaDialogo resposta) {
  return resposta == TRespostaDialogo::Sim ? "S" : "N";
}

} // namespace

// The connection owns a token and points Ftoken at it, until SetToken or withThis points Ftoken at
// a token owned elsewhere.
TJsonConnection::TJsonConnection(std::string nome)
    : Name(std::move(nome)), FtokenProprio(std::make_unique<TJsonToken>("Token")),
      Ftoken(FtokenProprio.get()) {
  Ftoken->servidor_perfil = 0;
  Ftoken->access_token = TAccessToken{};
  Ftoken->refresh_token.clear();
}

// The pending tasks are swapped out under the lock, so the worker finds encerrando_ set and
// returns without running them. cancelar_ is the flag handed to every REST client, so a transfer
// that is under way can stop before join waits on it.
TJsonConnection::~TJsonConnection() {
  std::deque<std::function<void()>> naoIniciadas;
  {
    std::lock_guard lock(mutexAssincronas_);
    encerrando_ = true;
    naoIniciadas.swap(assincronas_);
  }
  cancelar_ = true;
  condAssincronas_.notify_all();
  if (threadAssincronas_.joinable()) {
    threadAssincronas_.join();
  }
}

// Both addresses are required, even though EnderecoBase uses only one of them.
void TJsonConnection::VerificarEnderecos() const {
  if (Flocal.empty()) {
    throw GeneralError("Endereço para serviço local não informado.");
  }
  if (Fservidor.empty()) {
    throw GeneralError("Endereço para serviço remoto não informado.");
  }
}

bool TJsonConnection::Requisitar(const std::string& Pacote, const std::string& Rotina,
                                 const std::string& Funcao, std::string& Retorno) {
  TRESTRequest request;
  request.Method = TRESTRequestMethod::rmPOST;
  request.Resource = "{rotina}/{funcao}";
  request.AddUrlSegment("rotina", Rotina);
  request.AddUrlSegment("funcao", Funcao);
  request.AddBody(TratarPacote(Pacote), kTipoJson);
  request.Accept = kTipoJson;
  // Retorno is filled whatever the verdict is, so a failed request still hands back the reply
  // body, or an empty string when no reply arrived.
  const bool resultado = Request(request);
  Retorno = request.Response ? request.Response->Content : std::string();
  return resultado;
}

bool TJsonConnection::Requisitar(TRESTRequest& RestRequest) {
  if (auto* corpo = RestRequest.PrimeiroCorpo()) {
    corpo->Value = TratarPacote(corpo->Value);
  }
  return Request(RestRequest);
}

bool TJsonConnection::Request(TRESTRequest& RestRequest) {
  VerificarEnderecos();
  // The status is reset first, so a throw or a missing reply leaves 0 rather than the status of
  // the previous request.
  FUltimoStatusHttp = 0;
  ExecutarRequisicao(RestRequest);
  if (!RestRequest.Response) {
    return false;
  }
  FUltimoStatusHttp = RestRequest.Response->StatusCode;
  const TRESTResponse& resposta = *RestRequest.Response;
  bool resultado = false;
  switch (ClassificarResposta(true, resposta.StatusCode, resposta.Header("X-Travia-Input-Type"),
                              resposta.Header("X-Travia-Pergunta-Tag"), resposta.Content)) {
  case TJulgamento::SemResposta:
    resultado = false;
    break;
  case TJulgamento::ErroHttp:
    // The error analysis runs here for its report, but an HTTP error counts as failed whatever the
    // analysis returns.
    TratarErro(RestRequest);
    resultado = false;
    break;
  case TJulgamento::Input:
    resultado = TratarInput(RestRequest);
    break;
  case TJulgamento::Pergunta:
    resultado = TratarPergunta(RestRequest);
    break;
  case TJulgamento::SemJson:
  case TJulgamento::Sucesso:
    resultado = true;
    break;
  case TJulgamento::Opcao:
    resultado = TratarOpcao(RestRequest);
    break;
  case TJulgamento::Tag:
    resultado = TratarTag(RestRequest);
    break;
  case TJulgamento::AnaliseErro:
    resultado = TratarErro(RestRequest);
    break;
  }
  // This runs once for each level of Request that returns. A question answered once runs it twice:
  // once in the nested Request and once here. It does not run when an exception is thrown.
  if (OnSetAfterRequest) {
    OnSetAfterRequest();
  }
  return resultado;
}

bool TJsonConnection::TratarErro(const TRESTRequest& RestRequest) {
  const TRESTResponse& resposta = *RestRequest.Response;
  TAnaliseErro analise = AnalisarErro(resposta.Content, resposta.StatusCode);
  // An error reply without a body would leave an empty line in the log: say what failed.
  if (resposta.Content.empty()) {
    analise.Mensagem = "Resposta vazia de " + RestRequest.RecursoResolvido() + " (HTTP " +
                       std::to_string(resposta.StatusCode) + ")";
  }
  // Whether OnSetErro is called is up to the analysis (Reportar), and the result comes from the
  // analysis too (Sucesso).
  if (analise.Reportar && OnSetErro) {
    OnSetErro(analise.Mensagem, analise.Codigo);
  }
  return analise.Sucesso;
}

bool TJsonConnection::TratarInput(TRESTRequest& RestRequest) {
  if (!OnSetInput) {
    return false;
  }
  bool confirmado = false;
  // The handler may edit the request before it confirms. The same request is then sent again
  // through Request, so it is judged afresh.
  OnSetInput(RestRequest, confirmado);
  return confirmado ? Request(RestRequest) : false;
}

bool TJsonConnection::TratarPergunta(TRESTRequest& RestRequest) {
  // The name of the header that carries the answer is sent by the server in this reply header, and
  // the body of the reply is the question shown to the user.
  const std::string nomeCabecalho = RestRequest.Response->Header("X-Travia-Pergunta-Tag");
  const TRespostaDialogo resposta =
      PerguntaSimNaoCancelar(RestRequest.Response->Content, "Talvora Automação");
  if (resposta == TRespostaDialogo::Cancelar) {
    return false;
  }
  RestRequest.AddHeader(nomeCabecalho, TextoResposta(resposta));
  return Request(RestRequest);
}

bool TJsonConnection::TratarOpcao(TRESTRequest& RestRequest) {
  if (!OnSetOpcao) {
    return false;
  }
  std::string pacote = RestRequest.CorpoRequisicao();
  bool confirmado = false;
  OnSetOpcao(pacote, RestRequest.Response->Content, confirmado);
  // The body is replaced with the package as the handler left it, even when the handler did not
  // confirm.
  RestRequest.SubstituirCorpo(pacote, kTipoJson);
  return confirmado ? Request(RestRequest) : false;
}

bool TJsonConnection::TratarTag(TRESTRequest& RestRequest) {
  // The reply is expected to be an object whose "PER" is the question and whose "TAG" names the
  // field for the answer. A reply that does not parse becomes an empty object.
  const TJson resposta = ParseJson(RestRequest.Response->Content).value_or(TJson::object());
  const std::string pergunta = TemMembro(resposta, "PER") ? TextoJson(resposta["PER"]) : "";
  const TRespostaDialogo escolha = PerguntaSimNaoCancelar(pergunta, "Talvora Automacao");
  if (escolha == TRespostaDialogo::Cancelar) {
    return false;
  }
  const std::string nome = TextoJson(resposta["TAG"]);
  const std::string valor = TextoResposta(escolha);
  std::string novoCorpo;
  // For example, the reply {"PER":"Continuar?","TAG":"CONF"}, a body {"id":1} and the answer Sim
  // give the body {"id":1,"CONF":"S"}. For an array body, the answer goes into its first element.
  if (auto corpo = ParseJson(RestRequest.CorpoRequisicao())) {
    if (corpo->is_object()) {
      (*corpo)[nome] = valor;
      novoCorpo = DumpJson(*corpo);
    } else if (corpo->is_array()) {
      if (corpo->empty() || !corpo->front().is_object()) {
        throw EInvalidCast("Invalid class typecast");
      }
      corpo->front()[nome] = valor;
      novoCorpo = DumpJson(*corpo);
    }
  }
  RestRequest.SubstituirCorpo(novoCorpo, kTipoJson);
  // A DELETE also carries the answer as a parameter.
  if (RestRequest.Method == TRESTRequestMethod::rmDELETE) {
    RestRequest.AddParameter(nome, valor, TRESTParameterKind::pkGETorPOST);
  }
  return Request(RestRequest);
}

void TJsonConnection::RequestAsync(std::shared_ptr<TRESTRequest> RestRequest,
                                   std::function<void()> AoCompletar) {
  // The addresses are checked on the caller's thread, so a missing one throws at once instead of
  // failing silently on the worker.
  VerificarEnderecos();
  auto tarefa = [this, pedido = std::move(RestRequest),
                 aoCompletar = std::move(AoCompletar)]() mutable {
    try {
      Request(*pedido);
    } catch (const RequisicaoCancelada&) {
      return;
    } catch (const Exception& e) {
      try {
        GravarLog(e.ClassName() + " Erro: " + e.Message());
      } catch (...) {
      }
      return;
    } catch (...) {
      return;
    }
    // The completion is queued whenever Request returns, even when it returns false. Only a throw
    // skips it.
    TMainThread::Instancia().Queue(std::move(aoCompletar));
  };
  {
    std::lock_guard lock(mutexAssincronas_);
    assincronas_.push_back(std::move(tarefa));
    // The worker is started lazily, under the lock, by the first request, so only one thread is
    // ever created.
    if (!threadAssincronas_.joinable()) {
      threadAssincronas_ = std::thread([this] { ExecutarAssincronas(); });
    }
  }
  condAssincronas_.notify_one();
}

void TJsonConnection::ExecutarAssincronas() {
  for (;;) {
    std::function<void()> tarefa;
    {
      std::unique_lock lock(mutexAssincronas_);
      condAssincronas_.wait(lock, [this] { return encerrando_ || !assincronas_.empty(); });
      if (encerrando_) {
        return;
      }
      tarefa = std::move(assincronas_.front());
      assincronas_.pop_front();
    }
    // The task runs outside the lock, so new requests can be queued while it works.
    tarefa();
  }
}

void TJsonConnection::RequisitarAsync(const std::string& Pacote, const std::string& Rotina,
                                      const std::string& Funcao,
                                      std::function<void(const std::string&)> FnRetorno) {
  auto request = std::make_shared<TRESTRequest>();
  request->Method = TRESTRequestMethod::rmPOST;
  request->Resource = "{rotina}/{funcao}";
  request->AddUrlSegment("rotina", Rotina);
  request->AddUrlSegment("funcao", Funcao);
  request->AddBody(TratarPacote(Pacote), kTipoJson);
  request->Accept = kTipoJson;
  // The completion holds a shared pointer to the request, which keeps the request alive until the
  // callback reads the reply on the main thread.
  RequestAsync(request, [request, fnRetorno = std::move(FnRetorno)] {
    if (fnRetorno) {
      fnRetorno(request->Response ? request->Response->Content : std::string());
    }
  });
}

void TJsonConnection::RequisitarAsync(std::shared_ptr<TRESTRequest> RestRequest,
                                      std::function<void()> AoCompletar) {
  if (auto* corpo = RestRequest->PrimeiroCorpo()) {
    corpo->Value = TratarPacote(corpo->Value);
  }
  RequestAsync(std::move(RestRequest), std::move(AoCompletar));
}

// Only the token pointer is shared, not its ownership. Name, the cached DNS verdict and the
// asynchronous state are not copied, so this connection checks the remote name again on its own.
TJsonConnection& TJsonConnection::withThis(const TJsonConnection& JsonConnection) {
  Fservidor = JsonConnection.Fservidor;
  Flocal = JsonConnection.Flocal;
  OnSetErro = JsonConnection.OnSetErro;
  OnSetOpcao = JsonConnection.OnSetOpcao;
  OnBeforeRequest = JsonConnection.OnBeforeRequest;
  OnSetAfterRequest = JsonConnection.OnSetAfterRequest;
  Ftoken = JsonConnection.Ftoken;
  Fservico = JsonConnection.Fservico;
  FTentativaRequisicao = JsonConnection.FTentativaRequisicao;
  FReadTimeout = JsonConnection.FReadTimeout;
  OnSetInput = JsonConnection.OnSetInput;
  Ffallback = JsonConnection.Ffallback;
  FCAArquivo = JsonConnection.FCAArquivo;
  FTamanhoMaximoResposta = JsonConnection.FTamanhoMaximoResposta;
  return *this;
}

// CursorOcupado is ignored.
bool TPacoteJson::Enviar(bool /*CursorOcupado*/) {
  if (JsonConnection == nullptr) {
    throw GeneralError("Nenhum JsonConnection foi especificado para o componente " + Name);
  }
  return JsonConnection->Requisitar(Pacote, Rotina, Funcao, retorno);
}

} // namespace sondex
