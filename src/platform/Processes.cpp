// Ending processes by executable name, with a seam through which tests observe a restart instead.
#include "platform/Processes.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

namespace sondex {
namespace {

std::mutex mutexGancho;
GanchoTerminacao gancho;

std::string NomeDoProcesso(const std::filesystem::path& pastaProc) {
  std::error_code erro;
  std::string alvo = std::filesystem::read_symlink(pastaProc / "exe", erro).string();
  if (erro) {
    return {};
  }
  const std::string apagado = " (deleted)";
  if (alvo.size() > apagado.size() &&
      alvo.compare(alvo.size() - apagado.size(), apagado.size(), apagado) == 0) {
    alvo.resize(alvo.size() - apagado.size());
  }
  return std::filesystem::path(alvo).filename().string();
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

void DefinirGanchoTerminacao(GanchoTerminacao novo) {
  std::lock_guard lock(mutexGancho);
  gancho = std::move(novo);
}

void TerminarProcessosPorNome(const std::string& nome,
                              const std::function<void(const std::string&)>& aoFalhar) {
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
    if (NomeDoProcesso(entrada.path()) != nome) {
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
    _exit(0);
  }
}

} // namespace sondex
