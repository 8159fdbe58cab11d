// Several keys of an INI file written as one change: all of them or, on a failure, none.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sondex {

struct TValorIni {
  std::string Secao;
  std::string Chave;
  std::string Valor;
};

// Writes every value into a copy of the file beside it and puts the copy in its place in one
// step, so a failure (a folder that cannot be written, a full disk) leaves the file as it was. A
// missing file (and its folder) is created. Throws EInOutError with the reason.
void GravarValoresIni(const std::filesystem::path& arquivo, const std::vector<TValorIni>& valores);

} // namespace sondex
