// The process-wide reading state the readers share: the field offset, the last reply text and the
// last decoded values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sondex {

// Offset added to the field positions of an inventory reply; set by the serial openers from
// "POSICAO" (1 when the reply keeps its leading SOH), 0 at start.
int PosicaoCamposVeeder();
void DefinirPosicaoCamposVeeder(int posicao);

// The last reply text a reader got from its gauge.
std::string UltimaRespostaVeeder();
void DefinirUltimaRespostaVeeder(std::string resposta);

// The seven data fields of the last decoded inventory reply; the first is the volume.
using ValoresVeeder = std::array<std::int32_t, 7>;
ValoresVeeder UltimosValoresVeeder();
void DefinirValoresVeeder(const ValoresVeeder& valores);
inline std::int32_t VolumeVeeder() {
  return UltimosValoresVeeder()[0];
}

} // namespace sondex
