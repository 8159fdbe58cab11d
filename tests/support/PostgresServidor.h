// The throwaway PostgreSQL server of the tests and benchmarks: where it is, the station template
// database, and fresh databases made from it.
#pragma once

#include "database/ConexaoBanco.h"

#include <memory>
#include <optional>
#include <string>

namespace sondex::testing {

struct ServidorPostgres {
  std::string Host;
  std::string Porta;
};

// The server exported by scripts/throwaway-postgres.sh (SONDEX_PG_HOST, SONDEX_PG_PORT).
std::optional<ServidorPostgres> ServidorDoAmbiente();

// True when the suite runs under CI (CI=true), where a missing peer is a failure, not a skip.
bool EmIntegracaoContinua();

// In SetUp or a test: without the server, fails under CI and skips elsewhere.
#define SONDEX_EXIGIR_POSTGRES(servidor)                                                           \
  do {                                                                                             \
    if (!(servidor)) {                                                                             \
      if (::sondex::testing::EmIntegracaoContinua()) {                                             \
        FAIL() << "no PostgreSQL server: run the suite through scripts/with-postgres.sh";          \
      }                                                                                            \
      GTEST_SKIP() << "no PostgreSQL server (SONDEX_PG_HOST/SONDEX_PG_PORT not set; "              \
                      "see scripts/throwaway-postgres.sh)";                                        \
    }                                                                                              \
  } while (false)

// A connection as "postgres" with the station password. Throws EDatabaseError.
std::unique_ptr<TConexaoBanco> ConectarComo(const ServidorPostgres& servidor,
                                            const std::string& base);

// Name of the template database holding tests/fixtures/estacao.sql, built on first use (one
// builder at a time across processes; the name carries a hash of the fixture's text).
std::string ModeloEstacao(const ServidorPostgres& servidor);

// A new database copied from the template (the station fixture, or an empty database).
std::string CriarBanco(const ServidorPostgres& servidor, bool comEstacao);
void RemoverBanco(const ServidorPostgres& servidor, const std::string& nome);

} // namespace sondex::testing
