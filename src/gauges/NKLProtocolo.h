// The NKL cloud service's plant list: what the reader takes from it.
#pragma once

#include "gauges/ServicosWeb.h"

#include <string_view>

namespace sondex {

// Path of the plant list under the service's base address.
inline constexpr std::string_view kCaminhoPlantasNKL = "/api/external/plantas";

// The "deviceValue" of the last indicator, over every plant in order, whose "deviceSerialNumber"
// (text or number, converted to an integer: "007" is 7) equals the tank number; 0 when none does.
// Throws EJSONException for a body that is not an array of plants with "indicators" arrays, an
// indicator without a serial number or, when it matches, without a numeric "deviceValue", and
// EConvertError for a serial number that is not an integer text (matching or not).
double ValorNKL(std::string_view corpo, int tanque);

// One tank's value: GET of the plant list with Basic authentication (LOGIN and SENHA of
// AUTENTIFICACAO), logged as "Retorno NKL - " + body. Throws GeneralError "Nao foi possivel
// capturar os dados da NKL." when the request fails, and what ValorNKL throws.
double getDadosNKL(TContextoLeitura& contexto, int tanque);

void LeituraTanquesNKL(TContextoLeitura& contexto);

} // namespace sondex
