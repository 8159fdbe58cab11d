// The computer's own name and address, as the run trail records them.
#pragma once

#include <string>

namespace sondex {

// The computer name (host name); empty when it cannot be read.
std::string NomeComputador();

// The last address returned by resolving the computer's own host name; empty when the
// resolution fails.
std::string EnderecoIpComputador();

} // namespace sondex
