// TSistemaScriptBusiness: runs the registry list, one sistema_script row and one history row per
// statement.
#pragma once

#include "database/Aplicacao.h"
#include "database/ConexaoBanco.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sondex {

// Creation statements of the registry tables, sent as they stand.
extern const std::string_view kCriarSistemaScript;
extern const std::string_view kCriarSistemaScriptHistorico;

class TSistemaScriptBusiness {
public:
  // FAppDef: the executable's version data, FileVersion "25.02.1.2", InternalName the executable's
  // name without ".exe".
  TSistemaScriptBusiness(TConexaoBanco& conexao, std::vector<std::string> lista);

  // Creates a runner for the list and runs it (ExecutarScripts); every error is swallowed.
  static void AtualizaEstruturaBanco(TConexaoBanco& conexao, std::vector<std::string> lista);
  // The same with the list built inside: an error building it is written to the system log and
  // goes no further; nothing runs then.
  static void AtualizaEstruturaBanco(TConexaoBanco& conexao,
                                     const std::function<std::vector<std::string>()>& lista);

  // Rows affected by a statement; throws EDatabaseError.
  std::int64_t ExecutarComando(std::string_view sql);
  // Runs a query into qryConsulta and returns its row count; throws EDatabaseError.
  std::size_t ExecutarConsulta(std::string_view sql);
  // Index of the first registry statement to run: the highest recorded index + 1, or 0 when the
  // highest is 0 or there is none. Creates the registry tables when they are missing.
  int ProximoScript();
  // Runs one statement and records it (insert, or update when atualizar); returns whether the
  // statement itself succeeded.
  bool ExecutarScript(int indice, const std::string& script, bool atualizar);
  // "--> AtualizaEstruturaBanco", the debug test script, then every statement from ProximoScript.
  void ExecutarScripts();
  // With the argument "DEBUG" on the command line, a non-empty TESTE_SCRIPT.txt beside the
  // executable replaces the list.
  void CarregarScriptTeste();
  // The same for a given file: every line is an entry (a blank one too, so it does not shift
  // the indexes after it) except those starting with "--"; a line "FIM" ends the list. A file that
  // is missing or holds only blanks leaves the list as it is. Returns whether the list was
  // replaced.
  bool CarregarScriptTeste(const std::filesystem::path& arquivo, bool depuracao);

  const std::vector<std::string>& Lista() const { return vLista; }
  const TEXEVersionData& AppDef() const { return FAppDef; }

private:
  TEXEVersionData FAppDef;
  std::vector<std::string> vLista;
  TResultadoConsulta qryConsulta;
  TConexaoBanco& FConexao;
  int FNumeroUltimoScript = 0;
};

// Ensures the column scr_bl_origem_pdv of sistema_script (marking the existing rows as the point
// of sale's own); every error is ignored.
void GarantirOrigemScript(TConexaoBanco& conexao);

} // namespace sondex
