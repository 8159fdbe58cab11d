// The fault switches every gauge family shares: the transports apply them to whatever the family
// module replies.
#include "Falhas.h"

#include <algorithm>

namespace sondex::gauge_sim {

std::string AplicarFalhas(const FalhasComuns& falhas, std::string_view resposta) {
  std::string bytes = falhas.Ruido;
  if (!falhas.Corte) {
    bytes += resposta;
  } else {
    const std::size_t parte = falhas.CorteBytes == 0 ? resposta.size() / 2 : falhas.CorteBytes;
    bytes += resposta.substr(0, std::min(parte, resposta.size()));
  }
  return bytes;
}

} // namespace sondex::gauge_sim
