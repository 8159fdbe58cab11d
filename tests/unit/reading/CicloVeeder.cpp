// Fixture for whole reading cycles run in this process: the back-office simulator, the console
// simulator on loopback or a pseudo-terminal, the data module and a reading thread.
#include "unit/reading/CicloVeeder.h"

#include "database/Aplicacao.h"
#include "gauges/Familias.h"
#include "platform/Paths.h"
#include "support/LogTeste.h"

#include <fmt/format.h>

#include <algorithm>

namespace sondex::testing {

// The back-office base comes up first, then its simulator; the command-line arguments are cleared
// so no earlier test's arguments reach the cycle.
void CicloVeederTest::SetUp() {
  BackOfficeTest::SetUp();
  IniciarSimulador();
  DefinirArgumentosLinhaComando({});
}

// The reading thread goes first, while the data module it was built with still exists.
void CicloVeederTest::TearDown() {
  thread_.reset();
  // The global dm_veeder is cleared before dm_ is destroyed, so it never points at a freed module.
  dm_veeder = nullptr;
  dm_.reset();
  if (console_) {
    // The console simulator is stopped only when a test started one.
    console_->Parar();
  }
  // Arguments are cleared again before the base teardown, so no later test inherits them.
  DefinirArgumentosLinhaComando({});
  BackOfficeTest::TearDown();
}

// The parsed configuration is kept, and RespostaConsole answers from it just as the running
// simulator does.
void CicloVeederTest::IniciarConsole(const std::string& configuracao, EnlaceConsole enlace) {
  enlace_ = enlace;
  configuracaoConsole_ = gauge_sim::veeder::LerConfiguracao(configuracao);
  console_ = std::make_unique<gauge_sim::veeder::SimuladorVeeder>(configuracaoConsole_);
  if (enlace == EnlaceConsole::Tcp) {
    // Port 0 lets the system choose; Configurar writes the returned port into the file, so the
    // console must be started before Configurar.
    portaConsole_ = console_->OuvirTcp("127.0.0.1", 0);
  } else {
    // The pseudo-terminal's device path is kept for the PORTA key.
    dispositivoConsole_ = console_->AbrirPseudoTerminal();
  }
  console_->Iniciar();
}

void CicloVeederTest::Configurar() {
  TIniFile ini = Ini();
  // The protocol value is written exactly as spelled here.
  ini.WriteString("CONFIGURACAO", "PROTOCOLO", "VEDEER_ROOT");
  ini.WriteString("CONFIGURACAO", "log", "YES");
  ini.WriteInteger("CONFIGURACAO", "UNIDADE_NEGOCIO", 42);
  // The short TEMPO that the header describes.
  ini.WriteInteger("CONFIGURACAO", "TEMPO", 30);
  if (enlace_ == EnlaceConsole::Tcp) {
    ini.WriteString("CONFIGURACAO", "REDE", "YES");
    ini.WriteString("CONFIGURACAO", "IP", "127.0.0.1");
    ini.WriteInteger("CONFIGURACAO", "PORTA_SOCKET", portaConsole_);
  } else {
    ini.WriteString("CONFIGURACAO", "REDE", "NO");
    ini.WriteString("CONFIGURACAO", "PORTA", dispositivoConsole_);
    ini.WriteString("CONFIGURACAO", "BITSPORSEGUNDO", "9600");
    // The serial reply keeps its leading SOH: the fields sit one character further.
    ini.WriteInteger("CONFIGURACAO", "POSICAO", 1);
  }
}

TIniFile CicloVeederTest::Ini() const {
  return TIniFile(ArquivoConfiguracaoVeeder());
}

void CicloVeederTest::DefinirTanques(const std::vector<nlohmann::ordered_json>& tanques) {
  auto lista = nlohmann::ordered_json::array();
  // The tanks are copied in order into a single JSON array for the simulator.
  for (const auto& t : tanques) {
    lista.push_back(t);
  }
  sim_->DefinirTanques(lista);
}

// Built only on the first call; later calls return the same thread.
TServicoThread& CicloVeederTest::Thread() {
  if (!thread_) {
    dm_ = CriarModulo();
    // The global dm_veeder is set before the thread is constructed.
    dm_veeder = dm_.get();
    thread_ = std::make_unique<TServicoThread>(true, TabelaFamilias());
  }
  return *thread_;
}

std::vector<std::string> CicloVeederTest::LinhasDiagnostico() const {
  return MensagensDiagnostico();
}

std::vector<std::string> CicloVeederTest::Corpos(const std::string& caminho) const {
  std::vector<std::string> corpos;
  for (const auto& r : sim_->RequisicoesPara(caminho)) {
    corpos.push_back(r.Corpo);
  }
  return corpos;
}

std::string CicloVeederTest::RespostaConsole(const std::string& comando) const {
  return gauge_sim::veeder::ResponderComando(configuracaoConsole_, comando);
}

std::size_t PosicaoSequencia(const std::vector<std::string>& linhas,
                             const std::vector<std::string>& esperadas) {
  // std::search finds the first place where all expected lines appear back to back: lines {a, b,
  // c} with expected {b, c} give 1.
  const auto it = std::search(linhas.begin(), linhas.end(), esperadas.begin(), esperadas.end());
  // An empty expected list is found at index 0 even when linhas is empty, where it equals end();
  // any other miss gives npos.
  return it == linhas.end() && !esperadas.empty() ? std::string::npos
                                                  : static_cast<std::size_t>(it - linhas.begin());
}

std::string Mostrar(const std::vector<std::string>& linhas) {
  std::string texto;
  for (const auto& linha : linhas) {
    for (const char c : linha) {
      const auto u = static_cast<unsigned char>(c);
      // Bytes below 0x20 become \xNN, so SOH prints as \x01 and CR as \x0D; every other byte is
      // copied unchanged.
      texto += u < 0x20 ? fmt::format("\\x{:02X}", u) : std::string(1, c);
    }
    texto += '\n';
  }
  return texto;
}

} // namespace sondex::testing
