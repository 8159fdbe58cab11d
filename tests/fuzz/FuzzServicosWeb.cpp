// Fuzz target: the answers of the web-service gauges (NKL plant list, TecNivel token and payload,
// the Telemed HTTP interface, the ExcelBr result) and the Fusion controller's texts.
#include "Fuzz.h"
#include "gauges/ExcelBrProtocolo.h"
#include "gauges/FusionProtocolo.h"
#include "gauges/NKLProtocolo.h"
#include "gauges/TecNivelProtocolo.h"
#include "gauges/TelemedProtocolo.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"

namespace {

using namespace sondex;

// The parameter line is the second argument of ValorNKL, and StrToIntDef gives 1 when that line is
// not an integer. JSON and conversion exceptions are how malformed answers are refused, so they
// are swallowed here; any other exception or crash still reaches the fuzzer.
void Nkl(const fuzz::TEntradaFuzz& e) {
  try {
    (void)ValorNKL(e.dados, StrToIntDef(e.parametro, 1));
  } catch (const EJSONException&) {
  } catch (const EConvertError&) {
  }
}

// The token and the payload each have their own try, so a JSON error from TokenTecNivel still lets
// ValorTecNivel run on the same bytes.
void TecNivel(const fuzz::TEntradaFuzz& e) {
  try {
    (void)TokenTecNivel(e.resto);
  } catch (const EJSONException&) {
  }
  try {
    (void)ValorTecNivel(e.resto);
  } catch (const EJSONException&) {
  }
}

// The refusal check and the volume read each get a try of their own, so a refusal text that fails
// to parse does not stop the volume read.
void TelemedRede(const fuzz::TEntradaFuzz& e) {
  try {
    (void)RecusaTelemedRede(e.resto);
  } catch (const EJSONException&) {
  }
  try {
    (void)VolumeTelemedRede(e.resto);
  } catch (const EJSONException&) {
  } catch (const EConvertError&) {
  }
}

void ExcelBr(const fuzz::TEntradaFuzz& e) {
  try {
    const TJson tanques = ResultadoExcelBr(e.resto);
    for (const auto& item : tanques) {
      // Each tank entry is parsed in its own try, so one bad entry does not end the walk over the
      // rest. A JSON error from ResultadoExcelBr itself ends the whole input.
      try {
        (void)VolumeExcelBr(EntradaExcelBr(item));
      } catch (const EJSONException&) {
      } catch (const EConvertError&) {
      }
    }
  } catch (const EJSONException&) {
  }
}

// The volume comes from the data and the tank number from the parameter line. Only conversion
// errors count as expected refusals here.
void Fusion(const fuzz::TEntradaFuzz& e) {
  try {
    (void)VolumeFusion(e.dados);
  } catch (const EConvertError&) {
  }
  try {
    (void)NumeroTanqueFusion(e.parametro);
  } catch (const EConvertError&) {
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  // The five routines are handed to Decodificar, which turns the raw bytes into the TEntradaFuzz
  // they read. The function returns 0 whatever they do, as libFuzzer requires.
  sondex::fuzz::Decodificar(dados, tamanho, {Nkl, TecNivel, TelemedRede, ExcelBr, Fusion});
  return 0;
}
