// Ending processes by executable name, with a seam through which tests observe a restart instead.
#include "platform/Processes.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

namespace sondex {
namespace {

std::mutex mutexGancho;
GanchoTerminacao gancho;

// The kernel keeps this many characters of a process's name in /proc/<pid>/comm.
constexpr std::size_t kTamanhoComm = 15;

// True when the process runs the executable named nome. The executable's link can be read only
// for one's own processes (or by root); for the others the short name that anyone can read is
// compared, so they are still found and an attempt to end them reports its failure.
bool ExecutaNome(const std::filesystem::path& pastaProc, const std::string& nome) {
  std::error_code erro;
  std::string alvo = std::filesystem::read_symlink(pastaProc / "exe", erro).string();
  if (!erro) {
    const std::string apagado = " (deleted)";
    if (alvo.size() > apagado.size() &&
        alvo.compare(alvo.size() - apagado.size(), apagado.size(), apagado) == 0) {
      alvo.resize(alvo.size() - apagado.size());
    }
    return std::filesystem::path(alvo).filename().string() == nome;
  }
  const std::optional<std::string> comm = LerArquivo(pastaProc / "comm");
  if (!comm) {
    return false;
  }
  std::string curto = *comm;
  if (!curto.empty() && curto.back() == '\n') {
    curto.pop_back();
  }
  return !curto.empty() && curto == nome.substr(0, kTamanhoComm);
}

} // namespace

std::string CaminhoExecutavel() {
  std::error_code erro;
  auto caminho = std::filesystem::read_symlink("/proc/self/exe", erro);
  return erro ? std::string() : caminho.string();
}

std::string NomeArquivoExecutavel() {
  return std::filesystem::path(CaminhoExecutavel()).filename().string();
}

std::string NomeProcesso(std::string_view executavel) {
  const std::size_t barra = executavel.find_last_of("\\/");
  std::string_view nome =
      barra == std::string_view::npos ? executavel : executavel.substr(barra + 1);
  constexpr std::string_view kExe = ".exe";
  if (nome.size() > kExe.size() && IguaisSemCaixa(nome.substr(nome.size() - kExe.size()), kExe)) {
    nome.remove_suffix(kExe.size());
  }
  return std::string(nome);
}

void DefinirGanchoTerminacao(GanchoTerminacao novo) {
  std::lock_guard lock(mutexGancho);
  gancho = std::move(novo);
}

void TerminarProcessosPorNome(const std::string& nome,
                              const std::function<void(const std::string&)>& aoFalhar,
                              int statusProprio) {
  GanchoTerminacao atual;
  {
    std::lock_guard lock(mutexGancho);
    atual = gancho;
  }
  if (atual) {
    atual(nome);
    return;
  }
  const pid_t proprio = getpid();
  bool incluiProprio = false;
  std::error_code erro;
  for (const auto& entrada : std::filesystem::directory_iterator("/proc", erro)) {
    const std::string pidTexto = entrada.path().filename().string();
    if (pidTexto.empty() || pidTexto.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    if (!ExecutaNome(entrada.path(), nome)) {
      continue;
    }
    const pid_t pid = static_cast<pid_t>(std::stol(pidTexto));
    if (pid == proprio) {
      incluiProprio = true;
      continue;
    }
    if (kill(pid, SIGKILL) != 0 && errno != ESRCH && aoFalhar) {
      aoFalhar(fmt::format("Erro ao finalizar o processo {}: {}", pid, std::strerror(errno)));
    }
  }
  if (erro && aoFalhar) {
    aoFalhar(erro.message());
  }
  if (incluiProprio) {
    _exit(statusProprio);
  }
}

} // namespace sondex
