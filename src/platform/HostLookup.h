// The computer's own name and looking host names up in the name service.
#pragma once

#include <string>
#include <vector>

namespace sondex {

// The IPv4 addresses of the host in dotted form, in the order the name service returns them;
// empty when the name does not resolve.
std::vector<std::string> EnderecosIPv4(const std::string& host);

// The first of them, or "0.0.0.0" when there is none.
std::string PrimeiroEnderecoIPv4(const std::string& host);

// The computer name (host name); empty when it cannot be read.
std::string NomeComputador();

// The last address returned by resolving the computer's own name; empty when that fails.
std::string EnderecoIpComputador();

} // namespace sondex
