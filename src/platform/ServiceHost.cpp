// What the OS service manager needs from a running service: stop requests, readiness, thread
// priority.
#include "platform/ServiceHost.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

namespace sondex {
namespace {

// Both calls use this one set, so the signals blocked are exactly those sigwait takes.
sigset_t SinaisParada() {
  sigset_t sinais;
  sigemptyset(&sinais);
  sigaddset(&sinais, SIGTERM);
  sigaddset(&sinais, SIGINT);
  return sinais;
}

} // namespace

void PrepararSinaisServico() {
  const sigset_t sinais = SinaisParada();
  // Blocked rather than handled, a SIGTERM stays pending until sigwait takes it instead of ending
  // the process.
  pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
}

void AguardarPedidoParada() {
  const sigset_t sinais = SinaisParada();
  int sinal = 0;
  // A failed sigwait is retried, and which signal arrived is not kept.
  while (sigwait(&sinais, &sinal) != 0) {
  }
}

void NotificarGerenciador(std::string_view estado) {
  const char* caminho = std::getenv("NOTIFY_SOCKET");
  if (caminho == nullptr || (caminho[0] != '/' && caminho[0] != '@')) {
    return;
  }
  sockaddr_un endereco{};
  endereco.sun_family = AF_UNIX;
  const std::size_t tamanho = std::strlen(caminho);
  // sun_path must have room for the name. The length passed below counts no terminating NUL, and
  // an abstract name needs that length exactly.
  if (tamanho >= sizeof endereco.sun_path) {
    return;
  }
  std::memcpy(endereco.sun_path, caminho, tamanho);
  if (endereco.sun_path[0] == '@') {
    endereco.sun_path[0] = '\0'; // abstract socket
  }
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    return;
  }
  ::sendto(fd, estado.data(), estado.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&endereco),
           static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + tamanho));
  ::close(fd);
}

void DefinirPrioridadeThreadAtual(int indice) {
  // Maps the index to a nice value: 3 gives 0, and 5 gives -10, which needs privilege. Passing the
  // thread id changes only the calling thread.
  static constexpr int kNice[] = {19, 10, 5, 0, -5, -10};
  if (indice < 0 || indice > 5) {
    return;
  }
  const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
  ::setpriority(PRIO_PROCESS, tid, kNice[indice]);
}

} // namespace sondex
