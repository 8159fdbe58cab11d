// Whole-file reads, appends and crash-safe rewrites, raising input/output errors.
#include "platform/Files.h"

#include "platform/Exception.h"

#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sondex {

void ErroEntradaSaida(int codigo) {
  throw EInOutError(fmt::format("I/O error {} ({})", codigo, std::strerror(codigo)));
}

namespace {

// Closes a descriptor on scope exit.
class Descritor {
public:
  explicit Descritor(int fd) : fd_(fd) {}
  Descritor(const Descritor&) = delete;
  Descritor& operator=(const Descritor&) = delete;
  ~Descritor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  int Get() const { return fd_; }
  // Closes now and reports the result.
  int Fechar() {
    const int r = ::close(fd_);
    fd_ = -1;
    return r;
  }

private:
  int fd_;
};

void EscreverTudo(int fd, std::string_view dados) {
  while (!dados.empty()) {
    const ssize_t n = ::write(fd, dados.data(), dados.size());
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      ErroEntradaSaida(errno);
    }
    dados.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Gives the new file the permissions (and, for a process that may, the owner) of the file it
// replaces, before any content is written to it. Nothing to copy when there is no old file.
void CopiarDonoEPermissoes(const std::filesystem::path& original, int fd) {
  struct stat atual {};
  if (::stat(original.c_str(), &atual) != 0) {
    if (errno == ENOENT) {
      return;
    }
    ErroEntradaSaida(errno);
  }
  if (::geteuid() == 0 && ::fchown(fd, atual.st_uid, atual.st_gid) != 0) {
    ErroEntradaSaida(errno);
  }
  if (::fchmod(fd, atual.st_mode & 07777) != 0) {
    ErroEntradaSaida(errno);
  }
}

} // namespace

std::optional<std::string> LerArquivo(const std::filesystem::path& arquivo) {
  int erro = 0;
  return LerArquivo(arquivo, erro);
}

bool ArquivoAusente(int erro) {
  return erro == ENOENT;
}

std::optional<std::string> LerArquivo(const std::filesystem::path& arquivo, int& erro) {
  erro = 0;
  Descritor fd(::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    erro = errno;
    return std::nullopt;
  }
  std::string conteudo;
  char bloco[8192];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), bloco, sizeof bloco);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      erro = errno;
      return std::nullopt;
    }
    if (n == 0) {
      break;
    }
    conteudo.append(bloco, static_cast<std::size_t>(n));
  }
  return conteudo;
}

void AcrescentarArquivo(const std::filesystem::path& arquivo, std::string_view dados) {
  Descritor fd(::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
  if (fd.Get() < 0) {
    ErroEntradaSaida(errno);
  }
  EscreverTudo(fd.Get(), dados);
  if (fd.Fechar() != 0) {
    ErroEntradaSaida(errno);
  }
}

namespace {

void GravarPorTemporario(const std::filesystem::path& arquivo, std::string_view conteudo,
                         const std::filesystem::path& temporario) {
  {
    Descritor fd(::open(temporario.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) {
      ErroEntradaSaida(errno);
    }
    try {
      CopiarDonoEPermissoes(arquivo, fd.Get());
      EscreverTudo(fd.Get(), conteudo);
      if (::fsync(fd.Get()) != 0) {
        ErroEntradaSaida(errno);
      }
    } catch (...) {
      ::unlink(temporario.c_str());
      throw;
    }
    if (fd.Fechar() != 0) {
      const int codigo = errno;
      ::unlink(temporario.c_str());
      ErroEntradaSaida(codigo);
    }
  }
  if (::rename(temporario.c_str(), arquivo.c_str()) != 0) {
    const int codigo = errno;
    ::unlink(temporario.c_str());
    ErroEntradaSaida(codigo);
  }
}

} // namespace

void GravarArquivoAtomico(const std::filesystem::path& arquivo, std::string_view conteudo) {
  std::filesystem::path temporario = arquivo;
  static std::atomic<unsigned> contador{0};
  temporario += fmt::format(".tmp{}.{}", ::getpid(), contador++);
  GravarPorTemporario(arquivo, conteudo, temporario);
}

void GravarArquivoAtomicoTravado(const std::filesystem::path& arquivo, std::string_view conteudo) {
  std::filesystem::path temporario = arquivo;
  temporario += ".tmp";
  GravarPorTemporario(arquivo, conteudo, temporario);
}

TTravaArquivo::TTravaArquivo(const std::filesystem::path& arquivo) : trava_(arquivo) {
  trava_ += ".lock";
  for (;;) {
    // Read-only is enough for the lock, so a side file left by another user still serves.
    fd_ = ::open(trava_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
      ErroEntradaSaida(errno);
    }
    int r = 0;
    do {
      r = ::flock(fd_, LOCK_EX);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
      const int codigo = errno;
      ::close(fd_);
      ErroEntradaSaida(codigo);
    }
    // The holder before us removes the side file on release: the lock counts only when taken on
    // the file that is still in place.
    struct stat travado {};
    struct stat noLugar {};
    if (::fstat(fd_, &travado) == 0 && ::stat(trava_.c_str(), &noLugar) == 0 &&
        travado.st_dev == noLugar.st_dev && travado.st_ino == noLugar.st_ino) {
      return;
    }
    ::close(fd_);
  }
}

TTravaArquivo::~TTravaArquivo() {
  ::unlink(trava_.c_str());
  ::close(fd_);
}

void CriarPastas(const std::filesystem::path& pasta) {
  std::error_code erro;
  std::filesystem::create_directories(pasta, erro);
  if (erro) {
    ErroEntradaSaida(erro.value());
  }
}

} // namespace sondex
