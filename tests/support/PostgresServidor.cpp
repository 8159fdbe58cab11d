// The throwaway PostgreSQL server of the tests and benchmarks: where it is, the station template
// database, and fresh databases made from it.
#include "support/PostgresServidor.h"

#include "database/UtilsDB.h"
#include "platform/Files.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include <unistd.h>

namespace sondex::testing {
namespace {

// Numbers this process's databases; together with the pid in the name, it keeps names distinct
// across processes and tests.
std::atomic<int> contador{0};

std::string TextoFixture() {
  const std::string arquivo = std::string(SONDEX_SOURCE_DIR) + "/tests/fixtures/estacao.sql";
  const std::optional<std::string> texto = LerArquivo(arquivo);
  if (!texto) {
    throw std::runtime_error("fixture not found: " + arquivo);
  }
  return *texto;
}

} // namespace

bool EmIntegracaoContinua() {
  const char* ci = std::getenv("CI");
  // Only the exact value "true" counts; any other value, or none, means not CI.
  return ci != nullptr && std::string_view(ci) == "true";
}

std::optional<ServidorPostgres> ServidorDoAmbiente() {
  const char* host = std::getenv("SONDEX_PG_HOST");
  const char* porta = std::getenv("SONDEX_PG_PORT");
  // An empty variable is treated the same as an unset one.
  if (host == nullptr || porta == nullptr || *host == '\0' || *porta == '\0') {
    return std::nullopt;
  }
  return ServidorPostgres{host, porta};
}

std::unique_ptr<TConexaoBanco> ConectarComo(const ServidorPostgres& servidor,
                                            const std::string& base) {
  auto conexao = std::make_unique<TConexaoBanco>(TParametrosConexao{
      servidor.Host, servidor.Porta, base, "postgres", UtilsDB::SenhaBanco(), "sondex_testes"});
  conexao->Conectar();
  return conexao;
}

std::string ModeloEstacao(const ServidorPostgres& servidor) {
  const std::string fixture = TextoFixture();
  // The hash is printed as fixed-width hex. Editing the fixture yields a new name, so a template
  // built from old text is never reused.
  const std::string nome = fmt::format("sondex_modelo_{:016x}", std::hash<std::string>{}(fixture));
  auto admin = ConectarComo(servidor, "postgres");
  // The advisory lock serializes builders across processes, and the catch releases it when the
  // build throws.
  admin->Consultar("SELECT pg_advisory_lock(735100)");
  try {
    if (admin->Consultar("SELECT 1 FROM pg_database WHERE datname = " + QuotedStr(nome)).Vazio()) {
      // The template is loaded under a pid-suffixed name and renamed only when complete, so no
      // process finds a half-loaded database under the final name. A leftover from an earlier
      // failed build with the same pid is dropped first.
      const std::string temporario = fmt::format("{}_{}", nome.substr(0, 40), getpid());
      admin->Executar("DROP DATABASE IF EXISTS " + temporario);
      admin->Executar("CREATE DATABASE " + temporario + " TEMPLATE template0");
      {
        auto carga = ConectarComo(servidor, temporario);
        carga->Executar(fixture);
      }
      // The block above destroys the loading connection before this rename, which PostgreSQL
      // refuses while the database has sessions.
      admin->Executar("ALTER DATABASE " + temporario + " RENAME TO " + nome);
    }
  } catch (...) {
    admin->Consultar("SELECT pg_advisory_unlock(735100)");
    throw;
  }
  admin->Consultar("SELECT pg_advisory_unlock(735100)");
  return nome;
}

std::string CriarBanco(const ServidorPostgres& servidor, bool comEstacao) {
  const std::string modelo = comEstacao ? ModeloEstacao(servidor) : "template0";
  const std::string nome = fmt::format("sondex_t_{}_{}", getpid(), contador++);
  auto admin = ConectarComo(servidor, "postgres");
  // FORCE ends any sessions on a same-named leftover so the drop succeeds.
  admin->Executar("DROP DATABASE IF EXISTS " + nome + " WITH (FORCE)");
  admin->Executar("CREATE DATABASE " + nome + " TEMPLATE " + modelo);
  return nome;
}

void RemoverBanco(const ServidorPostgres& servidor, const std::string& nome) {
  auto admin = ConectarComo(servidor, "postgres");
  admin->Executar("DROP DATABASE IF EXISTS " + nome + " WITH (FORCE)");
}

} // namespace sondex::testing
