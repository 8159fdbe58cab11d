// Fuzz target: the Veeder-Root console's replies: the inventory decoding, the frame and checksum
// checks, the delivery report walk and the number and date fields.
#include "Fuzz.h"
#include "gauges/VeederRootProtocolo.h"
#include "platform/Exception.h"

namespace {

using namespace sondex;

void Inventario(const fuzz::TEntradaFuzz& e) {
  (void)EcoVeeder(e.resto);
  for (int deslocamento = 0; deslocamento <= 1; ++deslocamento) {
    (void)DecompoeStringVeeder(e.resto, deslocamento);
  }
}

void Quadro(const fuzz::TEntradaFuzz& e) {
  (void)RespostaCompletaVeeder(e.resto);
  (void)ChecksumDivergenteVeeder(e.resto);
}

// The walk as the reader makes it: a record that cannot be read is skipped and the walk goes on.
void Entregas(const fuzz::TEntradaFuzz& e) {
  TEntregasVeeder entregas(e.parametro, e.dados);
  (void)entregas.EcoConfere();
  TEntregaVeeder entrega;
  for (;;) {
    try {
      if (!entregas.Proxima(entrega)) {
        break;
      }
    } catch (const EConvertError&) {
    }
  }
}

void Campos(const fuzz::TEntradaFuzz& e) {
  try {
    (void)ConverteBinarioInteiro(ConverteHexBinario(e.resto));
  } catch (const EConvertError&) {
  }
  (void)ValorFloatVeeder(e.resto);
  (void)ConverteFloatVeeder(e.resto);
  try {
    (void)DataHoraVeeder(e.resto);
  } catch (const EConvertError&) {
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  sondex::fuzz::Decodificar(dados, tamanho, {Inventario, Quadro, Entregas, Campos});
  return 0;
}
