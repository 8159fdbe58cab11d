// Whole-file reads, appends and crash-safe rewrites, raising input/output errors.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sondex {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> LerArquivo(const std::filesystem::path& arquivo);

// Appends data with one open-append-write-close; the write is a single call so lines of
// different writers never interleave. Throws EInOutError ("I/O error <code>").
void AcrescentarArquivo(const std::filesystem::path& arquivo, std::string_view dados);

// Replaces the file's content through a temporary file renamed over it, so a reader sees either
// the old or the new content, never a half-written file. Throws EInOutError.
void GravarArquivoAtomico(const std::filesystem::path& arquivo, std::string_view conteudo);

// Creates the folder and its missing parents. Throws EInOutError.
void CriarPastas(const std::filesystem::path& pasta);

} // namespace sondex
