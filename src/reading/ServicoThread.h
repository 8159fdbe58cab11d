// TServicoThread: the reading thread: configuration file, schedule loop, and the readers it
// dispatches to.
#pragma once

#include "platform/DateTime.h"
#include "platform/IniFile.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace sondex {

class TServicoThread {
public:
  // Switches the diagnostic log on, opens the configuration file (a missing file is logged and
  // ends the process), sets the log switch from it and obtains the back-office token codes
  // (montaToken; its error propagates). With criarSuspenso false the body starts at once.
  explicit TServicoThread(bool criarSuspenso);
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

  // Readers: one per gauge family (see TabelaLeitores.cpp).
  double LeituraTanquesVeederRoot(const std::string& referencia);

  std::unique_ptr<TIniFile> iniFile;
  TDateTime ultima_atualizacao;
  std::vector<std::uint8_t> Send_Buf;
  std::vector<std::uint8_t> Rec_Buf;
  bool ativaSleep = false;

private:
  // The delivery pass of the Veeder-Root reader over the exchange it was given.
  void
  LerEntradasVeederRoot(const std::string& filtro,
                        const std::function<std::string(const std::string&, std::size_t)>& trocar);
  void Corpo();
  void LacoLeitura();

  std::thread thread_;
  std::atomic<bool> terminated_{false};
  bool suspended_ = true;
  int prioridade_ = -1;
  std::exception_ptr erroFinal_;
};

// A reader of the dispatch table: the family named by "PROTOCOLO" and the method that reads it.
struct LeitorProtocolo {
  const char* protocolo;
  void (*ler)(TServicoThread& thread);
};

// The reader for a "PROTOCOLO" value from the dispatch table (TabelaLeitores.cpp): the first exact,
// case-sensitive match in the table's order, or nullptr ("Protocolo não configurado").
const LeitorProtocolo* LeitorDoProtocolo(const std::string& protocolo);

} // namespace sondex
