// The REST request and reply objects the back-office connection builds, sends and reads back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sondex {

enum class TRESTRequestMethod { rmGET, rmPOST, rmPUT, rmDELETE };

enum class TRESTParameterKind {
  pkURLSEGMENT, // replaces {name} in the resource
  pkGETorPOST,  // query string, or URL-encoded form body of a POST without a body
  pkQUERY,      // always the query string
  pkHTTPHEADER, // a request header
  pkREQUESTBODY // the body, with its content type
};

struct TRESTRequestParameter {
  std::string Name;
  std::string Value;
  TRESTParameterKind Kind = TRESTParameterKind::pkGETorPOST;
  std::string ContentType;
};

struct TRESTResponse {
  int StatusCode = 0;
  std::string Content;
  std::vector<std::pair<std::string, std::string>> Headers;
  // The value of a reply header (name not case-sensitive), empty when absent.
  std::string Header(std::string_view nome) const;
};

// Time-out a request starts with, in milliseconds.
inline constexpr int kTimeoutPadraoRequisicao = 30000;

class TRESTRequest {
public:
  TRESTRequestMethod Method = TRESTRequestMethod::rmGET;
  std::string Resource;
  std::string Accept;
  std::string AcceptEncoding;
  int Timeout = kTimeoutPadraoRequisicao;
  std::vector<TRESTRequestParameter> Params;
  std::optional<TRESTResponse> Response;

  // Adds or replaces a parameter of that name and kind.
  void AddParameter(const std::string& nome, const std::string& valor, TRESTParameterKind tipo);
  void AddUrlSegment(const std::string& nome, const std::string& valor) {
    AddParameter(nome, valor, TRESTParameterKind::pkURLSEGMENT);
  }
  void AddHeader(const std::string& nome, const std::string& valor) {
    AddParameter(nome, valor, TRESTParameterKind::pkHTTPHEADER);
  }
  // Adds a body parameter (a second call adds another one, as the platform does).
  void AddBody(const std::string& corpo, const std::string& contentType);
  // The value of the first body parameter, empty without one.
  std::string CorpoRequisicao() const;
  // Replaces the value (and content type) of the first body parameter, or adds one.
  void SubstituirCorpo(const std::string& corpo, const std::string& contentType);
  TRESTRequestParameter* PrimeiroCorpo();
  // The resource with its URL segments put in, each one percent-encoded.
  std::string RecursoResolvido() const;
};

} // namespace sondex
