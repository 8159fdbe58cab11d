// TDynamicLibrary: dlopen and dlsym behind RAII.
#include "platform/DynamicLibrary.h"

#include "platform/Exception.h"

#include <utility>

#include <dlfcn.h>

namespace sondex {

TDynamicLibrary::TDynamicLibrary(const std::filesystem::path& arquivo) {
  // RTLD_NOW makes an unresolved symbol fail the load here rather than at its first call;
  // RTLD_LOCAL keeps this library's symbols out of the lookups of libraries loaded later.
  alca_ = ::dlopen(arquivo.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (alca_ == nullptr) {
    const char* motivo = ::dlerror();
    // dlerror can return null, so the fallback message names the path instead.
    throw EOSError(motivo != nullptr ? motivo : "cannot load " + arquivo.string());
  }
}

TDynamicLibrary::TDynamicLibrary(TDynamicLibrary&& outra) noexcept
    : alca_(std::exchange(outra.alca_, nullptr)), descarregar_(outra.descarregar_) {}

TDynamicLibrary& TDynamicLibrary::operator=(TDynamicLibrary&& outra) noexcept {
  if (this != &outra) {
    if (alca_ != nullptr && descarregar_) {
      ::dlclose(alca_);
    }
    alca_ = std::exchange(outra.alca_, nullptr);
    descarregar_ = outra.descarregar_;
  }
  return *this;
}

TDynamicLibrary::~TDynamicLibrary() {
  if (alca_ != nullptr && descarregar_) {
    ::dlclose(alca_);
  }
}

void* TDynamicLibrary::Simbolo(const std::string& nome) const {
  return alca_ == nullptr ? nullptr : ::dlsym(alca_, nome.c_str());
}

} // namespace sondex
