// The dispatch table of the reading cycle: which family serves each "PROTOCOLO" value, in order.
#include "gauges/Familias.h"

#include <array>

namespace sondex {
namespace {

// Order matters: the first match wins. "VEDEER_ROOT" (sic) is the value the station files carry;
// "VEEDER_ROOT" matches nothing.
const std::array kTabela = {
    &kFamiliaVeederRoot,
    &kFamiliaFusion,
    &kFamiliaTravia,
};

} // namespace

TTabelaFamilias TabelaFamilias() {
  return kTabela;
}

} // namespace sondex
