// Looking a host name up in the name service.
#pragma once

#include <string>

namespace sondex {

// The first IPv4 address of the host in dotted form, or "0.0.0.0" when the name does not resolve
// to any IPv4 address.
std::string PrimeiroEnderecoIPv4(const std::string& host);

} // namespace sondex
