// TSistemaGerenciamento: the process-wide system manager that holds the local database connection
// and keeps the run trail (start rows, end times, queued error records) in it.
#pragma once

#include "database/Aplicacao.h"
#include "database/ConexaoBanco.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace sondex {

class TSistemaGerenciamento {
public:
  // Uses the given connection (not owned).
  explicit TSistemaGerenciamento(TConexaoBanco& conexao);
  // Owns the connection it was given.
  explicit TSistemaGerenciamento(std::unique_ptr<TConexaoBanco> conexao);
  TSistemaGerenciamento(const TSistemaGerenciamento&) = delete;
  TSistemaGerenciamento& operator=(const TSistemaGerenciamento&) = delete;

  TConexaoBanco& Conexao() const { return FConexao; }
  bool RegistraException() const { return FRegistraException; }
  int Processamentos() const { return iProcessamentos; }

  // Fills the application record (version data, FileVersion "25.02.1.2", InternalName).
  void InicializarSistema();
  // Schema update (its errors reach the caller), start row, replay of the queued errors.
  bool ServicoIniciar();
  // Before every reading cycle: waits the given seconds after the first cycle, counts the cycle.
  bool ServicoProcessar(int segundosEspera);
  // Closes the start row.
  bool ServicoFinalizar();
  // Logs the error, queues its record and restarts every process of the executable.
  void ServicoGerouException(const std::exception& erro);
  // Runs one statement through UtilsDB::ExecutarSqlDireto; errors reach the caller.
  int ExecutaSql(std::string_view sql, bool log);
  void GravaEmcerramentoAplicacao();
  // Queues one sistema_exception insert as a file "LogRegSis_<yyyymmdd_hhnnsszzz>.log" (a "_<n>"
  // suffix keeps two records of the same millisecond apart); every failure is swallowed.
  bool RegistrarExceptionLOG(std::string_view tipo, std::string_view descricao,
                             std::string_view classe, std::string_view unidade,
                             std::string_view formulario, std::string_view componente);
  // Runs and removes every queued error record file, oldest first.
  void GravarExceptionLOGs();
  // Writes the start row (up to 5 attempts).
  void GerarRegistroSistema(bool aplicacao);

private:
  std::unique_ptr<TConexaoBanco> dono_;
  TConexaoBanco& FConexao;
  bool FRegistraException = false;
  int iProcessamentos = 0;
};

// The singleton: created by the first call, with the given connection or, when none is given,
// with UtilsDB::getConexao(false) (which throws when the database cannot be reached).
TSistemaGerenciamento& InstanciaSistemaGerenciamento(TConexaoBanco* conexao = nullptr);
// Frees the singleton (process end, tests).
void LiberarSistemaGerenciamento();

// The folder of the queued error records (C:\TALVORA\LOG\PDV\).
std::filesystem::path PastaLogRegSis();

} // namespace sondex
