// TJsonConnection: the base address, the execution of a request with its retries and token, and
// the access-token exchange.
#include "backoffice/JsonConnection.h"
#include "platform/Clock.h"
#include "platform/HostLookup.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <cstdint>

namespace sondex {
namespace {

// Every occurrence is erased, not replaced. The search starts again from the beginning after each
// erase.
void TrocarTudo(std::string& texto, std::string_view de) {
  for (auto pos = texto.find(de); pos != std::string::npos; pos = texto.find(de)) {
    texto.erase(pos, de.size());
  }
}

} // namespace

bool TJsonConnection::VerificarDnsRemoto(const std::string& url) {
  std::string host = url;
  TrocarTudo(host, "https://");
  TrocarTudo(host, "http://");
  const auto doisPontos = host.rfind(':');
  if (doisPontos != std::string::npos) {
    host.erase(doisPontos);
  }
  if (!host.empty() && host.back() == '/') {
    host.pop_back();
  }
  return PrimeiroEnderecoIPv4(host) != "0.0.0.0";
}

std::string TJsonConnection::EnderecoBase() {
  if (Fservico != servicoRemoto) {
    return Flocal;
  }
  // The name is looked up once for each connection, and the verdict is cached. Changing Fservidor
  // later does not repeat the check.
  if (!VerificadoDnsRemoto) {
    DnsRemotoResolvivel = VerificarDnsRemoto(Fservidor);
    VerificadoDnsRemoto = true;
  }
  if (DnsRemotoResolvivel || Ffallback.empty()) {
    return Fservidor;
  }
  return Ffallback;
}

std::unique_ptr<TRESTClient> TJsonConnection::CreateRestClient() {
  auto cliente = std::make_unique<TRESTClient>(EnderecoBase());
  cliente->SetCAArquivo(FCAArquivo);
  cliente->SetTamanhoMaximoResposta(FTamanhoMaximoResposta);
  // Each client watches the connection's cancellation flag, so the destructor can end a transfer.
  cliente->SetCancelamento(&cancelar_);
  return cliente;
}

void TJsonConnection::AplicarTimeout(TRESTRequest& RestRequest) const {
  // Only a timeout the caller left at its default is replaced. The setting is in seconds, so 600
  // becomes 600000.
  if (RestRequest.Timeout == kTimeoutPadraoRequisicao) {
    RestRequest.Timeout = FReadTimeout * 1000;
  }
}

void TJsonConnection::ColocarAutorizacao(TRESTRequest& RestRequest) const {
  if (!Ftoken->access_token.FAccessToken.empty()) {
    RestRequest.AddHeader("Authorization", "Bearer " + Ftoken->access_token.FAccessToken);
  }
}

void TJsonConnection::ExecutarRequisicao(TRESTRequest& RestRequest) {
  if (Ftoken == nullptr) {
    throw GeneralError("Token não definido.");
  }
  if (Ftoken->timezone_offset.empty()) {
    Ftoken->timezone_offset = TimezoneOffset();
  }
  const auto cliente = CreateRestClient();
  RestRequest.AcceptEncoding = "gzip";
  RestRequest.AddHeader("servidorPerfil", std::to_string(Ftoken->servidor_perfil));
  AplicarTimeout(RestRequest);
  if (Ftoken->db != 0) {
    RestRequest.AddHeader("db", std::to_string(Ftoken->db));
  }
  const TAccessToken& atual = Ftoken->access_token;
  // The token is refreshed before sending only when it is empty or expired and a refresh token
  // exists. Without a refresh token, the request goes out with whatever is there.
  if ((atual.FAccessToken.empty() || Now() > atual.FValidoAte) && !Ftoken->refresh_token.empty()) {
    Ftoken->access_token = ObterAccessToken();
  }
  ColocarAutorizacao(RestRequest);
  if (OnBeforeRequest) {
    OnBeforeRequest(RestRequest);
  }
  int respostas401 = 0;
  int tentativas = 0;
  for (;;) {
    try {
      cliente->Execute(RestRequest);
      // The check comes after the send. Sends one to four that return 401 each fetch a new token,
      // and the fifth send throws whatever its status is.
      if (respostas401 > 3) {
        throw GeneralError("Requisições em loop. Talvez falte @RestController e @RequestMapping.");
      }
      if (RestRequest.Response->StatusCode != 401) {
        return;
      }
      Ftoken->access_token = ObterAccessToken();
      ColocarAutorizacao(RestRequest);
      ++respostas401;
    } catch (const ERESTClientError&) {
      // With the default of 3, a transport error is retried after 1, 2 and 3 seconds, so there are
      // four attempts before it is rethrown. This count and the 401 count are separate.
      if (tentativas >= FTentativaRequisicao) {
        throw;
      }
      ++tentativas;
      Sleep(static_cast<std::int64_t>(tentativas) * 1000);
    }
  }
}

TAccessToken TJsonConnection::ObterAccessToken() {
  TAccessToken resultado;
  if (Ftoken == nullptr) {
    throw GeneralError("Token não definido.");
  }
  const auto cliente = CreateRestClient();
  TRESTRequest request;
  request.Method = TRESTRequestMethod::rmPOST;
  request.AcceptEncoding = "gzip";
  request.Resource = "access_token";
  // The serialized token is sent as the "code" parameter.
  request.AddParameter("code", Ftoken->ToString(), TRESTParameterKind::pkGETorPOST);
  AplicarTimeout(request);
  int tentativas = 0;
  int repeticoes = 0;
  for (;;) {
    try {
      cliente->Execute(request);
      const TRESTResponse& resposta = *request.Response;
      if (resposta.StatusCode != 200) {
        // A reply other than 200 throws, with its body as the message.
        throw GeneralError(resposta.Content);
      }
      const auto json = ParseJson(resposta.Content);
      if (json && json->is_object() && json->contains("access_token")) {
        resultado.FAccessToken = TextoJson((*json)["access_token"]);
        // A lifetime below 0 or beyond a year is none a server means: kept within that range,
        // so the expiry is always a real instant.
        constexpr std::int32_t kValidadeMaxima = 365 * 24 * 3600;
        resultado.FExpiresIn = std::clamp(
            TemMembro(*json, "expires_in") ? StrToIntDef(TextoJson((*json)["expires_in"]), 0) : 0,
            0, kValidadeMaxima);
        // The expiry is set 30 seconds early. expires_in 3600 gives now plus 3570 seconds, while 0
        // gives an instant already past, so the next request fetches a new token.
        resultado.FValidoAte = Now().IncSecond(std::int64_t{resultado.FExpiresIn} - 30);
        return resultado;
      }
      // A 200 without a token is asked again, a bounded number of times.
      if (repeticoes >= FTentativaRequisicao) {
        throw GeneralError(resposta.Content);
      }
      ++repeticoes;
    } catch (const ERESTClientError& e) {
      if (tentativas >= FTentativaRequisicao) {
        // After the retries, the transport error is rethrown as a GeneralError carrying the same
        // message.
        throw GeneralError(e.Message());
      }
      ++tentativas;
      Sleep(static_cast<std::int64_t>(tentativas) * 1000);
    }
  }
}

} // namespace sondex
