// Test fixture with a fresh database on the throwaway PostgreSQL server and the station's database
// settings file pointing at it, so the real UtilsDB::getConexao is used.
#pragma once

#include "database/ConexaoBanco.h"
#include "support/PostgresServidor.h"
#include "support/TestEnvironment.h"

#include <memory>
#include <optional>
#include <string>

namespace sondex::testing {

// Each test gets its own database (copied from the station template unless ComEstacao() says
// otherwise). Without a server the test is skipped with the reason, or fails under CI=true.
class BancoTest : public StationTest {
protected:
  void SetUp() override;
  void TearDown() override;

  virtual bool ComEstacao() const { return true; }

  const ServidorPostgres& Servidor() const { return *servidor_; }
  const std::string& NomeBanco() const { return nomeBanco_; }
  // The connection opened by UtilsDB::getConexao(false) at set-up.
  TConexaoBanco& Banco() { return *conexao_; }
  // First value of a query on the test database, "" for null or no row (throws on error).
  std::string Valor(const std::string& sql);
  // Text of the current hour's system log.
  std::string LogSistema() const;
  // Writes the station's database settings file for this server and the given database.
  void EscreverConfiguracao(const std::string& porta, const std::string& base);

private:
  std::optional<ServidorPostgres> servidor_;
  std::string nomeBanco_;
  std::unique_ptr<TConexaoBanco> conexao_;
};

} // namespace sondex::testing
