// The ExcelBr integration web service (CevIntegracao, port type ICevIntegracao): a SOAP 1.1
// document/literal client of the one operation the reader calls.
#pragma once

#include "platform/Exception.h"
#include "reading/ContextoLeitura.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sondex {

// The call could not be made or its answer is not a SOAP answer (refused, time-out, TLS, HTTP
// error without a fault, a body that is not XML or lacks the result).
SONDEX_EXCEPTION(ESOAPHTTPException, Exception);
// The service answered with a SOAP fault; the message is its fault string.
SONDEX_EXCEPTION(ERemotableException, Exception);

// The operations' namespace: the one .NET services get when they set none.
inline constexpr std::string_view kNamespaceCevIntegracao = "http://tempuri.org/";
// Path of the service's port under its base address.
inline constexpr std::string_view kCaminhoCevIntegracao = "/CevIntegracao.svc/ICevIntegracao";

// The SOAPAction of an operation: namespace + "ICevIntegracao/" + operation.
std::string AcaoSoapCevIntegracao(std::string_view operacao);

// The request envelope of an operation with its parameters, in order, as text elements in the
// operations' namespace (values XML-escaped), UTF-8.
std::string
EnvelopeSoapCevIntegracao(std::string_view operacao,
                          const std::vector<std::pair<std::string, std::string>>& parametros);

// The text of the operation's result element (operation + "Result") in an answer envelope.
// Throws ERemotableException with the fault string for a SOAP fault, ESOAPHTTPException for an
// answer that is not XML, is no envelope or has no result element.
std::string ResultadoSoapCevIntegracao(std::string_view resposta, std::string_view operacao);

// The client the reading thread keeps while it reads ExcelBr (the thread's wsdlExcelBr).
class ICevIntegracao final : public TConexaoMedidor {
public:
  // endereco: the service's base address (scheme, host, port); may be empty until configured.
  ICevIntegracao(std::string endereco, std::string caArquivo);

  const std::string& Endereco() const { return endereco_; }
  void DefinirEndereco(std::string endereco) { endereco_ = std::move(endereco); }

  // The operation's JSON result text. Throws ESOAPHTTPException or ERemotableException.
  std::string BuscarTanquesCevJsonAuth(const std::string& usuario, const std::string& senha) const;

private:
  std::string endereco_;
  std::string caArquivo_;
};

} // namespace sondex
