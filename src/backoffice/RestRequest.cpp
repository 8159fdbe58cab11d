// The REST request and reply objects the back-office connection builds, sends and reads back.
#include "backoffice/RestRequest.h"

#include "backoffice/RestClient.h"
#include "platform/Text.h"

#include <cctype>

namespace sondex {
namespace {} // namespace

// The first header with a matching name wins; later headers of the same name are not returned.
std::string TRESTResponse::Header(std::string_view nome) const {
  for (const auto& [n, v] : Headers) {
    if (IguaisSemCaixa(n, nome)) {
      return v;
    }
  }
  return {};
}

void TRESTRequest::AddParameter(const std::string& nome, const std::string& valor,
                                TRESTParameterKind tipo) {
  // A match needs the same kind and a case-insensitive equal name, so "Authorization" and
  // "authorization" headers share one entry: the latest value wins and the first spelling stays.
  for (auto& p : Params) {
    if (p.Kind == tipo && IguaisSemCaixa(p.Name, nome)) {
      p.Value = valor;
      return;
    }
  }
  Params.push_back({nome, valor, tipo, {}});
}

void TRESTRequest::AddBody(const std::string& corpo, const std::string& contentType) {
  // Always appends a parameter named "body"; TRESTClient sends only the first one.
  Params.push_back({"body", corpo, TRESTParameterKind::pkREQUESTBODY, contentType});
}

TRESTRequestParameter* TRESTRequest::PrimeiroCorpo() {
  for (auto& p : Params) {
    if (p.Kind == TRESTParameterKind::pkREQUESTBODY) {
      return &p;
    }
  }
  return nullptr;
}

std::string TRESTRequest::CorpoRequisicao() const {
  for (const auto& p : Params) {
    if (p.Kind == TRESTParameterKind::pkREQUESTBODY) {
      return p.Value;
    }
  }
  return {};
}

void TRESTRequest::SubstituirCorpo(const std::string& corpo, const std::string& contentType) {
  // Only the first body parameter is changed; any later ones are left as they are.
  if (auto* p = PrimeiroCorpo()) {
    p->Value = corpo;
    p->ContentType = contentType;
    return;
  }
  AddBody(corpo, contentType);
}

// Each {name} is replaced wherever it appears by the percent-encoded value: Resource "tanque/{id}"
// with id "a/b" gives "tanque/a%2Fb"; a mark with no segment parameter stays as written.
std::string TRESTRequest::RecursoResolvido() const {
  std::string recurso = Resource;
  for (const auto& p : Params) {
    if (p.Kind == TRESTParameterKind::pkURLSEGMENT) {
      const std::string marca = "{" + p.Name + "}";
      for (auto pos = recurso.find(marca); pos != std::string::npos; pos = recurso.find(marca)) {
        recurso.replace(pos, marca.size(), CodificarUrl(p.Value));
      }
    }
  }
  return recurso;
}

} // namespace sondex
