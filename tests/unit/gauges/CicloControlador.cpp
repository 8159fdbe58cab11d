// Fixture for whole reading cycles of the families that keep a connection open.
#include "unit/gauges/CicloControlador.h"

#include "database/Aplicacao.h"
#include "gauges/Familias.h"
#include "platform/Paths.h"
#include "support/LogTeste.h"

#include <algorithm>

namespace sondex::testing {

// sim_ is started here so that DefinirTanques and Corpos can use it in any test body. The
// command-line arguments are set to an empty list before any reading thread is built.
void CicloControladorTest::SetUp() {
  BackOfficeTest::SetUp();
  IniciarSimulador();
  DefinirArgumentosLinhaComando({});
}

void CicloControladorTest::TearDown() {
  // The order matters. The thread goes first, then the global dm_veeder is cleared, and only then
  // is the module it pointed at freed, so the global never points at a freed module.
  thread_.reset();
  dm_veeder = nullptr;
  dm_.reset();
  BackOfficeTest::TearDown();
}

void CicloControladorTest::Configurar(const std::string& protocolo) {
  TIniFile ini = Ini();
  ini.WriteString("CONFIGURACAO", "PROTOCOLO", protocolo);
  ini.WriteString("CONFIGURACAO", "log", "YES");
  ini.WriteInteger("CONFIGURACAO", "UNIDADE_NEGOCIO", 42);
}

TIniFile CicloControladorTest::Ini() const {
  // Each call opens a new TIniFile over the station's configuration file. Writes from separate
  // calls all land in the same file.
  return TIniFile(ArquivoConfiguracaoVeeder());
}

void CicloControladorTest::DefinirTanques(const std::vector<nlohmann::ordered_json>& tanques) {
  auto lista = nlohmann::ordered_json::array();
  for (const auto& t : tanques) {
    lista.push_back(t);
  }
  sim_->DefinirTanques(lista);
}

TServicoThread& CicloControladorTest::Thread() {
  // The thread is built lazily. The module is created and published through the global dm_veeder
  // before TServicoThread is constructed. After LiberarThread, the next call replaces both the
  // module and the thread.
  if (!thread_) {
    dm_ = CriarModulo();
    dm_veeder = dm_.get();
    thread_ = std::make_unique<TServicoThread>(true, TabelaFamilias());
  }
  return *thread_;
}

std::vector<std::string> CicloControladorTest::Linhas() const {
  return MensagensDiagnostico();
}

std::vector<std::string> CicloControladorTest::Corpos(const std::string& caminho) const {
  std::vector<std::string> corpos;
  for (const auto& r : sim_->RequisicoesPara(caminho)) {
    corpos.push_back(r.Corpo);
  }
  return corpos;
}

::testing::AssertionResult EmSequencia(const std::vector<std::string>& linhas,
                                       const std::vector<std::string>& esperadas) {
  // std::search needs the expected lines as one contiguous run. For example, {"a","b"} matches in
  // {"x","a","b"} but not in {"a","x","b"}.
  if (std::search(linhas.begin(), linhas.end(), esperadas.begin(), esperadas.end()) !=
      linhas.end()) {
    return ::testing::AssertionSuccess();
  }
  // On failure the whole log is appended, one indented line per message, so the report shows what
  // was actually logged.
  std::string todas;
  for (const auto& l : linhas) {
    todas += "\n  " + l;
  }
  return ::testing::AssertionFailure() << "lines not found in sequence; the log:" << todas;
}

} // namespace sondex::testing
