// TJsonConnection: the one place that speaks HTTP to the back office (address, token, retries,
// cleaning of bodies and judging of replies).
#pragma once

#include "backoffice/JsonToken.h"
#include "backoffice/RestClient.h"
#include "backoffice/RestRequest.h"
#include "backoffice/UtilsJson.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace sondex {

enum TServidor { servicoLocal = 0, servicoRemoto = 1 };

using TSetErro = std::function<void(const std::string& Mensagem, int Retorno)>;
using TSetOpcao =
    std::function<void(std::string& Pacote, const std::string& LastRequest, bool& Confirmado)>;
using TOnBeforeRequest = std::function<void(TRESTRequest& RestRequest)>;
using TSetOnAfterRequest = std::function<void()>;
using TSetInput = std::function<void(TRESTRequest& RestRequest, bool& Confirmado)>;

class TJsonConnection {
public:
  explicit TJsonConnection(std::string nome = "JsonConnection1");
  // Gives up the asynchronous request under way (its completion is not queued), drops those
  // not started yet, and joins the thread that runs them.
  ~TJsonConnection();
  TJsonConnection(const TJsonConnection&) = delete;
  TJsonConnection& operator=(const TJsonConnection&) = delete;

  std::string Name;

  // Properties (the setters store the value only).
  const std::string& Servidor() const { return Fservidor; }
  void SetServidor(std::string v) { Fservidor = std::move(v); }
  const std::string& Local() const { return Flocal; }
  void SetLocal(std::string v) { Flocal = std::move(v); }
  TJsonToken* Token() const { return Ftoken; }
  void SetToken(TJsonToken* v) { Ftoken = v; }
  TServidor Servico() const { return Fservico; }
  void SetServico(TServidor v) { Fservico = v; }
  TSetErro OnSetErro;
  TSetOpcao OnSetOpcao;
  TOnBeforeRequest OnBeforeRequest;
  TSetOnAfterRequest OnSetAfterRequest;
  TSetInput OnSetInput;
  int ReadTimeout() const { return FReadTimeout; }
  void SetReadTimeout(int segundos) { FReadTimeout = segundos; }
  int TentativaRequisicao() const { return FTentativaRequisicao; }
  void SetTentativaRequisicao(int v) { FTentativaRequisicao = v; }

  // Settings of this installation: the address used when the remote host name does not
  // resolve (empty: keep the remote address), and a CA bundle for a private CA.
  const std::string& Fallback() const { return Ffallback; }
  void SetFallback(std::string v) { Ffallback = std::move(v); }
  const std::string& CAArquivo() const { return FCAArquivo; }
  void SetCAArquivo(std::string v) { FCAArquivo = std::move(v); }
  // Largest reply body accepted (a bigger one fails the request, without retries).
  std::size_t TamanhoMaximoResposta() const { return FTamanhoMaximoResposta; }
  void SetTamanhoMaximoResposta(std::size_t v) { FTamanhoMaximoResposta = v; }

  // POST "{rotina}/{funcao}" with the cleaned package; Retorno gets the reply body.
  bool Requisitar(const std::string& Pacote, const std::string& Rotina, const std::string& Funcao,
                  std::string& Retorno);
  // A request the caller built: its first body is cleaned, then Request.
  bool Requisitar(TRESTRequest& RestRequest);
  // Executes and judges. Throws the address messages, transport errors after the retries, the
  // 401 loop message, token failures and the conversion error of a "RET" that is no integer.
  bool Request(TRESTRequest& RestRequest);
  // HTTP status of the reply the last request got; 0 when no reply arrived.
  int UltimoStatusHttp() const { return FUltimoStatusHttp.load(); }

  // Runs Request on the connection's own thread, then queues AoCompletar to the main thread;
  // when Request throws, the error is logged and AoCompletar is not queued. Asynchronous requests
  // run one after another, in the order they were asked. The request must outlive the completion.
  void RequestAsync(std::shared_ptr<TRESTRequest> RestRequest, std::function<void()> AoCompletar);
  void RequisitarAsync(const std::string& Pacote, const std::string& Rotina,
                       const std::string& Funcao,
                       std::function<void(const std::string&)> FnRetorno);
  void RequisitarAsync(std::shared_ptr<TRESTRequest> RestRequest,
                       std::function<void()> AoCompletar);

  // Copies the settings and events of another connection, sharing its token.
  TJsonConnection& withThis(const TJsonConnection& JsonConnection);

  static std::string TratarPacote(const std::string& Pacote);
  static void TratarPacoteJSONObject(TJson& JSON);
  static void TratarPacoteJSONArray(TJson& JSON);

  // A REST client for the base address chosen now.
  std::unique_ptr<TRESTClient> CreateRestClient();
  // The base address: remote (checked once by name), fallback, or local.
  std::string EnderecoBase();
  static bool VerificarDnsRemoto(const std::string& url);

  // Asks the back office for a new access token.
  TAccessToken ObterAccessToken();

private:
  void ExecutarRequisicao(TRESTRequest& RestRequest);
  void AplicarTimeout(TRESTRequest& RestRequest) const;
  void ColocarAutorizacao(TRESTRequest& RestRequest) const;
  bool TratarErro(const TRESTRequest& RestRequest);
  bool TratarInput(TRESTRequest& RestRequest);
  bool TratarPergunta(TRESTRequest& RestRequest);
  bool TratarOpcao(TRESTRequest& RestRequest);
  bool TratarTag(TRESTRequest& RestRequest);
  void VerificarEnderecos() const;
  void ExecutarAssincronas();

  std::string Fservidor;
  std::unique_ptr<TJsonToken> FtokenProprio;
  TJsonToken* Ftoken = nullptr;
  std::string Flocal;
  TServidor Fservico = servicoLocal;
  int FTentativaRequisicao = 3;
  int FReadTimeout = 600;
  bool VerificadoDnsRemoto = false;
  bool DnsRemotoResolvivel = false;
  std::string Ffallback;
  std::string FCAArquivo;
  std::size_t FTamanhoMaximoResposta = kTamanhoMaximoResposta;
  std::atomic<int> FUltimoStatusHttp{0};

  // The asynchronous requests: a queue worked by one thread, started by the first request.
  std::mutex mutexAssincronas_;
  std::condition_variable condAssincronas_;
  std::deque<std::function<void()>> assincronas_;
  bool encerrando_ = false;
  std::atomic<bool> cancelar_{false}; // set by the destructor; ends a transfer under way
  std::thread threadAssincronas_;
};

// Sends one package through a connection and keeps the reply.
class TPacoteJson {
public:
  explicit TPacoteJson(std::string nome = "PacoteJson1") : Name(std::move(nome)) {}
  std::string Name;
  TJsonConnection* JsonConnection = nullptr;
  std::string Pacote;
  std::string Rotina;
  std::string Funcao;
  std::string retorno;
  // Throws "Nenhum JsonConnection foi especificado para o componente " + Name without one.
  bool Enviar(bool CursorOcupado = true);
};

} // namespace sondex
