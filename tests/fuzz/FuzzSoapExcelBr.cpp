// Fuzz target: the ExcelBr service's SOAP answer: the result element (or the fault) of the
// envelope, then the tank list the result carries.
#include "Fuzz.h"
#include "gauges/ExcelBrIntegracao.h"
#include "gauges/ExcelBrProtocolo.h"
#include "platform/Exception.h"

#include <string>

namespace {

constexpr std::string_view kOperacao = "BuscarTanquesCevJsonAuth";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using namespace sondex;
  const std::string_view resposta(reinterpret_cast<const char*>(dados), tamanho);
  std::string resultado;
  try {
    resultado = ResultadoSoapCevIntegracao(resposta, kOperacao);
  } catch (const ESOAPHTTPException&) {
    return 0;
  } catch (const ERemotableException&) {
    return 0;
  }
  try {
    for (const auto& item : ResultadoExcelBr(resultado)) {
      try {
        (void)VolumeExcelBr(EntradaExcelBr(item));
      } catch (const EJSONException&) {
      } catch (const EConvertError&) {
      }
    }
  } catch (const EJSONException&) {
  }
  return 0;
}
