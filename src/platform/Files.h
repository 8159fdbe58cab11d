// Whole-file reads, appends and crash-safe rewrites, raising input/output errors.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sondex {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> LerArquivo(const std::filesystem::path& arquivo);
// The same, with the reason of a failure in erro (an errno value; ENOENT when the file is missing).
std::optional<std::string> LerArquivo(const std::filesystem::path& arquivo, int& erro);
// True when erro, as given by LerArquivo, means that the file does not exist.
bool ArquivoAusente(int erro);

// Raises EInOutError ("I/O error <code> (<reason>)") for an errno value.
[[noreturn]] void ErroEntradaSaida(int codigo);

// Appends data with one open-append-write-close; the write is a single call so lines of
// different writers never interleave. Throws EInOutError ("I/O error <code>").
void AcrescentarArquivo(const std::filesystem::path& arquivo, std::string_view dados);

// Replaces the file's content through a temporary file renamed over it, so a reader sees either
// the old or the new content, never a half-written file. The new file keeps the old one's
// permissions (and its owner when the process may change owners). Throws EInOutError.
void GravarArquivoAtomico(const std::filesystem::path& arquivo, std::string_view conteudo);
// The same for a writer that holds the file's TTravaArquivo: the temporary file has one fixed
// name ("<arquivo>.tmp"), so a rewrite cut short leaves nothing that a later one does not reuse.
void GravarArquivoAtomicoTravado(const std::filesystem::path& arquivo, std::string_view conteudo);

// An exclusive lock, shared with other processes, on the side file "<arquivo>.lock" while the
// object lives: it serialises read-modify-rewrite sequences of one file between processes. The
// side file is removed on release. Throws EInOutError when the lock cannot be taken.
class TTravaArquivo {
public:
  explicit TTravaArquivo(const std::filesystem::path& arquivo);
  TTravaArquivo(const TTravaArquivo&) = delete;
  TTravaArquivo& operator=(const TTravaArquivo&) = delete;
  ~TTravaArquivo();

private:
  std::filesystem::path trava_;
  int fd_ = -1;
};

// Creates the folder and its missing parents. Throws EInOutError.
void CriarPastas(const std::filesystem::path& pasta);

} // namespace sondex
