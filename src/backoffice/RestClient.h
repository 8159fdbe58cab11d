// TRESTClient: sends one REST request to a base address over libcurl and fills its reply.
#pragma once

#include "backoffice/RestRequest.h"
#include "platform/Exception.h"

#include <atomic>
#include <cstddef>
#include <string>

namespace sondex {

// Transport failures (refused, reset, time-out, TLS): the errors a request is retried on.
SONDEX_EXCEPTION(ERESTClientError, Exception);
// A transfer given up because its owner asked it to stop; never retried.
SONDEX_EXCEPTION(RequisicaoCancelada, Exception);

// Largest reply body accepted by default; a bigger one fails the request without a retry.
// Reading a reply holds it parsed several times over (about six times its size at the peak), so
// 32 MB keeps one reply under about 200 MB while the largest tank list we expect (100 000 rows,
// about 13 MB, the load benchmark's reply) still fits with room to spare.
inline constexpr std::size_t kTamanhoMaximoResposta = std::size_t{32} * 1024 * 1024;

class TRESTClient {
public:
  explicit TRESTClient(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

  const std::string& BaseURL() const { return baseUrl_; }
  // An extra trusted CA file, for a private or test CA; verification is never turned off.
  void SetCAArquivo(std::string arquivo) { caArquivo_ = std::move(arquivo); }
  void SetTamanhoMaximoResposta(std::size_t bytes) { tamanhoMaximo_ = bytes; }
  // A flag (not owned) that, once set, makes Execute give up: at its start, or within about a
  // second while a transfer waits, with RequisicaoCancelada.
  void SetCancelamento(const std::atomic<bool>* cancelar) { cancelar_ = cancelar; }
  // Any HTTP status is a reply; only transport failures throw ERESTClientError. A reply larger
  // than the limit throws GeneralError; a cancelled one, RequisicaoCancelada. The reply's text is
  // UTF-8: a body in ISO-8859-1, Latin-1 or Windows-1252 (declared so, or undeclared and not valid
  // UTF-8) is converted.
  void Execute(TRESTRequest& request) const;

  // Base address joined with the resource, its URL segments filled in, and the query string.
  std::string MontarUrl(const TRESTRequest& request) const;

private:
  std::string baseUrl_;
  std::string caArquivo_;
  std::size_t tamanhoMaximo_ = kTamanhoMaximoResposta;
  const std::atomic<bool>* cancelar_ = nullptr;
};

// Percent-encoding of a URL component (unreserved characters kept).
std::string CodificarUrl(std::string_view texto);

} // namespace sondex
