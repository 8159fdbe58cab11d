// Looking a host name up in the name service.
#include "platform/HostLookup.h"

#include <memory>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace sondex {

std::string PrimeiroEnderecoIPv4(const std::string& host) {
  addrinfo dicas{};
  dicas.ai_family = AF_INET;
  dicas.ai_socktype = SOCK_STREAM;
  addrinfo* bruto = nullptr;
  if (host.empty() || getaddrinfo(host.c_str(), nullptr, &dicas, &bruto) != 0 || bruto == nullptr) {
    return "0.0.0.0";
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> lista(bruto, &freeaddrinfo);
  for (const addrinfo* a = lista.get(); a != nullptr; a = a->ai_next) {
    if (a->ai_family == AF_INET && a->ai_addr != nullptr) {
      const auto* v4 = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
      char texto[INET_ADDRSTRLEN] = {};
      if (inet_ntop(AF_INET, &v4->sin_addr, texto, sizeof texto) != nullptr) {
        return texto;
      }
    }
  }
  return "0.0.0.0";
}

} // namespace sondex
