// Fixture of the whole-process tests: a station root, a fresh database, the back office and the
// console simulators, and the real SondexWeb program run as a child process.
#include "EstacaoE2E.h"

#include "support/LogTeste.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace sondex::testing {
namespace {

namespace fs = std::filesystem;

// Makes a uniquely named folder under the system temporary directory. create_directory returns
// false when the name already exists, so a collision just draws another random suffix. After 100
// taken names it throws rather than looping forever.
fs::path NovaPastaTemporaria() {
  std::random_device aleatorio;
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    const fs::path pasta =
        fs::temp_directory_path() / ("sondex-e2e-" + std::to_string(aleatorio()));
    if (fs::create_directory(pasta)) {
      return pasta;
    }
  }
  throw std::runtime_error("no temporary folder");
}

// Reads the file as raw bytes, so the CRLF line ends of the ini files survive. A file that cannot
// be opened gives an empty string, because nothing is copied out of the stream.
std::string LerTexto(const fs::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Creates the parent folders first, since Conf does not yet exist in a fresh root. Truncating
// replaces the earlier contents, which is what lets DerrubarBanco overwrite PDVService.ini.
void GravarTexto(const fs::path& arquivo, const std::string& texto) {
  fs::create_directories(arquivo.parent_path());
  std::ofstream out(arquivo, std::ios::binary | std::ios::trunc);
  out << texto;
}

} // namespace

// The order of steps matters. PDVService.ini needs the database name, so it is written after
// CriarBanco. SondexWeb.ini needs the back office address, so it is written only after the
// simulator has started.
void EstacaoE2E::SetUp() {
  servidor_ = ServidorDoAmbiente();
  SONDEX_EXIGIR_POSTGRES(servidor_);
  // A missing binary is a fatal assertion, which ends SetUp before any folder or database is
  // created.
  ASSERT_TRUE(fs::exists(Programa())) << Programa() << " is not built";
  raiz_ = NovaPastaTemporaria();
  nomeBanco_ = CriarBanco(*servidor_, true);
  GravarTexto(raiz_ / "Conf" / "PDVService.ini", "[BANCO DE DADOS]\r\nIP=" + servidor_->Host +
                                                     "\r\nPORTA=" + servidor_->Porta +
                                                     "\r\nNOME_BASE=" + nomeBanco_ + "\r\n");

  backOffice_ = std::make_unique<BackOfficeSimulator>();
  // Back office tank codes 11 and 12 map to the gauge references 01 and 02, which are the two
  // tanks of kConsolePadrao.
  backOffice_->DefinirTanques(nlohmann::ordered_json::parse(R"([
    {"tan_cd_tanque": 11, "tan_ds_veeder_root": "01", "tan_ds_referencia": "01"},
    {"tan_cd_tanque": 12, "tan_ds_veeder_root": "02", "tan_ds_referencia": "02"}])"));
  backOffice_->Iniciar(0);
  // Base() is read after Iniciar, so the address written carries the port the simulator actually
  // took.
  GravarTexto(raiz_ / "Conf" / "SondexWeb.ini",
              "[ENDERECOS]\r\nBACKOFFICE_REMOTO=" + backOffice_->Base() + "\r\n");
}

// The simulators are stopped before the database and folder are removed. Each step is guarded, so
// a SetUp that stopped halfway still tears down only what it created.
void EstacaoE2E::TearDown() {
  if (console_) {
    console_->Parar();
    console_.reset();
  }
  if (backOffice_) {
    backOffice_->Parar();
    backOffice_.reset();
  }
  // nomeBanco_ is empty when SetUp ended before CriarBanco, and then there is no database to drop.
  if (servidor_ && !nomeBanco_.empty()) {
    RemoverBanco(*servidor_, nomeBanco_);
  }
  if (!raiz_.empty()) {
    std::error_code erro;
    // After a failure the root is kept, with its logs, ini files and saida files, for inspection.
    // The error_code overload keeps a removal problem from throwing inside TearDown.
    if (HasFailure()) {
      std::cerr << "station folder kept for inspection: " << raiz_ << "\n";
    } else {
      fs::remove_all(raiz_, erro);
    }
  }
}

// Replaces any console started earlier in the test. Port 0 asks the system for a free port, and
// the real one is returned for EscreverVeederTcp.
int EstacaoE2E::IniciarConsoleTcp(const std::string& configuracao) {
  console_ = std::make_unique<gauge_sim::veeder::SimuladorVeeder>(
      gauge_sim::veeder::LerConfiguracao(configuracao));
  // The simulator listens before Iniciar, so the port is known and reachable before the program is
  // configured or run.
  const int porta = console_->OuvirTcp("127.0.0.1", 0);
  console_->Iniciar();
  return porta;
}

// Returns the device path of the pseudo-terminal, which goes into the PORTA key of veeder.ini.
std::string EstacaoE2E::IniciarConsolePty(const std::string& configuracao) {
  console_ = std::make_unique<gauge_sim::veeder::SimuladorVeeder>(
      gauge_sim::veeder::LerConfiguracao(configuracao));
  std::string dispositivo = console_->AbrirPseudoTerminal();
  console_->Iniciar();
  return dispositivo;
}

fs::path EstacaoE2E::ArquivoVeeder() const {
  return raiz_ / "Conf" / "veeder.ini";
}

void EstacaoE2E::EscreverVeeder(const std::string& texto) {
  GravarTexto(ArquivoVeeder(), texto);
}

void EstacaoE2E::EscreverVeederTcp(int porta) {
  EscreverVeeder("[CONFIGURACAO]\r\nPROTOCOLO=VEDEER_ROOT\r\nlog=YES\r\nREDE=YES\r\n"
                 "IP=127.0.0.1\r\nPORTA_SOCKET=" +
                 std::to_string(porta) +
                 "\r\nTEMPO=100\r\nLER_DESCARGA=YES\r\nUNIDADE_NEGOCIO=1\r\n");
}

// NOME_BASE is left unchanged, so only the server address differs from the working configuration.
void EstacaoE2E::DerrubarBanco() {
  // Port 1 of the loopback: nothing listens there, the connection is refused at once.
  GravarTexto(raiz_ / "Conf" / "PDVService.ini",
              "[BANCO DE DADOS]\r\nIP=127.0.0.1\r\nPORTA=1\r\nNOME_BASE=" + nomeBanco_ + "\r\n");
}

fs::path EstacaoE2E::Programa() {
  return fs::path(SONDEX_BIN_DIR) / "SondexWeb";
}

// The two default variables are set first, and any entry in ambiente with the same name replaces
// them. Each start gets its own output file: the first is saida-1.txt, the next saida-2.txt.
std::unique_ptr<ChildProcess>
EstacaoE2E::Iniciar(const std::vector<std::string>& argumentos,
                    const std::map<std::string, std::string>& ambiente) {
  std::vector<std::string> linha{Programa().string()};
  linha.insert(linha.end(), argumentos.begin(), argumentos.end());
  std::map<std::string, std::string> variaveis{{"TALVORA_ROOT", raiz_.string()},
                                               {"NOTIFY_SOCKET", ""}};
  for (const auto& [nome, valor] : ambiente) {
    variaveis[nome] = valor;
  }
  const fs::path saida = raiz_ / ("saida-" + std::to_string(++saidas_) + ".txt");
  return std::make_unique<ChildProcess>(linha, variaveis, saida);
}

// An empty Status marks a timeout. The process is then killed and reaped, so no program outlives
// the test, and its output is collected after it has ended.
ExecucaoPrograma EstacaoE2E::Executar(const std::vector<std::string>& argumentos, int esperaMs,
                                      const std::map<std::string, std::string>& ambiente) {
  auto processo = Iniciar(argumentos, ambiente);
  ExecucaoPrograma r;
  r.Pid = processo->Pid();
  r.Status = processo->Aguardar(esperaMs);
  if (!r.Status) {
    processo->Sinalizar(SIGKILL);
    processo->Aguardar(5000);
  }
  r.Saida = processo->Saida();
  return r;
}

// The error file uses saidas_ + 1 before the increment, so both files share one number; the third
// run writes erros-3.txt and saida-3.txt. With sh -c, $0 is the program path and "$@" holds its
// arguments. The path comes from an environment variable, so it needs no quoting. exec makes the
// recorded Pid the program's own.
ExecucaoPrograma EstacaoE2E::ExecutarSeparando(const std::vector<std::string>& argumentos,
                                               int esperaMs) {
  // The shell sends standard error to its own file and then becomes the program itself.
  const fs::path erros = raiz_ / ("erros-" + std::to_string(saidas_ + 1) + ".txt");
  std::vector<std::string> linha{"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>\"$SONDEX_E2E_ERROS\"",
                                 Programa().string()};
  linha.insert(linha.end(), argumentos.begin(), argumentos.end());
  const fs::path saida = raiz_ / ("saida-" + std::to_string(++saidas_) + ".txt");
  ChildProcess processo(linha,
                        {{"TALVORA_ROOT", raiz_.string()},
                         {"NOTIFY_SOCKET", ""},
                         {"SONDEX_E2E_ERROS", erros.string()}},
                        saida);
  ExecucaoPrograma r;
  r.Pid = processo.Pid();
  r.Status = processo.Aguardar(esperaMs);
  if (!r.Status) {
    processo.Sinalizar(SIGKILL);
    processo.Aguardar(5000);
  }
  r.Saida = processo.Saida();
  // If the program wrote no error text, the file may be empty, and it reads as "".
  r.Erros = LerTexto(erros);
  return r;
}

std::vector<std::string> EstacaoE2E::MensagensDiagnostico() const {
  return testing::MensagensDiagnostico(raiz_ / "LOG" / "TraviaSondex");
}

std::string EstacaoE2E::TextoLogSistema() const {
  std::string texto;
  for (const fs::path& arquivo : ArquivosDeLog(raiz_ / "LOG" / "SondexWeb")) {
    texto += LerTexto(arquivo);
  }
  return texto;
}

// Opens a new connection for every query. A null becomes "", so it cannot be told apart from an
// empty text.
std::vector<std::vector<std::string>> EstacaoE2E::Linhas(const std::string& sql) {
  auto conexao = ConectarComo(*servidor_, nomeBanco_);
  const TResultadoConsulta resultado = conexao->Consultar(sql);
  std::vector<std::vector<std::string>> linhas;
  for (const auto& l : resultado.Linhas) {
    std::vector<std::string> valores;
    for (const auto& v : l) {
      valores.push_back(v.value_or(""));
    }
    linhas.push_back(std::move(valores));
  }
  return linhas;
}

std::string EstacaoE2E::Valor(const std::string& sql) {
  const auto linhas = Linhas(sql);
  // Gives "" when there is no row or no column; "select count(*) ..." gives, for example, "0".
  return linhas.empty() || linhas.front().empty() ? std::string() : linhas.front().front();
}

std::vector<std::string> EstacaoE2E::Corpos(const std::string& caminho) const {
  std::vector<std::string> corpos;
  for (const TRequisicaoRecebida& r : backOffice_->RequisicoesPara(caminho)) {
    corpos.push_back(r.Corpo);
  }
  return corpos;
}

::testing::AssertionResult EmOrdem(const std::vector<std::string>& mensagens,
                                   const std::vector<std::string>& esperadas) {
  // Each wanted message is searched for from just after the previous match. With messages {A, B,
  // A}, the list {B, A} succeeds, while {A, A, B} fails: B is not found after the second A. An
  // empty wanted list always succeeds.
  auto posicao = mensagens.begin();
  for (const std::string& esperada : esperadas) {
    posicao = std::find(posicao, mensagens.end(), esperada);
    if (posicao == mensagens.end()) {
      std::string todas;
      for (const std::string& m : mensagens) {
        todas += "\n  " + m;
      }
      return ::testing::AssertionFailure()
             << "\"" << esperada << "\" missing or out of order in the log:" << todas;
    }
    // Stepping past the match means one log message cannot satisfy two wanted entries.
    ++posicao;
  }
  return ::testing::AssertionSuccess();
}

} // namespace sondex::testing
