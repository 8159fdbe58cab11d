// The TecNivel public API: the token request, the device payload, and what the reader takes from
// their answers.
#pragma once

#include "gauges/ServicosWeb.h"
#include "platform/DateTime.h"

#include <string>
#include <string_view>

namespace sondex {

inline constexpr std::string_view kCaminhoTokenTecNivel = "/api-v2/public/auth";

// The device's payload path: "/api-v2/public/device/" + identifier + "/payloads".
std::string CaminhoDispositivoTecNivel(std::string_view dispositivo);

// Filled by each token request, kept only for the device request that follows it.
struct AutentificacaoTecNivel {
  std::string bearerToken;
  TDateTime dataGeracaoToken;
};

// The body of the token request: {"email": login, "password": senha}.
std::string CorpoTokenTecNivel(std::string_view login, std::string_view senha);
// The token of the answer: its "token" member as text, empty when missing or not convertible.
// Throws EJSONException when the body is not a JSON object.
std::string TokenTecNivel(std::string_view corpo);
// The number at "payload.value" (a JSON number or a numeric text); 0 when the body is not JSON,
// the path is missing or the value does not convert. Throws EJSONException when the body is JSON
// but not an object.
double ValorTecNivel(std::string_view corpo);

// POSTs the account (LOGIN and SENHA of AUTENTIFICACAO) and logs the answer with the token masked.
// Throws GeneralError "Nao foi possivel capturar os dados da TecNível." when the request fails.
AutentificacaoTecNivel getTokenTecNivel(TContextoLeitura& contexto);
// A fresh token, then GET of the device's payload with it. Throws GeneralError "Nao foi possivel
// capturar os dados da TecNivel." when the request fails or the answer's status is 500.
double getDadosTecNivel(TContextoLeitura& contexto, const std::string& dispositivo);

void LeituraTanquesTecNivel(TContextoLeitura& contexto);

} // namespace sondex
