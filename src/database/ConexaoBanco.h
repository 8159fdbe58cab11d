// TConexaoBanco: one connection to the station's PostgreSQL database; statements go to the
// server exactly as written (no parameter markers, macros or escapes are interpreted here).
#pragma once

#include "database/PgRecursos.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sondex {

// Connection parameters, named as the station's settings name them.
struct TParametrosConexao {
  std::string Server;
  std::string Port;
  std::string DataBase;
  std::string UserName;
  std::string Password;
  std::string ApplicationName;
};

// Rows of a query, every value as the server's text (nothing for null).
struct TResultadoConsulta {
  std::vector<std::string> Colunas;
  // The server's type of each column (pg_type OIDs: 23 int4, 25 text, 1043 varchar...).
  std::vector<Oid> Tipos;
  std::vector<std::vector<std::optional<std::string>>> Linhas;

  bool Vazio() const { return Linhas.empty(); }
  // Value of row/column, nothing for null or when out of range.
  std::optional<std::string> Valor(std::size_t linha, std::size_t coluna) const;
};

class TConexaoBanco {
public:
  explicit TConexaoBanco(TParametrosConexao parametros);
  TConexaoBanco(const TConexaoBanco&) = delete;
  TConexaoBanco& operator=(const TConexaoBanco&) = delete;

  const TParametrosConexao& Parametros() const { return parametros_; }

  // Opens the connection. Throws EDatabaseError with the driver's message when it fails.
  void Conectar();
  void Desconectar();
  bool Conectado() const;

  // Runs one SQL text (it may hold several statements) and returns the rows affected by the
  // last one. Throws EDatabaseError with the server's message.
  std::int64_t Executar(std::string_view sql);
  // Runs a query and returns its rows. Throws EDatabaseError.
  TResultadoConsulta Consultar(std::string_view sql);

  bool EmTransacao() const;

private:
  PGresultPtr Enviar(std::string_view sql);

  TParametrosConexao parametros_;
  PGconnPtr conexao_{nullptr, &PQfinish};
};

// The server's message without the trailing line break libpq adds.
std::string MensagemPostgres(const char* mensagem);

} // namespace sondex
