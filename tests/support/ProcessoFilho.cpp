// A child program for tests that run a real tool: started with its output on a pipe, ended when
// the object goes.
#include "support/ProcessoFilho.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sondex::testing {

ProcessoFilho::ProcessoFilho(const std::string& programa,
                             const std::vector<std::string>& argumentos) {
  int tubo[2];
  if (::pipe(tubo) != 0) {
    ADD_FAILURE() << "pipe failed";
    return;
  }
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  // In the child, the pipe's write end becomes standard output and its read end is closed.
  posix_spawn_file_actions_adddup2(&acoes, tubo[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&acoes, tubo[0]);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(programa.c_str()));
  for (const auto& a : argumentos) {
    argv.push_back(const_cast<char*>(a.c_str()));
  }
  argv.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn returns an error number instead of setting errno.
  const int erro = ::posix_spawn(&pid, programa.c_str(), &acoes, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  ::close(tubo[1]);
  // The parent closes its write end first, so a read sees end of file once the child exits. The
  // read end is kept even when spawning fails, so the destructor closes it, while pid_ stays -1
  // and Terminar does nothing.
  saida_ = tubo[0];
  if (erro != 0) {
    ADD_FAILURE() << "cannot start " << programa << ": " << erro;
    return;
  }
  pid_ = pid;
}

ProcessoFilho::~ProcessoFilho() {
  Terminar();
  if (saida_ >= 0) {
    ::close(saida_);
  }
}

std::string ProcessoFilho::LerLinha(int esperaMs) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(esperaMs);
  for (;;) {
    const auto fim = pendente_.find('\n');
    if (fim != std::string::npos) {
      std::string linha = pendente_.substr(0, fim);
      // Buffered lines are served first; a partial line waits in pendente_ for a later call.
      pendente_.erase(0, fim + 1);
      return linha;
    }
    // The time left is recomputed on each pass, so all reads together wait no longer than
    // esperaMs. With 500 ms and a chunk after 200 ms, the next poll waits about 300 ms.
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
                           limite - std::chrono::steady_clock::now())
                           .count();
    pollfd pfd{saida_, POLLIN, 0};
    if (saida_ < 0 || resta <= 0 || ::poll(&pfd, 1, static_cast<int>(resta)) <= 0) {
      return {};
    }
    char bloco[256];
    const ssize_t n = ::read(saida_, bloco, sizeof bloco);
    if (n <= 0) {
      return {};
    }
    pendente_.append(bloco, static_cast<std::size_t>(n));
  }
}

int ProcessoFilho::Terminar() {
  if (pid_ < 0) {
    return -1;
  }
  ::kill(pid_, SIGTERM);
  int estado = 0;
  // Up to 100 checks 20 ms apart, about two seconds, for the child to exit. A child ended by a
  // signal also gives -1.
  for (int i = 0; i < 100; ++i) {
    if (::waitpid(pid_, &estado, WNOHANG) == pid_) {
      pid_ = -1;
      return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, &estado, 0);
  // Clearing pid_ makes later calls return -1 without signalling.
  pid_ = -1;
  return -1;
}

} // namespace sondex::testing
