// The gauge families this program reads, and the dispatch table that orders them.
#pragma once

#include "reading/ContextoLeitura.h"

namespace sondex {

// One record per family, exported by the family's own file.
extern const TFamiliaMedidor kFamiliaVeederRoot;
extern const TFamiliaMedidor kFamiliaFusion;
extern const TFamiliaMedidor kFamiliaTravia;

// The dispatch table in the product's order: the first row whose "PROTOCOLO" matches wins.
TTabelaFamilias TabelaFamilias();

} // namespace sondex
