// TServicoThread: the reading thread: configuration file, schedule loop, and the readers it
// dispatches to.
#pragma once

#include "platform/DateTime.h"
#include "platform/IniFile.h"
#include "reading/ContextoLeitura.h"

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <thread>

namespace sondex {

class TServicoThread {
public:
  // Switches the diagnostic log on, opens the configuration file (a missing file is logged and
  // ends the process), sets the log switch from it and obtains the back-office token codes
  // (montaToken; its error propagates). With criarSuspenso false the body starts at once. The
  // cycles read the family that "PROTOCOLO" names in the dispatch table.
  TServicoThread(bool criarSuspenso, TTabelaFamilias familias);
  TServicoThread(const TServicoThread&) = delete;
  TServicoThread& operator=(const TServicoThread&) = delete;
  // Waits for a running body to end.
  ~TServicoThread();

  // The thread body: service start, schedule loop, service end.
  void Execute();
  // One reading cycle; runs on the process main thread.
  void Executa();
  // One-time connection of the families that keep one open between cycles.
  void ConectarNoMedidor();

  // Thread control: Start resumes a suspended thread (once); Terminate asks the loop to end
  // between passes; WaitFor waits for the body to return.
  void Start();
  void Terminate();
  bool Terminated() const { return terminated_.load(); }
  bool Suspended() const { return suspended_; }
  void WaitFor();
  // Priority index applied when the body starts: 0 idle ... 3 normal ... 5 highest.
  void DefinirPrioridade(int indice) { prioridade_ = indice; }
  // The error that ended the body, if any (only a restart seen by tests gets here).
  std::exception_ptr ErroFinal() const { return erroFinal_; }

  std::unique_ptr<TIniFile> iniFile;
  TDateTime ultima_atualizacao;
  bool ativaSleep = false;
  // The gauge links of the cycles, closed at the end of each.
  TEnlacesMedidor enlaces;

private:
  // What a reader gets; the data module is the process-wide one.
  TContextoLeitura Contexto();
  void Corpo();
  void LacoLeitura();

  std::thread thread_;
  std::atomic<bool> terminated_{false};
  bool suspended_ = true;
  int prioridade_ = -1;
  std::exception_ptr erroFinal_;
  TTabelaFamilias familias_;
  // What the family's one-time connection keeps open, freed with the thread.
  std::unique_ptr<TConexaoMedidor> conexao_;
};

} // namespace sondex
