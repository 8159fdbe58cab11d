// The computer's own name and address, as the run trail records them.
#include "platform/Maquina.h"

#include <array>
#include <memory>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sondex {

std::string NomeComputador() {
  std::array<char, 256> nome{};
  // Passing size - 1 leaves the last zeroed byte untouched, so the name is terminated even when
  // truncated.
  if (gethostname(nome.data(), nome.size() - 1) != 0) {
    return {};
  }
  return std::string(nome.data());
}

std::string EnderecoIpComputador() {
  const std::string nome = NomeComputador();
  if (nome.empty()) {
    return {};
  }
  addrinfo dica{};
  // Only IPv4 results are requested, which makes the sockaddr_in cast below match every entry.
  dica.ai_family = AF_INET;
  dica.ai_socktype = SOCK_STREAM;
  addrinfo* lista = nullptr;
  if (getaddrinfo(nome.c_str(), nullptr, &dica, &lista) != 0 || lista == nullptr) {
    return {};
  }
  // Frees the list on every return path from here on.
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> dono(lista, &freeaddrinfo);
  std::string ultimo;
  for (const addrinfo* a = lista; a != nullptr; a = a->ai_next) {
    std::array<char, INET_ADDRSTRLEN> texto{};
    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
    if (inet_ntop(AF_INET, &ipv4->sin_addr, texto.data(), texto.size()) != nullptr) {
      // Overwritten on each successful conversion, so the last address in the list wins.
      ultimo = texto.data();
    }
  }
  return ultimo;
}

} // namespace sondex
