// Fixture for whole reading cycles run in this process: the back-office simulator, the console
// simulator on loopback or a pseudo-terminal, the data module and a reading thread.
#pragma once

#include "backoffice/udm_veeder.h"
#include "modulos/Veeder.h"
#include "platform/IniFile.h"
#include "reading/ServicoThread.h"
#include "support/BackOfficeSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace sondex::testing {

enum class EnlaceConsole { Tcp, Serial };

inline void PrintTo(EnlaceConsole e, std::ostream* os) {
  *os << (e == EnlaceConsole::Tcp ? "Tcp" : "Serial");
}

// Name of a link parameter in test names.
inline std::string NomeEnlace(const ::testing::TestParamInfo<EnlaceConsole>& info) {
  return info.param == EnlaceConsole::Tcp ? "Tcp" : "Serial";
}

class CicloVeederTest : public BackOfficeTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the console simulator with that configuration on the link.
  void IniciarConsole(const std::string& configuracao, EnlaceConsole enlace);
  // Writes the gauge configuration file: the reader, a short "TEMPO", the business unit and the
  // keys that reach the console on its link. More keys are set afterwards through Ini().
  void Configurar();
  TIniFile Ini() const;
  // The back office's tank list.
  void DefinirTanques(const std::vector<nlohmann::ordered_json>& tanques);

  // Builds the data module (dm_veeder) and the reading thread; the thread's constructor fetches
  // the station codes from the back office.
  TServicoThread& Thread();

  // The diagnostic log's lines so far, without their timestamps.
  std::vector<std::string> LinhasDiagnostico() const;
  // The bodies the back office received for that path, in order.
  std::vector<std::string> Corpos(const std::string& caminho) const;
  // The console's reply to a command, as the simulator sends it.
  std::string RespostaConsole(const std::string& comando) const;

  EnlaceConsole enlace_ = EnlaceConsole::Tcp;
  gauge_sim::veeder::ConfiguracaoConsole configuracaoConsole_;
  std::unique_ptr<gauge_sim::veeder::SimuladorVeeder> console_;
  int portaConsole_ = 0;
  std::string dispositivoConsole_;
  std::unique_ptr<Tdm_veeder> dm_;
  std::unique_ptr<TServicoThread> thread_;
};

// Where the lines of esperadas occur one after the other in linhas; npos when they do not.
std::size_t PosicaoSequencia(const std::vector<std::string>& linhas,
                             const std::vector<std::string>& esperadas);
// All lines joined for failure messages (control characters shown as \xNN).
std::string Mostrar(const std::vector<std::string>& linhas);

// The date and time the fixture's fake clock shows while a short cycle runs.
inline constexpr const char* kDataHoraCiclo = "07/03/2025 09:05:03";

} // namespace sondex::testing
