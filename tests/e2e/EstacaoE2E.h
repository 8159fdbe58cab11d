// Fixture of the whole-process tests: a station root, a fresh database, the back office and the
// console simulators, and the real SondexWeb program run as a child process.
#pragma once

#include "BackOfficeSimulator.h"
#include "database/ConexaoBanco.h"
#include "modulos/Veeder.h"
#include "platform/IniFile.h"
#include "support/ChildProcess.h"
#include "support/PostgresServidor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sondex::testing {

// How a finished run of the program ended.
struct ExecucaoPrograma {
  std::optional<int> Status; // empty when it did not end in time (it was killed)
  std::string Saida;         // standard output and error (only output when Erros is filled)
  std::string Erros;         // standard error, for runs that keep it apart
  int Pid = -1;
};

class EstacaoE2E : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  const std::filesystem::path& Raiz() const { return raiz_; }
  const std::string& NomeBanco() const { return nomeBanco_; }
  BackOfficeSimulator& BackOffice() { return *backOffice_; }

  // Starts the console simulator on a loopback TCP port; returns the port.
  int IniciarConsoleTcp(const std::string& configuracao);
  // Starts the console simulator on a pseudo-terminal; returns the device path.
  std::string IniciarConsolePty(const std::string& configuracao);
  gauge_sim::veeder::SimuladorVeeder& Console() { return *console_; }

  // Writes Conf/veeder.ini with the given text.
  void EscreverVeeder(const std::string& texto);
  // A gauge configuration for a console reached over TCP on that port.
  void EscreverVeederTcp(int porta);
  std::filesystem::path ArquivoVeeder() const;
  TIniFile Veeder() const { return TIniFile(ArquivoVeeder()); }
  // Points Conf/PDVService.ini at a port where no server listens.
  void DerrubarBanco();

  // The real program: runs it with the arguments and waits up to esperaMs for it to end.
  ExecucaoPrograma Executar(const std::vector<std::string>& argumentos, int esperaMs,
                            const std::map<std::string, std::string>& ambiente = {});
  // The same with standard error kept apart from standard output.
  ExecucaoPrograma ExecutarSeparando(const std::vector<std::string>& argumentos, int esperaMs);
  // Starts it and leaves it running.
  std::unique_ptr<ChildProcess> Iniciar(const std::vector<std::string>& argumentos,
                                        const std::map<std::string, std::string>& ambiente = {});
  static std::filesystem::path Programa();

  // The messages (timestamp removed) of every diagnostic log file, oldest first.
  std::vector<std::string> MensagensDiagnostico() const;
  // The text of every system log file of the program, oldest first.
  std::string TextoLogSistema() const;

  // A query on the test database: all rows, null as "".
  std::vector<std::vector<std::string>> Linhas(const std::string& sql);
  std::string Valor(const std::string& sql);

  // Bodies of the requests the back office received for that path ("/TANQUE_MEDIDA/ATUALIZAR").
  std::vector<std::string> Corpos(const std::string& caminho) const;

private:
  std::filesystem::path raiz_;
  std::optional<ServidorPostgres> servidor_;
  std::string nomeBanco_;
  std::unique_ptr<BackOfficeSimulator> backOffice_;
  std::unique_ptr<gauge_sim::veeder::SimuladorVeeder> console_;
  int saidas_ = 0;
};

// The console of most tests: two tanks, two deliveries reported for tank 01.
inline constexpr const char* kConsolePadrao = "clock 2503070905\n"
                                              "tank 01 volume=8502 capacity=15000\n"
                                              "tank 02 volume=12033.6 capacity=30000\n"
                                              "delivery 01 start=2503060800 end=2503060830 "
                                              "from=1000 to=5000\n"
                                              "delivery 01 start=2503070600 end=2503070645 "
                                              "from=4400 to=8502\n";

// Whether the wanted messages occur in the list in this order (others may lie between).
::testing::AssertionResult EmOrdem(const std::vector<std::string>& mensagens,
                                   const std::vector<std::string>& esperadas);

} // namespace sondex::testing
