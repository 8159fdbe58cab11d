// UtilsDB: class routines for the station's local PostgreSQL database: the connection with its
// built password, single statements, transactions and the schema update run.
#pragma once

#include "database/ConexaoBanco.h"
#include "platform/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace sondex {

// Shows the database connection dialog modally for the given settings file (filled in by the
// configuration window; only the open-dialog form of getConexao calls it).
using DialogoConexaoBanco = std::function<void(const std::filesystem::path& arquivoIni)>;

class UtilsDB {
public:
  UtilsDB() = delete;

  // Reads the chosen settings file and connects as "postgres" with the built password.
  // Not connected: system log "Erro ao conectar no banco de dados"; then with abrirDialogo false
  // throws GeneralError "Erro ao conectar no banco de dados: Erro ao conectar no banco de dados",
  // with abrirDialogo true shows the connection dialog and returns the unconnected connection.
  static std::unique_ptr<TConexaoBanco> getConexao(bool abrirDialogo);

  // Builds and opens a connection with explicit settings. Never throws: a failure logs
  // "Erro ao conectar no banco de dados: " + the driver's message and leaves conectado false.
  static std::unique_ptr<TConexaoBanco> getConexao(bool& conectado, const std::string& servidor,
                                                   const std::string& base,
                                                   const std::string& porta);

  // Runs one statement, returns the rows affected; errors (EDatabaseError) reach the caller.
  // With log, the statement is written to the system log first.
  static std::int64_t ExecutarSqlDireto(std::string_view sql, TConexaoBanco& conexao, bool log);

  // The first column of the first row as an integer (true = 1, false = 0); 0 on any error, which
  // is written to the system log as "ERRO->SqlErro1 " + sql + " - " + message.
  static int ExecutarSqlConteudoCampo(std::string_view sql, TConexaoBanco& conexao, bool log);

  static void beginTransacao(TConexaoBanco& conexao);
  static void commit(TConexaoBanco& conexao);
  static void RollBack(TConexaoBanco& conexao);

  // The schema update run: service list, point-of-sale list, registry list, sequence repairs,
  // stale pre-sales. Errors of the repair steps reach the caller.
  static void AcertaBanco(TConexaoBanco& conexao);

  // Each character's low byte XOR the key character at i modulo the key length (the byte itself
  // with an empty key), as two lower-case hexadecimal digits.
  static std::string GerarSenhaBanco(std::string_view texto);
  static std::string GerarSenhaBanco(std::string_view texto, std::string_view chave);

  // The password of the "postgres" account: GerarSenhaBanco(kTextoSenhaBanco).
  static std::string SenhaBanco();

  // Installs the connection dialog (empty: no dialog).
  static void DefinirDialogoConexao(DialogoConexaoBanco dialogo);
};

// The database time-zone text: "GMT " + the bias in whole hours, positive west of Greenwich
// ("GMT 3" for UTC-3).
std::string TextoFusoHorario(TDateTime agora);

// Text as an SQL string literal: enclosed in single quotes, inner single quotes doubled.
std::string QuotedStr(std::string_view texto);

} // namespace sondex
