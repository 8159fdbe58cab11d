// The lookup of a "PROTOCOLO" value in a dispatch table.
#include "reading/ContextoLeitura.h"

namespace sondex {

const TFamiliaMedidor* FamiliaDoProtocolo(TTabelaFamilias tabela, std::string_view protocolo) {
  for (const TFamiliaMedidor* familia : tabela) {
    if (protocolo == familia->protocolo) {
      return familia;
    }
  }
  return nullptr;
}

} // namespace sondex
