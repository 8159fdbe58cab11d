// The MEDLIQ gauge's answer: which item holds a tank's volume and when the answer holds data.
#include "gauges/MedLiqProtocolo.h"

namespace sondex {

std::optional<std::string> ItemTanqueMedLiq(const std::vector<std::string>& itens, int numero) {
  // Items 0 to 2 are the gauge's own; tank n's volume follows them.
  const std::int64_t indice = static_cast<std::int64_t>(numero) + 2;
  if (indice < 0 || indice >= static_cast<std::int64_t>(itens.size())) {
    return std::nullopt;
  }
  return itens[static_cast<std::size_t>(indice)];
}

bool RespostaMedLiqComDados(std::string_view resposta) {
  return resposta.size() >= kMinimoRespostaMedLiq;
}

} // namespace sondex
