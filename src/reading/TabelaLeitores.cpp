// The dispatch table of the reading cycle: which reader serves each "PROTOCOLO" value, in order.
#include "reading/ServicoThread.h"

#include <array>

namespace sondex {
namespace {

// Order matters: the first match wins. "VEDEER_ROOT" (sic) is the value the station files carry;
// "VEEDER_ROOT" matches nothing.
constexpr std::array kTabelaLeitores = {
    LeitorProtocolo{"VEDEER_ROOT", [](TServicoThread& t) { t.LeituraTanquesVeederRoot(""); }},
};

} // namespace

const LeitorProtocolo* LeitorDoProtocolo(const std::string& protocolo) {
  for (const LeitorProtocolo& leitor : kTabelaLeitores) {
    if (protocolo == leitor.protocolo) {
      return &leitor;
    }
  }
  return nullptr;
}

} // namespace sondex
