// What the families that read tanks from a vendor's web service share: the service's base address
// in Conf/SondexWeb.ini, the HTTPS client that reaches it, the account of the gauge configuration
// file and the masking of secrets in log lines.
#pragma once

#include "backoffice/RestClient.h"
#include "platform/IniFile.h"
#include "reading/ContextoLeitura.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace sondex {

// Keys of section ENDERECOS of Conf/SondexWeb.ini that hold each service's base address.
inline constexpr std::string_view kEnderecoNKL = "NKL";
inline constexpr std::string_view kEnderecoTecNivel = "TECNIVEL";
inline constexpr std::string_view kEnderecoExcelBr = "EXCELBR";

// Section and keys of the account of the NKL and TecNivel services in the gauge configuration file.
inline constexpr std::string_view kAutentificacao = "AUTENTIFICACAO";
inline constexpr std::string_view kLogin = "LOGIN";
inline constexpr std::string_view kSenha = "SENHA";

// Time-out of every request to the services, in milliseconds.
inline constexpr int kTimeoutServicoWeb = 20000;

// The base address under that key of ENDERECOS, read now. Throws GeneralError naming the key and
// the file when it is empty.
std::string EnderecoServico(std::string_view chave);

// A client on that base address that also trusts the station's CA_ARQUIVO (the data module's).
TRESTClient ClienteServico(const std::string& endereco, const TContextoLeitura& contexto);

struct TContaServico {
  std::string login;
  std::string senha;
};

// LOGIN and SENHA of AUTENTIFICACAO. When either is empty: logs "Login ou senha não preenchidos no
// Service.Ini!" and writes the empty key(s) back, so the operator finds both to fill in.
TContaServico LerContaServico(TIniFile& ini);

// The integer a text holds (as the platform's StrToInt reads it: "007" is 7); throws EConvertError
// "'<text>' is not a valid integer value".
int TextoParaInteiro(std::string_view texto);

// The number a text holds, written as JSON services write it ("12.5") or in the regional format
// ("12,5"); false for anything else (blanks, units, an empty text).
bool NumeroDeTexto(std::string_view texto, double& valor);

// The value of the Authorization header of HTTP Basic authentication.
std::string AutorizacaoBasica(std::string_view usuario, std::string_view senha);

// The text with every occurrence of each non-empty secret replaced by "****": no password, Basic
// credential or token reaches a log line.
std::string MascararSegredos(std::string texto, std::initializer_list<std::string_view> segredos);

// One cycle of the NKL and TecNivel readers: each tank's gauge number is logged ("[Envio]"), its
// volume asked of the service by medir and logged ("Medida"); a volume of 0 or less is no measure
// ("Medida não encontrada"). The measures are then uploaded.
void LerTanquesServicoWeb(TContextoLeitura& contexto,
                          const std::function<double(const std::string& medidor)>& medir);

// Time-out of the service requests; tests shorten it so a slow answer does not hold them 20 s.
int TimeoutServicoWeb();
void DefinirTimeoutServicoWeb(int milissegundos);

} // namespace sondex
