// A datagram socket that collects the service's readiness messages.
#include "support/ReceptorNotificacao.h"

#include <cstring>
#include <stdexcept>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace sondex::testing {

ReceptorNotificacao::ReceptorNotificacao(std::filesystem::path caminho)
    : caminho_(std::move(caminho)) {
  sockaddr_un endereco{};
  endereco.sun_family = AF_UNIX;
  const std::string texto = caminho_.string();
  // The length must stay below sun_path's size so that the zeroed address still ends in a NUL
  // after the copied bytes.
  if (texto.size() >= sizeof endereco.sun_path) {
    throw std::runtime_error("caminho longo demais para um soquete: " + texto);
  }
  std::memcpy(endereco.sun_path, texto.c_str(), texto.size());
  fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0) {
    // errno is read before close, because close may overwrite it.
    const std::string erro = std::strerror(errno);
    if (fd_ >= 0) {
      ::close(fd_);
    }
    throw std::runtime_error("soquete de notificação " + texto + ": " + erro);
  }
}

ReceptorNotificacao::~ReceptorNotificacao() {
  ::close(fd_);
  std::error_code ignorado;
  // The error_code overload keeps a failed removal of the socket file that bind created from
  // throwing out of the destructor.
  std::filesystem::remove(caminho_, ignorado);
}

std::optional<std::string> ReceptorNotificacao::Receber(int esperaMs) {
  pollfd espera{fd_, POLLIN, 0};
  // A timeout (0) and a poll error (negative) both give nothing.
  if (::poll(&espera, 1, esperaMs) <= 0) {
    return std::nullopt;
  }
  // A datagram longer than this buffer arrives cut to 512 bytes, and the rest of it is discarded.
  char buffer[512];
  const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
  if (n < 0) {
    return std::nullopt;
  }
  return std::string(buffer, static_cast<std::size_t>(n));
}

} // namespace sondex::testing
