// TRESTClient: sends one REST request to a base address over libcurl and fills its reply.
#include "backoffice/RestClient.h"

#include "backoffice/TextoResposta.h"
#include "platform/Parada.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <mutex>

namespace sondex {
namespace {

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using CurlLista = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

void IniciarCurl() {
  // call_once makes curl_global_init run once per process, whichever thread sends first; Execute
  // calls this before every curl_easy_init.
  static std::once_flag uma;
  std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// State shared by the body and header callbacks of one transfer: the reply being filled, the body
// size limit, and whether that limit stopped the transfer.
struct TColeta {
  TRESTResponse* resposta = nullptr;
  std::size_t limite = 0;
  bool excedeu = false;
};

size_t AoReceberCorpo(char* dados, size_t tamanho, size_t quantos, void* usuario) {
  auto* coleta = static_cast<TColeta*>(usuario);
  const size_t n = tamanho * quantos;
  // The check comes before appending, so the body never grows past limite; returning a count other
  // than n makes libcurl abort the transfer, and Execute then reports it through excedeu rather
  // than as a transport failure.
  if (coleta->resposta->Content.size() + n > coleta->limite) {
    coleta->excedeu = true;
    return 0;
  }
  coleta->resposta->Content.append(dados, n);
  return n;
}

// Asked by libcurl about once a second, and more often while data flows: non-zero ends the
// transfer (a cancelled request, or a stop of the service that no longer waits for peers).
int AoProgredir(void* usuario, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* cancelar = static_cast<const std::atomic<bool>*>(usuario);
  // With a null flag, only the stop of the service can end the transfer.
  return (cancelar != nullptr && cancelar->load()) || EsperaAbandonada() ? 1 : 0;
}

// Strips spaces, tabs, CR and LF from both ends; a text of blanks only gives an empty string.
std::string Aparar(std::string_view s) {
  std::size_t i = 0;
  std::size_t f = s.size();
  while (i < f && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) {
    ++i;
  }
  while (f > i && (s[f - 1] == ' ' || s[f - 1] == '\t' || s[f - 1] == '\r' || s[f - 1] == '\n')) {
    --f;
  }
  return std::string(s.substr(i, f - i));
}

size_t AoReceberCabecalho(char* dados, size_t tamanho, size_t quantos, void* usuario) {
  auto* coleta = static_cast<TColeta*>(usuario);
  const size_t n = tamanho * quantos;
  const std::string_view linha(dados, n);
  if (linha.starts_with("HTTP/")) {
    coleta->resposta->Headers.clear(); // a new status line (after 100 Continue)
    return n;
  }
  // Lines without a colon, such as the blank line that ends a header block, are skipped; the split
  // is at the first colon, so a value holding a time with colons stays whole.
  const auto doisPontos = linha.find(':');
  if (doisPontos != std::string_view::npos) {
    coleta->resposta->Headers.emplace_back(Aparar(linha.substr(0, doisPontos)),
                                           Aparar(linha.substr(doisPontos + 1)));
  }
  return n;
}

const char* NomeMetodo(TRESTRequestMethod m) {
  switch (m) {
  case TRESTRequestMethod::rmGET:
    return "GET";
  case TRESTRequestMethod::rmPOST:
    return "POST";
  case TRESTRequestMethod::rmPUT:
    return "PUT";
  case TRESTRequestMethod::rmDELETE:
    return "DELETE";
  }
  // A value outside the four cases falls back to GET.
  return "GET";
}

// Only pkGETorPOST parameters join the form, name and value percent-encoded and pairs joined by
// "&": a=1 and b="x y" give "a=1&b=x%20y".
std::string FormUrlEncoded(const TRESTRequest& request) {
  std::string corpo;
  for (const auto& p : request.Params) {
    if (p.Kind == TRESTParameterKind::pkGETorPOST) {
      if (!corpo.empty()) {
        corpo += '&';
      }
      corpo += CodificarUrl(p.Name) + "=" + CodificarUrl(p.Value);
    }
  }
  return corpo;
}

bool TemCorpo(const TRESTRequest& request) {
  for (const auto& p : request.Params) {
    if (p.Kind == TRESTParameterKind::pkREQUESTBODY) {
      return true;
    }
  }
  return false;
}

// Form parameters travel in the body of a POST or PUT that has no body of its own.
bool FormNoCorpo(const TRESTRequest& request) {
  // A GET or DELETE keeps its form parameters in the query string, as MontarUrl does.
  return !TemCorpo(request) && (request.Method == TRESTRequestMethod::rmPOST ||
                                request.Method == TRESTRequestMethod::rmPUT);
}

// The address without any user name and password written into it, for messages.
std::string UrlSemCredenciais(const std::string& url) {
  const auto esquema = url.find("://");
  const std::size_t inicio = esquema == std::string::npos ? 0 : esquema + 3;
  const auto fimHost = url.find('/', inicio);
  const auto arroba = url.rfind('@', fimHost == std::string::npos ? url.size() : fimHost);
  // No '@' in the authority part leaves the address as it is.
  if (arroba == std::string::npos || arroba < inicio) {
    return url;
  }
  return url.substr(0, inicio) + url.substr(arroba + 1);
}

} // namespace

std::string CodificarUrl(std::string_view texto) {
  // Letters, digits and - _ . ~ pass; every other byte, each UTF-8 byte included, becomes %XX in
  // upper-case hex: "a b/ç" gives "a%20b%2F%C3%A7".
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string r;
  // Three output bytes per input byte is the worst case.
  r.reserve(texto.size() * 3);
  for (const char c : texto) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
      r += c;
    } else {
      r += '%';
      r += kHex[u >> 4];
      r += kHex[u & 15];
    }
  }
  return r;
}

std::string TRESTClient::MontarUrl(const TRESTRequest& request) const {
  std::string recurso = request.RecursoResolvido();
  std::string url = baseUrl_;
  if (!recurso.empty()) {
    if (!url.empty() && url.back() != '/' && recurso.front() != '/') {
      url += '/';
    } else if (!url.empty() && url.back() == '/' && recurso.front() == '/') {
      recurso.erase(0, 1);
    }
    url += recurso;
  }
  const bool formNoCorpo = FormNoCorpo(request);
  // A base or resource that already has a query string is continued with '&' instead of opening a
  // second '?'.
  char separador = url.find('?') == std::string::npos ? '?' : '&';
  for (const auto& p : request.Params) {
    // Parameters go out in the order of Params; pkGETorPOST joins the query only when FormNoCorpo
    // does not send it as a form body.
    if (p.Kind == TRESTParameterKind::pkQUERY ||
        (p.Kind == TRESTParameterKind::pkGETorPOST && !formNoCorpo)) {
      url += separador;
      url += CodificarUrl(p.Name) + "=" + CodificarUrl(p.Value);
      separador = '&';
    }
  }
  return url;
}

void TRESTClient::Execute(TRESTRequest& request) const {
  IniciarCurl();
  // Cleared first, so every throw below leaves Response empty; it is set again only at the end of
  // a successful transfer.
  request.Response.reset();
  const auto cancelada = [this] { return cancelar_ != nullptr && cancelar_->load(); };
  // A flag already set gives up before any connection is made.
  if (cancelada()) {
    throw RequisicaoCancelada("Requisição cancelada.");
  }
  CurlHandle curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    throw ERESTClientError("Não foi possível iniciar o cliente HTTP.");
  }
  CURL* c = curl.get();
  const std::string url = MontarUrl(request);
  TRESTResponse resposta;
  TColeta coleta{&resposta, tamanhoMaximo_, false};
  char erro[CURL_ERROR_SIZE] = {};

  curl_slist* bruta = nullptr;
  // A failed append returns null, which would lose the list; keeping the previous pointer drops
  // only that one header.
  const auto acrescentar = [&bruta](const std::string& linha) {
    curl_slist* nova = curl_slist_append(bruta, linha.c_str());
    if (nova != nullptr) {
      bruta = nova;
    }
  };
  // The empty "Expect:" stops libcurl from adding "Expect: 100-continue" to a body, so the body is
  // sent without waiting for the server's go-ahead.
  acrescentar("Expect:");
  if (!request.Accept.empty()) {
    acrescentar("Accept: " + request.Accept);
  }
  std::string corpo;
  bool enviaCorpo = false;
  if (TemCorpo(request)) {
    // Only the first body parameter is sent; bodies added by later AddBody calls are not.
    for (const auto& p : request.Params) {
      if (p.Kind == TRESTParameterKind::pkREQUESTBODY) {
        corpo = p.Value;
        // Without a content type of its own the body goes without one (not as a form).
        acrescentar(p.ContentType.empty() ? "Content-Type:" : "Content-Type: " + p.ContentType);
        break;
      }
    }
    enviaCorpo = true;
  } else if (FormNoCorpo(request)) {
    corpo = FormUrlEncoded(request);
    acrescentar("Content-Type: application/x-www-form-urlencoded");
    enviaCorpo = true;
  }
  // Each pkHTTPHEADER parameter becomes a "Name: Value" line after Accept and Content-Type.
  for (const auto& p : request.Params) {
    if (p.Kind == TRESTParameterKind::pkHTTPHEADER) {
      acrescentar(p.Name + ": " + p.Value);
    }
  }
  // From here the list is owned and freed when Execute leaves, on every path, throws included, and
  // only after the transfer.
  const CurlLista cabecalhos(bruta, &curl_slist_free_all);

  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  // The method is named for every request; a plain GET then clears it and sets HTTPGET, while a
  // GET with a body keeps the custom "GET" alongside POSTFIELDS.
  curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, NomeMetodo(request.Method));
  if (request.Method == TRESTRequestMethod::rmGET && !enviaCorpo) {
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, nullptr);
  }
  if (enviaCorpo) {
    // POSTFIELDS points into corpo, which lives until after the transfer; the explicit size also
    // covers an empty form body.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, corpo.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(corpo.size()));
  }
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get());
  if (!request.AcceptEncoding.empty()) {
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, request.AcceptEncoding.c_str());
  }
  // The same Timeout in milliseconds bounds both the whole transfer and the connection.
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout));
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.Timeout));
  // NOSIGNAL keeps libcurl from using signals for its time-outs, which matters when requests run
  // on several threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // Redirects are not followed, so a 3xx comes back as a reply; only the http and https schemes
  // are allowed.
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caArquivo_.empty()) {
    curl_easy_setopt(c, CURLOPT_CAINFO, caArquivo_.c_str());
  }
  // erro starts zeroed, so an empty first byte after a failure means libcurl wrote no detail.
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &AoReceberCorpo);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &coleta);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &AoReceberCabecalho);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &coleta);
  // The transfer-info callback runs only with NOPROGRESS off; its data is the cancel flag, which
  // may be null.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &AoProgredir);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, cancelar_);

  const CURLcode rc = curl_easy_perform(c);
  // Checked before rc: a body over the limit also fails the transfer, and must end as
  // GeneralError, which is not retried, rather than as ERESTClientError.
  if (coleta.excedeu) {
    throw GeneralError("A resposta do servidor excede o tamanho máximo de " +
                       std::to_string(tamanhoMaximo_) + " bytes.");
  }
  // A cancel also aborts the transfer; it is reported as RequisicaoCancelada only when the flag is
  // really set.
  if (rc != CURLE_OK && cancelada()) {
    throw RequisicaoCancelada("Requisição cancelada.");
  }
  if (rc != CURLE_OK) {
    // With no cancel, the stop of the service is checked before the failure is treated as a
    // transport error.
    VerificarAbandono();
  }
  if (rc != CURLE_OK) {
    // libcurl's detailed text is preferred over the generic one for rc, trailing line breaks are
    // trimmed, and the base address appears without credentials.
    std::string mensagem = erro[0] != '\0' ? erro : curl_easy_strerror(rc);
    while (!mensagem.empty() && (mensagem.back() == '\n' || mensagem.back() == '\r')) {
      mensagem.pop_back();
    }
    throw ERESTClientError("Erro de comunicação com " + UrlSemCredenciais(baseUrl_) + ": " +
                           mensagem);
  }
  // Any status, 404 or 500 included, is stored as a reply; judging it is left to the caller.
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  resposta.StatusCode = static_cast<int>(status);
  // Conversion to UTF-8 runs once the whole body is in, using the Content-Type of the last header
  // block.
  resposta.Content = CorpoEmUtf8(std::move(resposta.Content), resposta.Header("Content-Type"));
  request.Response = std::move(resposta);
}

} // namespace sondex
