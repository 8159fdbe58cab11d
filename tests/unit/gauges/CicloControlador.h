// Fixture for whole reading cycles of the families that keep a connection open (a controller's
// server, a database): the back-office simulator, the data module and a reading thread whose
// one-time connection the test runs.
#pragma once

#include "backoffice/udm_veeder.h"
#include "platform/IniFile.h"
#include "reading/ServicoThread.h"
#include "support/BackOfficeSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace sondex::testing {

class CicloControladorTest : public BackOfficeTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the gauge configuration file for the family: its "PROTOCOLO", the log on and the
  // business unit. More keys are set afterwards through Ini().
  void Configurar(const std::string& protocolo);
  TIniFile Ini() const;
  void DefinirTanques(const std::vector<nlohmann::ordered_json>& tanques);

  // Builds the data module (dm_veeder) and the reading thread on first use.
  TServicoThread& Thread();
  // Ends the reading thread: what it kept open is released.
  void LiberarThread() { thread_.reset(); }

  // The diagnostic log's messages so far.
  std::vector<std::string> Linhas() const;
  // The bodies the back office received for that path, in order.
  std::vector<std::string> Corpos(const std::string& caminho) const;

private:
  std::unique_ptr<Tdm_veeder> dm_;
  std::unique_ptr<TServicoThread> thread_;
};

// Whether the wanted lines occur one right after the other in the list.
::testing::AssertionResult EmSequencia(const std::vector<std::string>& linhas,
                                       const std::vector<std::string>& esperadas);

} // namespace sondex::testing
