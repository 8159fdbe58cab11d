// The statement lists shipped inside the executable (generated from src/database/scripts/).
#pragma once

#include <optional>
#include <string_view>

namespace sondex {

// The text of a shipped list file ("servicos.sql", ...), exactly as in the source tree; nullopt
// for a name that is not shipped.
std::optional<std::string_view> TextoListaEmbutida(std::string_view nomeArquivo);

} // namespace sondex
