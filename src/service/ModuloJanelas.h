// The window module: the Qt windows of the configuration mode live in a library of their own,
// loaded only by that mode, so the service and the foreground run never load Qt.
#pragma once

#include "platform/DynamicLibrary.h"
#include "platform/ServiceControl.h"

#include <filesystem>
#include <memory>

namespace sondex {

// What the window module offers the program. Created by the module's entry point, which also
// creates the application object and installs the message boxes, the database connection dialog
// and the main thread's hand-over on the windows' event loop; the destructor undoes all of it.
// Every call runs on the main thread.
class TJanelas {
public:
  virtual ~TJanelas() = default;
  // The warnings window and the database connection dialog every run creates at start.
  virtual void CriarJanelasProcesso() = 0;
  // True once the connection dialog has saved new database settings (the program then ends so
  // that it starts again with them).
  virtual bool ConexaoGravada() const = 0;
  // Creates the configuration window, shows it and returns once it is closed; the exit status.
  virtual int ExecutarConfigurador(ServiceControl& controle) = 0;
  // Closes every window as the user would (a stop request from outside the program).
  virtual void Encerrar() = 0;
};

// The module's file, beside the executable, and its entry point (extern "C").
inline constexpr const char* kArquivoModuloJanelas = "SondexWebJanelas.so";
inline constexpr const char* kEntradaModuloJanelas = "SondexWebCriarJanelas";
using TCriarJanelas = TJanelas* (*)();

// The loaded module and the windows it created. The library stays loaded until the process
// ends (Qt keeps exit handlers in it).
class TModuloJanelas {
public:
  // Loads the module from the executable's folder. Throws EOSError with the loader's reason.
  TModuloJanelas();
  explicit TModuloJanelas(const std::filesystem::path& arquivo);
  TJanelas& Janelas() { return *janelas_; }

private:
  TDynamicLibrary biblioteca_;
  std::unique_ptr<TJanelas> janelas_;
};

} // namespace sondex
