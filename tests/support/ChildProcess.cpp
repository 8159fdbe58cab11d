// A program the tests start as a child process: arguments, extra environment, output to a file,
// signals.
#include "support/ChildProcess.h"

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sondex::testing {

ChildProcess::ChildProcess(const std::vector<std::string>& argumentos,
                           const std::map<std::string, std::string>& ambiente,
                           const std::filesystem::path& saida)
    : saida_(saida) {
  // The child's environment starts as a copy of the runner's, and ambiente then overrides
  // same-named entries: PATH=/a plus {"PATH","/b"} gives PATH=/b. An entry with no '=' becomes
  // that name with an empty value.
  std::map<std::string, std::string> variaveis;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string par = *e;
    const auto igual = par.find('=');
    variaveis[par.substr(0, igual)] = igual == std::string::npos ? "" : par.substr(igual + 1);
  }
  for (const auto& [nome, valor] : ambiente) {
    variaveis[nome] = valor;
  }
  // envp and argv point into pares and copia, so those strings must stay alive until posix_spawn
  // returns; both arrays end with the null pointer posix_spawn requires.
  std::vector<std::string> pares;
  for (const auto& [nome, valor] : variaveis) {
    pares.push_back(nome + "=" + valor);
  }
  std::vector<char*> envp;
  for (auto& p : pares) {
    envp.push_back(p.data());
  }
  envp.push_back(nullptr);
  std::vector<std::string> copia = argumentos;
  std::vector<char*> argv;
  for (auto& a : copia) {
    argv.push_back(a.data());
  }
  argv.push_back(nullptr);

  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  int tubo[2] = {-1, -1};
  // Without saida, the child's stdout is the pipe's write end and both original pipe descriptors
  // are closed in the child, so once the child exits the reader sees end of output. stderr stays
  // the runner's.
  if (saida.empty()) {
    if (::pipe(tubo) != 0) {
      throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_adddup2(&acoes, tubo[1], 1);
    posix_spawn_file_actions_addclose(&acoes, tubo[0]);
    posix_spawn_file_actions_addclose(&acoes, tubo[1]);
  } else {
    // fd 1 is opened on the file, truncated, and fd 2 is duplicated from it, so stdout and stderr
    // land in one file in write order.
    posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&acoes, 1, 2);
  }
  // stdin comes from /dev/null, so a child that reads input gets end of file at once.
  posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
  // The child must not inherit signals blocked by the test runner.
  posix_spawnattr_t atributos;
  posix_spawnattr_init(&atributos);
  sigset_t vazio;
  sigemptyset(&vazio);
  posix_spawnattr_setsigmask(&atributos, &vazio);
  posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so argv[0] must be a path to the program; it returns its
  // error code instead of setting errno.
  const int erro = posix_spawn(&pid, argv[0], &acoes, &atributos, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&acoes);
  posix_spawnattr_destroy(&atributos);
  // The parent closes its copy of the write end; otherwise reads on tubo_ would never see end of
  // file.
  if (tubo[1] >= 0) {
    ::close(tubo[1]);
    tubo_ = tubo[0];
  }
  if (erro != 0) {
    throw std::runtime_error("cannot start " + argumentos[0] + ": " + std::strerror(erro));
  }
  pid_ = pid;
}

ChildProcess::~ChildProcess() {
  // A set status_ means the child was already reaped; otherwise it is killed and waited for so no
  // zombie is left.
  if (pid_ > 0 && !status_) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  if (tubo_ >= 0) {
    ::close(tubo_);
  }
}

// Polls waitpid without blocking every 20 ms until the child ends or the time is up; once the
// status is stored, later calls return it at once.
std::optional<int> ChildProcess::Aguardar(int milissegundos) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(milissegundos);
  while (!status_) {
    int status = 0;
    const pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      // An exit keeps its code; a signal end is stored negated, so SIGKILL (9) becomes -9.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
      break;
    }
    if (std::chrono::steady_clock::now() >= limite) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status_;
}

void ChildProcess::Sinalizar(int sinal) {
  if (pid_ > 0 && !status_) {
    ::kill(pid_, sinal);
  }
}

std::string ChildProcess::Saida() const {
  std::ifstream in(saida_, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Complete lines already buffered are returned first; otherwise it polls for the remaining time,
// reads up to 256 bytes and loops. A partial line waits in pendente_ for the next call.
std::string ChildProcess::LerLinha(int esperaMs) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(esperaMs);
  for (;;) {
    const auto fim = pendente_.find('\n');
    if (fim != std::string::npos) {
      std::string linha = pendente_.substr(0, fim);
      pendente_.erase(0, fim + 1);
      return linha;
    }
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
                           limite - std::chrono::steady_clock::now())
                           .count();
    pollfd pfd{tubo_, POLLIN, 0};
    // tubo_ is negative when output goes to a file, so the call returns empty at once. A time-out
    // or closed pipe also returns empty, the same as an empty line.
    if (tubo_ < 0 || resta <= 0 || ::poll(&pfd, 1, static_cast<int>(resta)) <= 0) {
      return {};
    }
    char bloco[256];
    const ssize_t n = ::read(tubo_, bloco, sizeof bloco);
    if (n <= 0) {
      return {};
    }
    pendente_.append(bloco, static_cast<std::size_t>(n));
  }
}

// SIGTERM, then up to 2 s of waiting; if the child still runs, SIGKILL and up to 5 s more. A
// normal exit(3) returns 3, while a signal end or a child not reaped in time returns -1.
int ChildProcess::Terminar() {
  Sinalizar(SIGTERM);
  if (!Aguardar(2000)) {
    Sinalizar(SIGKILL);
    Aguardar(5000);
  }
  return status_ && *status_ >= 0 ? *status_ : -1;
}

} // namespace sondex::testing
