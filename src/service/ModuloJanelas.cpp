// The window module: loaded by the configuration mode only.
#include "service/ModuloJanelas.h"

#include "platform/Exception.h"
#include "platform/Processes.h"

namespace sondex {

// Delegates with the module's file name joined to the executable's folder.
TModuloJanelas::TModuloJanelas()
    : TModuloJanelas(std::filesystem::path(CaminhoExecutavel()).parent_path() /
                     kArquivoModuloJanelas) {}

TModuloJanelas::TModuloJanelas(const std::filesystem::path& arquivo) : biblioteca_(arquivo) {
  biblioteca_.NuncaDescarregar();
  // Looks up the entry point by name. A missing symbol gives null, which is reported with both the
  // file and the symbol.
  auto criar = reinterpret_cast<TCriarJanelas>(biblioteca_.Simbolo(kEntradaModuloJanelas));
  if (criar == nullptr) {
    throw EOSError(arquivo.string() + ": " + kEntradaModuloJanelas + " não encontrado");
  }
  // janelas_ is declared after biblioteca_, so it is destroyed first, while the module's code is
  // still loaded.
  janelas_.reset(criar());
}

} // namespace sondex
