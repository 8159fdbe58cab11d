// TTalvoraSondex: the station service: starts and stops the reading thread for the OS service
// manager.
#pragma once

#include "platform/ServiceControl.h"

#include <memory>
#include <string>
#include <vector>

namespace sondex {

class TServicoThread;

inline constexpr const char* kNomeServico = "TalvoraSondex";
inline constexpr const char* kNomeExibicaoServico = "TalvoraSondexWeb";
inline constexpr const char* kDescricaoServico = "Sondex Leitor de Veeder Root Talvora Automacao";

class TTalvoraSondex {
public:
  TTalvoraSondex();
  ~TTalvoraSondex();

  // Starts the reading thread one step below normal priority; Started tells whether it runs.
  void ServiceStart(bool& Started);
  // Stops the reading thread, waiting for a cycle in progress.
  void ServiceStop(bool& Stopped);
  // The service's own control loop: waits for the stop request of the service manager.
  void ServiceExecute();
  // Writes the service description; failures are ignored.
  void ServiceAfterInstall(ServiceControl& controle);

  int fThreadPri = 0;
  std::unique_ptr<TServicoThread> ServicoThread;

  bool StartServicoThread(int prioridade);
  bool StopServicoThread();
};

// The service application: handles "/INSTALL" and "/UNINSTALL" (with "SILENT"), otherwise runs the
// service until the service manager stops it. Returns the process exit status.
int ExecutarAplicacaoServico(const std::vector<std::string>& argumentos, ServiceControl& controle);

} // namespace sondex
