// The root of the station's system drive.
#include "platform/UnidadeRaiz.h"

#include <cstdlib>

namespace sondex {

std::filesystem::path RaizUnidade() {
  const char* raiz = std::getenv("TALVORA_DRIVE_ROOT");
  return raiz != nullptr && *raiz != '\0' ? std::filesystem::path(raiz)
                                          : std::filesystem::path("/");
}

} // namespace sondex
