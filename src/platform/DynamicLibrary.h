// TDynamicLibrary: a shared library loaded by path, its symbols looked up by name.
#pragma once

#include <filesystem>
#include <string>

namespace sondex {

class TDynamicLibrary {
public:
  // Loads the library with every symbol resolved now. Throws EOSError with the loader's reason
  // when the file is missing or is not a loadable library.
  explicit TDynamicLibrary(const std::filesystem::path& arquivo);
  TDynamicLibrary(TDynamicLibrary&& outra) noexcept;
  TDynamicLibrary& operator=(TDynamicLibrary&& outra) noexcept;
  TDynamicLibrary(const TDynamicLibrary&) = delete;
  TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;
  // Unloads the library unless NuncaDescarregar was called.
  ~TDynamicLibrary();

  // The address of the exported symbol, or nullptr when the library does not export it.
  void* Simbolo(const std::string& nome) const;

  // Keeps the library in the process until it ends (the code may still be called through
  // pointers taken from it).
  void NuncaDescarregar() noexcept { descarregar_ = false; }

private:
  void* alca_ = nullptr;
  bool descarregar_ = true;
};

} // namespace sondex
