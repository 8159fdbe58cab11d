// Whole-file reads, appends and crash-safe rewrites, raising input/output errors.
#include "platform/Files.h"

#include "platform/Exception.h"

#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace sondex {
namespace {

[[noreturn]] void ErroES(int codigo) {
  throw EInOutError(fmt::format("I/O error {} ({})", codigo, std::strerror(codigo)));
}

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
      ErroES(errno);
    }
    dados.remove_prefix(static_cast<std::size_t>(n));
  }
}

} // namespace

std::optional<std::string> LerArquivo(const std::filesystem::path& arquivo) {
  Descritor fd(::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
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
    ErroES(errno);
  }
  EscreverTudo(fd.Get(), dados);
  if (fd.Fechar() != 0) {
    ErroES(errno);
  }
}

void GravarArquivoAtomico(const std::filesystem::path& arquivo, std::string_view conteudo) {
  std::filesystem::path temporario = arquivo;
  static std::atomic<unsigned> contador{0};
  temporario += fmt::format(".tmp{}.{}", ::getpid(), contador++);
  {
    Descritor fd(::open(temporario.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) {
      ErroES(errno);
    }
    try {
      EscreverTudo(fd.Get(), conteudo);
      if (::fsync(fd.Get()) != 0) {
        ErroES(errno);
      }
    } catch (...) {
      ::unlink(temporario.c_str());
      throw;
    }
    if (fd.Fechar() != 0) {
      const int codigo = errno;
      ::unlink(temporario.c_str());
      ErroES(codigo);
    }
  }
  if (::rename(temporario.c_str(), arquivo.c_str()) != 0) {
    const int codigo = errno;
    ::unlink(temporario.c_str());
    ErroES(codigo);
  }
}

void CriarPastas(const std::filesystem::path& pasta) {
  std::error_code erro;
  std::filesystem::create_directories(pasta, erro);
  if (erro) {
    ErroES(erro.value());
  }
}

} // namespace sondex
