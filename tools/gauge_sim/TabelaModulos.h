// The gauge families the simulator serves: one module per family, one row each in kModulos.
#pragma once

#include "ModuloMedidor.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sondex::gauge_sim {

// A new module of the family with that name (empty: the first row's, the default); nullptr
// when no row has that name.
std::unique_ptr<ModuloMedidor> CriarModulo(std::string_view familia);

// The families' names in the table's order.
std::vector<std::string> NomesFamilias();

} // namespace sondex::gauge_sim
