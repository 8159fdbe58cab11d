// The gauge families this program reads, and the dispatch table that orders them.
#pragma once

#include "reading/ContextoLeitura.h"

namespace sondex {

// One record per family, exported by the family's own file.
extern const TFamiliaMedidor kFamiliaVeederRoot;
// Defined with the EZ binding in src/ez.
extern const TFamiliaMedidor kFamiliaTelemed_V1;
extern const TFamiliaMedidor kFamiliaTelemed_V2;
extern const TFamiliaMedidor kFamiliaTelemed; // the second generation under its older name
extern const TFamiliaMedidor kFamiliaFusion;
extern const TFamiliaMedidor kFamiliaRSP;
extern const TFamiliaMedidor kFamiliaEzTech;
extern const TFamiliaMedidor kFamiliaMedLiq;
extern const TFamiliaMedidor kFamiliaMedTest;
extern const TFamiliaMedidor kFamiliaNKL;
extern const TFamiliaMedidor kFamiliaNexxo;
extern const TFamiliaMedidor kFamiliaExcelBr;
extern const TFamiliaMedidor kFamiliaTravia;
extern const TFamiliaMedidor kFamiliaTecNivel;

// The dispatch table in the product's order: the first row whose "PROTOCOLO" matches wins.
TTabelaFamilias TabelaFamilias();

} // namespace sondex
