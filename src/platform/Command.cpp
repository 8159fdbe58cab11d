// Running another program and collecting its exit status and output.
#include "platform/Command.h"

#include <cerrno>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sondex {

ResultadoComando ExecutarComando(const std::vector<std::string>& argumentos) {
  ResultadoComando resultado;
  if (argumentos.empty()) {
    return resultado;
  }
  int tubo[2];
  // Both pipe ends close on exec; the child keeps only the copies made on descriptors 1 and 2, so
  // the read loop ends once the child and its descendants exit.
  if (::pipe2(tubo, O_CLOEXEC) != 0) {
    return resultado;
  }
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_adddup2(&acoes, tubo[1], 1);
  posix_spawn_file_actions_adddup2(&acoes, tubo[1], 2);
  std::vector<char*> argv;
  argv.reserve(argumentos.size() + 1);
  for (const auto& a : argumentos) {
    argv.push_back(const_cast<char*>(a.c_str()));
  }
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int erro = posix_spawnp(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  ::close(tubo[1]);
  if (erro != 0) {
    ::close(tubo[0]);
    resultado.saida = "cannot start " + argumentos[0];
    return resultado;
  }
  char bloco[4096];
  // The pipe is drained before waiting, so a child that fills the pipe buffer is not left blocked.
  for (;;) {
    const ssize_t n = ::read(tubo[0], bloco, sizeof bloco);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      break;
    }
    resultado.saida.append(bloco, static_cast<std::size_t>(n));
  }
  ::close(tubo[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal gives -1, like one that never started.
  resultado.codigoSaida = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return resultado;
}

} // namespace sondex
