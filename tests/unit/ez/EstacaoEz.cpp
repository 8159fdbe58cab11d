// Fixture of the EZ tests: the stand-in library on a station's path, its script and its record.
#include "unit/ez/EstacaoEz.h"

#include "support/LogTeste.h"

#include <cstdlib>
#include <fstream>

namespace sondex::testing {

// The previous value, if any, is saved before being overwritten; setenv's last argument 1 forces
// the overwrite.
VariavelAmbiente::VariavelAmbiente(const char* nome, const std::string& valor) : nome_(nome) {
  if (const char* v = std::getenv(nome)) {
    anterior_ = v;
  }
  setenv(nome, valor.c_str(), 1);
}

// The saved value is restored, or the variable is removed if it had none. A nested object of the
// same name therefore puts back the outer one's value.
VariavelAmbiente::~VariavelAmbiente() {
  if (anterior_) {
    setenv(nome_, anterior_->c_str(), 1);
  } else {
    unsetenv(nome_);
  }
}

void EstacaoEzTest::SetUp() {
  CicloVeederTest::SetUp();
  // Path 1's drive root, the script file and the call record all point under this test's own root.
  unidade_.emplace("TALVORA_DRIVE_ROOT", (Raiz() / "unidade").string());
  roteiro_.emplace("EZCLIENT_SIM_ROTEIRO", (Raiz() / "ezclient.roteiro").string());
  registro_.emplace("EZCLIENT_SIM_REGISTRO", (Raiz() / "ezclient.registro").string());
}

void EstacaoEzTest::TearDown() {
  // The thread logs off through the library while the variables still point at this station.
  CicloVeederTest::TearDown();
  // The variables are reset in the reverse order of SetUp.
  registro_.reset();
  roteiro_.reset();
  unidade_.reset();
}

std::filesystem::path EstacaoEzTest::RaizUnidade() {
  // The variable is read at call time, so inside a nested VariavelAmbiente this returns the nested
  // drive.
  return std::getenv("TALVORA_DRIVE_ROOT");
}

void EstacaoEzTest::InstalarBiblioteca(const std::filesystem::path& build, int caminho) {
  // Any value other than 1 selects path 2.
  const std::filesystem::path pasta =
      caminho == 1 ? RaizUnidade() / "EZForecourt" : Raiz() / "Interface";
  std::filesystem::create_directories(pasta);
  // overwrite_existing lets a second install in the same test replace the earlier build.
  std::filesystem::copy_file(build, pasta / "EZClient.so",
                             std::filesystem::copy_options::overwrite_existing);
}

void EstacaoEzTest::Roteiro(const std::string& texto) {
  Escrever(Raiz() / "ezclient.roteiro", texto);
}

std::vector<std::string> EstacaoEzTest::Chamadas() const {
  std::vector<std::string> linhas;
  std::ifstream registro(Raiz() / "ezclient.registro");
  // A record that was never written fails to open and gives an empty list.
  for (std::string linha; std::getline(registro, linha);) {
    linhas.push_back(linha);
  }
  return linhas;
}

void EstacaoEzTest::EsquecerChamadas() {
  // Removing a record that does not exist is not an error, so this may be called before any call
  // was recorded.
  std::filesystem::remove(Raiz() / "ezclient.registro");
}

void EstacaoEzTest::ConfigurarEz(const std::string& lerDescarga, const std::string& ip) {
  // The five keys go into the CONFIGURACAO section of the station's ini.
  TIniFile ini = Ini();
  ini.WriteString("CONFIGURACAO", "PROTOCOLO", "EZTECH");
  ini.WriteString("CONFIGURACAO", "log", "YES");
  ini.WriteInteger("CONFIGURACAO", "UNIDADE_NEGOCIO", 42);
  ini.WriteString("CONFIGURACAO", "IP", ip);
  ini.WriteString("CONFIGURACAO", "LER_DESCARGA", lerDescarga);
}

} // namespace sondex::testing
