// Several keys of an INI file written as one change.
#include "config/janelas/GravacaoIni.h"

#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

#include <system_error>

namespace sondex {
namespace {

// Removes the copy when the change did not go through.
class TCopiaTemporaria {
public:
  explicit TCopiaTemporaria(std::filesystem::path caminho) : caminho_(std::move(caminho)) {}
  TCopiaTemporaria(const TCopiaTemporaria&) = delete;
  TCopiaTemporaria& operator=(const TCopiaTemporaria&) = delete;
  // Runs on every way out of GravarValoresIni, including after a successful rename, when nothing
  // is left at the copy's path to remove. The error_code overloads keep a failed removal from
  // throwing out of the destructor. A file named after the copy plus ".lock" is removed as well.
  ~TCopiaTemporaria() {
    std::error_code erro;
    std::filesystem::remove(caminho_, erro);
    std::filesystem::remove(caminho_.string() + ".lock", erro);
  }
  const std::filesystem::path& Caminho() const { return caminho_; }

private:
  std::filesystem::path caminho_;
};

} // namespace

void GravarValoresIni(const std::filesystem::path& arquivo, const std::vector<TValorIni>& valores) {
  std::error_code erro;
  if (arquivo.has_parent_path()) {
    CriarPastas(arquivo.parent_path());
  }
  // For "cfg.ini" the copy is "cfg.ini.gravando", in the same folder, so the rename stays on one
  // file system. A copy left by an earlier run is overwritten by copy_file.
  TCopiaTemporaria copia(arquivo.string() + ".gravando");
  // When the file does not exist, TIniFile starts from an empty copy, and the rename creates the
  // file.
  if (std::filesystem::exists(arquivo, erro)) {
    std::filesystem::copy_file(arquivo, copia.Caminho(),
                               std::filesystem::copy_options::overwrite_existing, erro);
    if (erro) {
      throw EInOutError(arquivo.string() + ": " + erro.message());
    }
  }
  TIniFile ini(copia.Caminho());
  for (const TValorIni& v : valores) {
    ini.WriteString(v.Secao, v.Chave, v.Valor);
  }
  // The file changes only here, in one rename. Any throw before this leaves it untouched, and the
  // destructor discards the copy.
  std::filesystem::rename(copia.Caminho(), arquivo, erro);
  if (erro) {
    throw EInOutError(arquivo.string() + ": " + erro.message());
  }
}

} // namespace sondex
