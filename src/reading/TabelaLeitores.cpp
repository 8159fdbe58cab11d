// The dispatch table of the reading cycle: which reader serves each "PROTOCOLO" value, in order.
#include "reading/ServicoThread.h"

namespace sondex {

const std::vector<LeitorProtocolo>& TabelaLeitores() {
  // Order matters: the first match wins. "VEDEER_ROOT" is the value the station files carry.
  static const std::vector<LeitorProtocolo> tabela = {
      {"VEDEER_ROOT", [](TServicoThread& t) { t.LeituraTanquesVeederRoot(""); }},
  };
  return tabela;
}

const LeitorProtocolo* LeitorDoProtocolo(const std::string& protocolo) {
  for (const auto& leitor : TabelaLeitores()) {
    if (protocolo == leitor.protocolo) {
      return &leitor;
    }
  }
  return nullptr;
}

} // namespace sondex
