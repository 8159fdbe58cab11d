// The computer's own name and looking host names up in the name service.
#include "platform/HostLookup.h"

#include <array>
#include <memory>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sondex {

std::vector<std::string> EnderecosIPv4(const std::string& host) {
  std::vector<std::string> enderecos;
  addrinfo dicas{};
  // AF_INET restricts the answers to IPv4, and SOCK_STREAM keeps one entry per address instead of
  // one per socket type.
  dicas.ai_family = AF_INET;
  dicas.ai_socktype = SOCK_STREAM;
  addrinfo* bruto = nullptr;
  // An empty name is treated as not resolving, without asking the name service.
  if (host.empty() || getaddrinfo(host.c_str(), nullptr, &dicas, &bruto) != 0 || bruto == nullptr) {
    return enderecos;
  }
  // Frees the resolver's list on every return from here on.
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> lista(bruto, &freeaddrinfo);
  for (const addrinfo* a = lista.get(); a != nullptr; a = a->ai_next) {
    if (a->ai_family != AF_INET || a->ai_addr == nullptr) {
      continue;
    }
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
    std::array<char, INET_ADDRSTRLEN> texto{};
    if (inet_ntop(AF_INET, &v4->sin_addr, texto.data(), texto.size()) != nullptr) {
      enderecos.emplace_back(texto.data());
    }
  }
  return enderecos;
}

std::string PrimeiroEnderecoIPv4(const std::string& host) {
  const auto enderecos = EnderecosIPv4(host);
  return enderecos.empty() ? "0.0.0.0" : enderecos.front();
}

std::string NomeComputador() {
  std::array<char, 256> nome{};
  // Passing one byte less than the zero-filled buffer keeps a final zero, so the name stays
  // terminated even when it is cut short.
  if (gethostname(nome.data(), nome.size() - 1) != 0) {
    return {};
  }
  return std::string(nome.data());
}

std::string EnderecoIpComputador() {
  const auto enderecos = EnderecosIPv4(NomeComputador());
  // Takes the last address, unlike PrimeiroEnderecoIPv4, which takes the first.
  return enderecos.empty() ? std::string() : enderecos.back();
}

} // namespace sondex
