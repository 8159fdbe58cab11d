// TTalvoraSondex: the station service: starts and stops the reading thread for the OS service
// manager.
#include "service/Principal.h"

#include "gauges/Familias.h"
#include "platform/Exception.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Parada.h"
#include "platform/Processes.h"
#include "platform/ServiceHost.h"
#include "reading/ServicoThread.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <thread>

namespace sondex {
namespace {

// A command-line switch given with "/" or "-", compared without case.
bool TemOpcao(const std::vector<std::string>& argumentos, std::string_view opcao) {
  for (const std::string& a : argumentos) {
    if (a.size() != opcao.size() + 1 || (a[0] != '/' && a[0] != '-')) {
      continue;
    }
    bool igual = true;
    for (std::size_t i = 0; i < opcao.size(); ++i) {
      igual = igual && std::toupper(static_cast<unsigned char>(a[i + 1])) == opcao[i];
    }
    if (igual) {
      return true;
    }
  }
  return false;
}

} // namespace

TTalvoraSondex::TTalvoraSondex() = default;

TTalvoraSondex::~TTalvoraSondex() {
  StopServicoThread();
}

void TTalvoraSondex::ServiceStart(bool& Started) {
  Started = false;
  fThreadPri = 2;
  if (StartServicoThread(fThreadPri)) {
    Started = true;
  } else {
    Started = false;
    StopServicoThread();
  }
}

void TTalvoraSondex::ServiceStop(bool& Stopped) {
  Stopped = StopServicoThread();
}

void TTalvoraSondex::ServiceExecute() {
  AguardarPedidoParada();
}

void TTalvoraSondex::ServiceAfterInstall(ServiceControl& controle) {
  try {
    controle.DefinirDescricao(kNomeServico, kDescricaoServico);
  } catch (const std::exception&) {
    // The description is a courtesy; the service works without it.
  }
}

bool TTalvoraSondex::StartServicoThread(int prioridade) {
  if (ServicoThread) {
    return false;
  }
  try {
    ServicoThread = std::make_unique<TServicoThread>(true, TabelaFamilias());
    ServicoThread->DefinirPrioridade(prioridade);
    ServicoThread->Start();
    return !ServicoThread->Suspended();
  } catch (const Exception& e) {
    // The service manager only learns that the start failed: say why where a technician looks.
    const std::string motivo = NomeClasse(e) + " Erro: " + e.what();
    std::fprintf(stderr, "%s\n", motivo.c_str());
    GravarLogSistema(motivo);
    return false;
  }
}

bool TTalvoraSondex::StopServicoThread() {
  if (!ServicoThread) {
    return true;
  }
  try {
    // Pauses end now; a cycle under way finishes, or gives up on a silent peer soon after.
    PedirParada();
    ServicoThread->Terminate();
    if (ServicoThread->Suspended()) {
      ServicoThread->Start();
    }
    ServicoThread->WaitFor();
    ServicoThread.reset();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

int ExecutarAplicacaoServico(const std::vector<std::string>& argumentos, ServiceControl& controle) {
  const bool silencioso = TemOpcao(argumentos, "SILENT");
  if (TemOpcao(argumentos, "INSTALL")) {
    TTalvoraSondex servico;
    try {
      controle.Instalar(DefinicaoServico{kNomeServico, kNomeExibicaoServico, kDescricaoServico,
                                         CaminhoExecutavel(), 500});
      servico.ServiceAfterInstall(controle);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "Service failed on install with error: %s\n", e.what());
      return 1;
    }
    if (!silencioso) {
      std::puts("Service installed successfully");
    }
    return 0;
  }
  if (TemOpcao(argumentos, "UNINSTALL")) {
    try {
      controle.Desinstalar(kNomeServico);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "Service failed on uninstall with error: %s\n", e.what());
      return 1;
    }
    if (!silencioso) {
      std::puts("Service uninstalled successfully");
    }
    return 0;
  }

  // Running under the service manager: the main thread runs the cycles handed to it, a control
  // thread starts the service, waits for the stop request and stops it.
  PrepararSinaisServico();
  TTalvoraSondex servico;
  std::atomic<int> status{0};
  std::thread controleServico([&] {
    bool iniciado = false;
    servico.ServiceStart(iniciado);
    if (iniciado) {
      NotificarGerenciador("READY=1");
      servico.ServiceExecute();
      NotificarGerenciador("STOPPING=1");
      bool parado = false;
      servico.ServiceStop(parado);
      status = parado ? 0 : 1;
    } else {
      status = 1;
    }
    TMainThread::Instancia().Terminar();
  });
  TMainThread::Instancia().ExecutarLaco();
  controleServico.join();
  return status;
}

} // namespace sondex
