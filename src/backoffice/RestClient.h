// TRESTClient: sends one REST request to a base address over libcurl and fills its reply.
#pragma once

#include "backoffice/RestRequest.h"
#include "platform/Exception.h"

#include <cstddef>
#include <string>

namespace sondex {

// Transport failures (refused, reset, time-out, TLS): the errors a request is retried on.
SONDEX_EXCEPTION(ERESTClientError, Exception);

// Largest reply body accepted; a bigger one fails the request without a retry.
inline constexpr std::size_t kTamanhoMaximoResposta = 256u * 1024u * 1024u;

class TRESTClient {
public:
  explicit TRESTClient(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

  const std::string& BaseURL() const { return baseUrl_; }
  // A CA bundle to trust instead of the system's (a private CA); verification always stays on.
  void SetCAArquivo(std::string arquivo) { caArquivo_ = std::move(arquivo); }
  void SetTamanhoMaximoResposta(std::size_t bytes) { tamanhoMaximo_ = bytes; }
  // Any HTTP status is a reply; only transport failures throw ERESTClientError. A reply larger
  // than the limit throws GeneralError.
  void Execute(TRESTRequest& request) const;

  // Base address joined with the resource, its URL segments filled in, and the query string.
  std::string MontarUrl(const TRESTRequest& request) const;

private:
  std::string baseUrl_;
  std::string caArquivo_;
  std::size_t tamanhoMaximo_ = kTamanhoMaximoResposta;
};

// Percent-encoding of a URL component (unreserved characters kept).
std::string CodificarUrl(std::string_view texto);

} // namespace sondex
