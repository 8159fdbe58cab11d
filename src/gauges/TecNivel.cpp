// The TecNivel family: tank levels from TecNivel's public API, a fresh bearer token per device.
#include "backoffice/UtilsJson.h"
#include "gauges/Familias.h"
#include "gauges/TecNivelProtocolo.h"
#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/Log.h"

namespace sondex {

std::string CaminhoDispositivoTecNivel(std::string_view dispositivo) {
  return "/api-v2/public/device/" + CodificarUrl(dispositivo) + "/payloads";
}

std::string CorpoTokenTecNivel(std::string_view login, std::string_view senha) {
  TJson corpo = TJson::object();
  corpo["email"] = std::string(login);
  corpo["password"] = std::string(senha);
  return DumpJson(corpo);
}

std::string TokenTecNivel(std::string_view corpo) {
  const std::optional<TJson> json = ParseJson(corpo);
  if (!json || !json->is_object()) {
    throw EJSONException("Retorno da TecNível não é um objeto JSON");
  }
  const auto token = json->find("token");
  // A numeric token is accepted too and turned into text by TextoJson; any other type gives empty,
  // so the device request then goes out with a bare "Bearer ".
  if (token == json->end() || !(token->is_string() || token->is_number())) {
    return {};
  }
  return TextoJson(*token);
}

double ValorTecNivel(std::string_view corpo) {
  const std::optional<TJson> json = ParseJson(corpo);
  // A body that ParseJson rejects reads as 0 instead of throwing, and LerTanquesServicoWeb then
  // discards the tank.
  if (!json) {
    return 0;
  }
  if (!json->is_object()) {
    throw EJSONException("Retorno da TecNivel não é um objeto JSON");
  }
  const auto payload = json->find("payload");
  if (payload == json->end() || !payload->is_object()) {
    return 0;
  }
  const auto valor = payload->find("value");
  if (valor == payload->end()) {
    return 0;
  }
  if (valor->is_number()) {
    return valor->get<double>();
  }
  double numero = 0;
  // A text value goes through NumeroDeTexto, so both "12.5" and "12,5" are read; anything else
  // gives 0.
  if (valor->is_string() && NumeroDeTexto(valor->get<std::string>(), numero)) {
    return numero;
  }
  return 0;
}

AutentificacaoTecNivel getTokenTecNivel(TContextoLeitura& contexto) {
  const TContaServico conta = LerContaServico(contexto.ini);
  const TRESTClient cliente = ClienteServico(EnderecoServico(kEnderecoTecNivel), contexto);
  TRESTRequest requisicao;
  requisicao.Method = TRESTRequestMethod::rmPOST;
  requisicao.Resource = std::string(kCaminhoTokenTecNivel);
  requisicao.Accept = "application/json";
  requisicao.Timeout = TimeoutServicoWeb();
  requisicao.AddBody(CorpoTokenTecNivel(conta.login, conta.senha), "application/json");
  // Only a failure of Execute itself is turned into GeneralError; an answer with an error status
  // goes on and is logged.
  try {
    cliente.Execute(requisicao);
  } catch (const Exception&) {
    throw GeneralError("Nao foi possivel capturar os dados da TecNível.");
  }
  const std::string& corpo = requisicao.Response->Content;
  // The answer carries a live bearer token: the line stays, the token does not.
  const std::optional<TJson> json = ParseJson(corpo);
  std::string token;
  // TokenTecNivel throws on a body that is not a JSON object; parsing first ensures the log line
  // below is still written for such a body, and the call after it then throws.
  if (json && json->is_object()) {
    token = TokenTecNivel(corpo);
  }
  // MascararSegredos skips an empty token, so only the password is masked when the answer carries
  // no token.
  GravarLog("Retorno TecNível - GetToken - " + MascararSegredos(corpo, {token, conta.senha}));
  AutentificacaoTecNivel autentificacao;
  autentificacao.bearerToken = TokenTecNivel(corpo);
  autentificacao.dataGeracaoToken = contexto.relogio.Agora();
  return autentificacao;
}

double getDadosTecNivel(TContextoLeitura& contexto, const std::string& dispositivo) {
  const std::string caminho = CaminhoDispositivoTecNivel(dispositivo);
  // A token is requested for every device, so each tank costs two requests and no token outlives
  // its device request.
  const AutentificacaoTecNivel autentificacao = getTokenTecNivel(contexto);
  // Both requests go to the configured https address: the token never travels in clear.
  const TRESTClient cliente = ClienteServico(EnderecoServico(kEnderecoTecNivel), contexto);
  TRESTRequest requisicao;
  requisicao.Method = TRESTRequestMethod::rmGET;
  requisicao.Resource = caminho;
  requisicao.Accept = "application/json";
  requisicao.Timeout = TimeoutServicoWeb();
  requisicao.AddHeader("Authorization", "Bearer " + autentificacao.bearerToken);
  GravarLog("TecNivel - Pacote Envio: " + cliente.MontarUrl(requisicao));
  try {
    cliente.Execute(requisicao);
  } catch (const Exception&) {
    throw GeneralError("Nao foi possivel capturar os dados da TecNivel.");
  }
  const TRESTResponse& resposta = *requisicao.Response;
  // The password is read again because the token request does not return the account; it is masked
  // here just as in the token answer's line.
  const std::string senha = contexto.ini.ReadString(kAutentificacao, kSenha, "");
  GravarLog("Retorno TecNivel - " +
            MascararSegredos(resposta.Content, {autentificacao.bearerToken, senha}));
  // Only status 500 aborts; other error statuses reach ValorTecNivel, where a body without
  // payload.value reads as 0.
  if (resposta.StatusCode == 500) {
    throw GeneralError("Nao foi possivel capturar os dados da TecNivel.");
  }
  return ValorTecNivel(resposta.Content);
}

void LeituraTanquesTecNivel(TContextoLeitura& contexto) {
  GravarLog("Leitura de Tanques TecNivel");
  // Each tank's gauge number (medidor) is the device identifier sent to the API.
  LerTanquesServicoWeb(contexto, [&contexto](const std::string& medidor) {
    return getDadosTecNivel(contexto, medidor);
  });
}

const TFamiliaMedidor kFamiliaTecNivel{"TECNIVEL", nullptr, &LeituraTanquesTecNivel};

} // namespace sondex
