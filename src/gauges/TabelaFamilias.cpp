// The dispatch table of the reading cycle: which family serves each "PROTOCOLO" value, in order.
#include "gauges/Familias.h"

#include <array>

namespace sondex {
namespace {

// Order matters: the first match wins. "VEDEER_ROOT" (sic) is the value the station files carry;
// "VEEDER_ROOT" matches nothing.
// clang-format off
const std::array kTabela = {
    &kFamiliaVeederRoot,
    &kFamiliaTelemed_V1,
    &kFamiliaTelemed_V2,
    &kFamiliaTelemed,
    &kFamiliaFusion,
    &kFamiliaRSP,
    &kFamiliaEzTech,
    &kFamiliaMedLiq,
    &kFamiliaMedTest,
    &kFamiliaNKL,
    &kFamiliaNexxo,
    &kFamiliaExcelBr,
    &kFamiliaTravia,
    &kFamiliaTecNivel,
};
// clang-format on

} // namespace

TTabelaFamilias TabelaFamilias() {
  return kTabela;
}

} // namespace sondex
