// The gauge record as the configuration window reads and saves it.
#pragma once

#include "database/ConexaoBanco.h"

#include <string>

namespace sondex {

// Reads the record with key 0; true when the read yields a record (it always does: an empty
// table gives one with key 0).
bool LerRegistroMedidor(TConexaoBanco& conexao);

// Loads the settings row (a JSON object with upper-case names) into the table's current record
// and inserts it (a key of 0 or less, the new key from the sequence) or updates it.
void GravarRegistroMedidor(TConexaoBanco& conexao, const std::string& linhaJson);

} // namespace sondex
