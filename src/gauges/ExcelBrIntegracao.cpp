// The ExcelBr integration web service: a SOAP 1.1 document/literal client over libcurl.
#include "gauges/ExcelBrIntegracao.h"

#include "backoffice/RestClient.h"
#include "gauges/ServicosWeb.h"

#include <pugixml.hpp>

#include <sstream>

namespace sondex {
namespace {

constexpr const char* kEnvelopeSoap = "http://schemas.xmlsoap.org/soap/envelope/";

// Drops any prefix, so "s:Body" and "Body" both give "Body". The namespace URI is not checked, so
// any prefix matches.
std::string_view NomeLocal(const pugi::xml_node& no) {
  const std::string_view nome = no.name();
  const auto doisPontos = nome.find(':');
  return doisPontos == std::string_view::npos ? nome : nome.substr(doisPontos + 1);
}

// Returns the first direct element child with that local name, or a null node, which tests false,
// when there is none.
pugi::xml_node FilhoLocal(const pugi::xml_node& pai, std::string_view nome) {
  for (const pugi::xml_node filho : pai.children()) {
    if (filho.type() == pugi::node_element && NomeLocal(filho) == nome) {
      return filho;
    }
  }
  return {};
}

// Searches every descendant depth-first, so the result element is found however deeply the service
// nests it under Body.
pugi::xml_node DescendenteLocal(const pugi::xml_node& raiz, std::string_view nome) {
  return raiz.find_node([nome](const pugi::xml_node& no) {
    return no.type() == pugi::node_element && NomeLocal(no) == nome;
  });
}

} // namespace

std::string AcaoSoapCevIntegracao(std::string_view operacao) {
  return std::string(kNamespaceCevIntegracao) + "ICevIntegracao/" + std::string(operacao);
}

std::string
EnvelopeSoapCevIntegracao(std::string_view operacao,
                          const std::vector<std::pair<std::string, std::string>>& parametros) {
  pugi::xml_document doc;
  pugi::xml_node declaracao = doc.append_child(pugi::node_declaration);
  declaracao.append_attribute("version") = "1.0";
  declaracao.append_attribute("encoding") = "utf-8";
  pugi::xml_node envelope = doc.append_child("soap:Envelope");
  envelope.append_attribute("xmlns:soap") = kEnvelopeSoap;
  pugi::xml_node corpo = envelope.append_child("soap:Body");
  pugi::xml_node chamada = corpo.append_child(std::string(operacao).c_str());
  // The operation element declares the default namespace, so its unprefixed parameter children
  // fall in the same namespace.
  chamada.append_attribute("xmlns") = std::string(kNamespaceCevIntegracao).c_str();
  for (const auto& [nome, valor] : parametros) {
    // pugixml escapes text when saving, so a password containing "<" or "&" is sent escaped.
    chamada.append_child(nome.c_str()).text().set(valor.c_str());
  }
  std::ostringstream texto;
  // format_raw adds no indentation or line breaks to the body.
  doc.save(texto, "", pugi::format_raw, pugi::encoding_utf8);
  return texto.str();
}

// The checks run in a fixed order: XML parse, an Envelope with a Body, a Fault, then the result
// element. A fault is reported even when no result element is present.
std::string ResultadoSoapCevIntegracao(std::string_view resposta, std::string_view operacao) {
  pugi::xml_document doc;
  const pugi::xml_parse_result lido =
      doc.load_buffer(resposta.data(), resposta.size(), pugi::parse_default, pugi::encoding_auto);
  if (!lido) {
    throw ESOAPHTTPException(std::string("Resposta do serviço ExcelBr não é XML: ") +
                             lido.description());
  }
  const pugi::xml_node envelope = doc.document_element();
  const pugi::xml_node corpo = FilhoLocal(envelope, "Body");
  if (NomeLocal(envelope) != "Envelope" || !corpo) {
    throw ESOAPHTTPException("Resposta do serviço ExcelBr não é um envelope SOAP");
  }
  if (const pugi::xml_node falha = FilhoLocal(corpo, "Fault")) {
    const pugi::xml_node texto = FilhoLocal(falha, "faultstring");
    // A fault without a faultstring throws with the message "SOAP Fault".
    throw ERemotableException(texto ? texto.child_value() : "SOAP Fault");
  }
  const std::string nomeResultado = std::string(operacao) + "Result";
  const pugi::xml_node resultado = DescendenteLocal(corpo, nomeResultado);
  if (!resultado) {
    throw ESOAPHTTPException("Resposta do serviço ExcelBr sem o elemento " + nomeResultado);
  }
  // An empty result element gives an empty string rather than an exception.
  return resultado.text().get();
}

ICevIntegracao::ICevIntegracao(std::string endereco, std::string caArquivo)
    : endereco_(std::move(endereco)), caArquivo_(std::move(caArquivo)) {}

std::string ICevIntegracao::BuscarTanquesCevJsonAuth(const std::string& usuario,
                                                     const std::string& senha) const {
  constexpr std::string_view kOperacao = "BuscarTanquesCevJsonAuth";
  // A new REST client is built on each call, using the address and CA file the object holds at
  // that moment.
  TRESTClient cliente(endereco_);
  cliente.SetCAArquivo(caArquivo_);
  TRESTRequest requisicao;
  requisicao.Method = TRESTRequestMethod::rmPOST;
  requisicao.Resource = std::string(kCaminhoCevIntegracao);
  requisicao.Timeout = TimeoutServicoWeb();
  // The SOAPAction value is sent in double quotes, as SOAP 1.1 headers carry it.
  requisicao.AddHeader("SOAPAction", "\"" + AcaoSoapCevIntegracao(kOperacao) + "\"");
  requisicao.AddBody(EnvelopeSoapCevIntegracao(kOperacao, {{"usuario", usuario}, {"senha", senha}}),
                     "text/xml; charset=utf-8");
  try {
    cliente.Execute(requisicao);
  } catch (const Exception& e) {
    throw ESOAPHTTPException(e.Message());
  }
  const TRESTResponse& resposta = *requisicao.Response;
  try {
    // The body is parsed before the status is looked at, so an HTTP 500 carrying a fault surfaces
    // as ERemotableException, with the password masked in its text.
    return ResultadoSoapCevIntegracao(resposta.Content, kOperacao);
  } catch (const ERemotableException& e) {
    throw ERemotableException(MascararSegredos(e.Message(), {senha}));
  } catch (const ESOAPHTTPException& e) {
    // The status is added only when the body was no usable answer, for example "HTTP 404: Resposta
    // do serviço ExcelBr não é XML: …". A 2xx answer lacking the result is rethrown unchanged.
    if (resposta.StatusCode < 200 || resposta.StatusCode > 299) {
      throw ESOAPHTTPException("HTTP " + std::to_string(resposta.StatusCode) + ": " + e.Message());
    }
    throw;
  }
}

} // namespace sondex
