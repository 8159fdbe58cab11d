// TSistemaScriptBusiness: runs the registry list, one sistema_script row and one history row per
// statement.
#include "database/SistemaScriptBusiness.h"

#include "database/UtilsDB.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Processes.h"

#include <algorithm>

namespace sondex {

// scr_cd_id holds the list position of a statement, and scr_bl_origem_pdv marks the rows this
// runner writes.
const std::string_view kCriarSistemaScript =
    "CREATE TABLE sistema_script (scr_cd_registro serial NOT NULL, scr_cd_id integer NOT NULL, "
    "scr_ts_cadastro timestamp DEFAULT now(), scr_ts_execucao timestamp, scr_ts_falha timestamp, "
    "scr_ds_app varchar(50), scr_ds_versao varchar(50), scr_ds_script text, scr_ds_falha text, "
    "scr_ds_md5 varchar(32), scr_cd_execucoes integer DEFAULT 0, scr_ts_atualizacao timestamp, "
    "scr_bl_origem_pdv boolean, CONSTRAINT pk_sistema_script PRIMARY KEY (scr_cd_registro))";

const std::string_view kCriarSistemaScriptHistorico =
    "CREATE TABLE sistema_script_historico (sch_cd_registro serial NOT NULL, sch_cd_id integer "
    "NOT NULL, sch_ts_cadastro timestamp DEFAULT now(), sch_ds_app varchar(50), sch_ds_versao "
    "varchar(50), sch_ds_script text, sch_ds_falha text, CONSTRAINT pk_sistema_script_historico "
    "PRIMARY KEY (sch_cd_registro))";

// Adds scr_bl_origem_pdv to tables made before it existed, marking every old row true except those
// whose scr_ds_app matches the pattern in the update.
void GarantirOrigemScript(TConexaoBanco& conexao) {
  try {
    const TResultadoConsulta colunas = conexao.Consultar(
        "SELECT count(*) as Registros FROM information_schema.columns WHERE lower(table_name) = " +
        QuotedStr("sistema_script") +
        " and lower(column_name) = " + QuotedStr("scr_bl_origem_pdv"));
    // A count of 0 means the column is missing; no row at all also reads as "0".
    if (colunas.Valor(0, 0).value_or("0") == "0") {
      conexao.Executar("ALTER TABLE public.sistema_script ADD scr_bl_origem_pdv boolean");
      conexao.Executar("update public.sistema_script set scr_bl_origem_pdv = true where "
                       "not(scr_ds_app ilike '%TraviaPay%') ");
    }
  } catch (const std::exception&) {
    // The table may not exist yet; the registry runner creates it.
  }
}

TSistemaScriptBusiness::TSistemaScriptBusiness(TConexaoBanco& conexao,
                                               std::vector<std::string> lista)
    : FAppDef(VersaoAplicacao()), vLista(std::move(lista)), FConexao(conexao) {}

void TSistemaScriptBusiness::AtualizaEstruturaBanco(TConexaoBanco& conexao,
                                                    std::vector<std::string> lista) {
  // The lambda is called once and moves the vector out, so the list is not copied.
  AtualizaEstruturaBanco(conexao, [&lista] { return std::move(lista); });
}

void TSistemaScriptBusiness::AtualizaEstruturaBanco(
    TConexaoBanco& conexao, const std::function<std::vector<std::string>()>& lista) {
  try {
    std::vector<std::string> itens;
    try {
      // Only Exception-family errors from loading are logged here; any other error goes to the
      // outer catch without a log line.
      itens = lista();
    } catch (const Exception& erro) {
      // A station's unusable list file: said in the system log, and the start goes on.
      GravarLogSistema(erro.Message());
      return;
    }
    TSistemaScriptBusiness runner(conexao, std::move(itens));
    runner.ExecutarScripts();
  } catch (const std::exception&) {
    // The registry run never stops the service's start.
  }
}

std::int64_t TSistemaScriptBusiness::ExecutarComando(std::string_view sql) {
  return FConexao.Executar(sql);
}

std::size_t TSistemaScriptBusiness::ExecutarConsulta(std::string_view sql) {
  // The rows are kept in qryConsulta, where ProximoScript reads the maximum.
  qryConsulta = FConexao.Consultar(sql);
  return qryConsulta.Linhas.size();
}

int TSistemaScriptBusiness::ProximoScript() {
  GarantirOrigemScript(FConexao);
  try {
    ExecutarConsulta("select max(scr_cd_id) scr_cd_id from sistema_script where scr_bl_origem_pdv");
  } catch (const Exception&) {
    // The failed maximum query means the table is missing; an error creating the history table is
    // ignored, and the query that follows reads the new, empty table.
    ExecutarComando(kCriarSistemaScript);
    try {
      ExecutarComando(kCriarSistemaScriptHistorico);
    } catch (const Exception&) {
    }
    ExecutarConsulta("select scr_cd_id, scr_ds_script from sistema_script where "
                     "scr_bl_origem_pdv order by scr_cd_id desc");
  }
  // No row or a null maximum reads as 0 and the run starts at position 0; a maximum of 41 gives
  // 42.
  const int ultimo = StrToIntDef(qryConsulta.Valor(0, 0).value_or("0"), 0);
  FNumeroUltimoScript = ultimo;
  return ultimo > 0 ? ultimo + 1 : 0;
}

bool TSistemaScriptBusiness::ExecutarScript(int indice, const std::string& script, bool atualizar) {
  const std::string numero = std::to_string(indice);
  bool executado = false;
  std::string falha;
  try {
    // A failing statement does not stop the list; its message is stored in the row and in the
    // history.
    ExecutarComando(script);
    executado = true;
    GravarLogSistema("Script executado: " + numero);
  } catch (const Exception& erro) {
    falha = erro.Message();
    GravarLogSistema("Script NÃO executado: " + numero + " - " + script +
                     " ### VALIDAÇÃO: " + falha);
  }
  const std::string nome = QuotedStr(FAppDef.InternalName);
  const std::string versao = QuotedStr(FAppDef.FileVersion);
  try {
    std::string sql;
    // A new id gets an insert with one execution and now() as its execution or failure time; the
    // update form adds one to the count of an existing row.
    if (!atualizar) {
      sql = "insert into sistema_script (scr_cd_id, scr_ds_script, scr_ds_app, scr_ds_versao, "
            "scr_bl_origem_pdv, scr_ds_md5, scr_cd_execucoes" +
            std::string(executado ? ", scr_ts_execucao" : ", scr_ts_falha, scr_ds_falha") +
            ") values (" + numero + ", " + QuotedStr(script) + ", " + nome + ", " + versao +
            ", true, null, 1, now()" + (executado ? "" : ", " + QuotedStr(falha)) + ")";
    } else {
      sql = "update sistema_script set scr_ds_script = " + QuotedStr(script) +
            ", scr_ds_md5 = null " + ", scr_bl_origem_pdv = true " + ", scr_ds_app = " + nome +
            ", scr_ds_versao = " + versao + ", scr_ts_atualizacao = now() " +
            ", scr_cd_execucoes = scr_cd_execucoes + 1 " +
            (executado ? ", scr_ts_execucao = now() "
                       : ", scr_ts_falha = now() , scr_ds_falha = " + QuotedStr(falha) + " ") +
            " where scr_cd_id = " + numero;
    }
    ExecutarComando(sql);
    try {
      // Each attempt adds one history row, with an empty failure text when the statement ran; an
      // error writing it is ignored.
      ExecutarComando("insert into sistema_script_historico (sch_cd_id, sch_ds_script, "
                      "sch_ds_falha, sch_ds_app, sch_ds_versao) values (" +
                      numero + ", " + QuotedStr(script) + ", " + QuotedStr(falha) + ", " + nome +
                      ", " + versao + ")");
    } catch (const Exception&) {
    }
  } catch (const Exception& erro) {
    GravarLogSistema("Script falha ao registra sistema_script: " + numero + " - " + script +
                     " ### VALIDAÇÃO: " + erro.Message());
  }
  return executado;
}

void TSistemaScriptBusiness::ExecutarScripts() {
  GravarLogSistema("--> AtualizaEstruturaBanco");
  // Runs before ProximoScript, so a test file replaces vLista and its positions are matched
  // against the ids stored so far.
  CarregarScriptTeste();
  const int proximo = ProximoScript();
  // Resumes after the highest stored id: with 45 entries and maximum 41, positions 42, 43 and 44
  // run; when the next id is past the end, nothing runs.
  for (int indice = proximo; indice < static_cast<int>(vLista.size()); ++indice) {
    ExecutarScript(indice, vLista[static_cast<std::size_t>(indice)], false);
  }
}

void TSistemaScriptBusiness::CarregarScriptTeste() {
  const std::vector<std::string> argumentos = ArgumentosLinhaComando();
  // The argument must be exactly "DEBUG", case included.
  const bool depuracao =
      std::find(argumentos.begin(), argumentos.end(), "DEBUG") != argumentos.end();
  if (depuracao) {
    CarregarScriptTeste(
        std::filesystem::path(CaminhoExecutavel()).parent_path() / "TESTE_SCRIPT.txt", true);
  }
}

bool TSistemaScriptBusiness::CarregarScriptTeste(const std::filesystem::path& arquivo,
                                                 bool depuracao) {
  if (!depuracao) {
    return false;
  }
  const std::optional<std::string> conteudo = LerArquivo(arquivo);
  // A missing or blank file leaves vLista as it was.
  if (!conteudo || conteudo->find_first_not_of(" \t\r\n") == std::string::npos) {
    return false;
  }
  std::vector<std::string> lista;
  std::size_t inicio = 0;
  // Uses < here, so a final '\n' adds no empty line at the end.
  while (inicio < conteudo->size()) {
    std::size_t fim = conteudo->find('\n', inicio);
    if (fim == std::string::npos) {
      fim = conteudo->size();
    }
    std::string linha = conteudo->substr(inicio, fim - inicio);
    inicio = fim + 1;
    if (!linha.empty() && linha.back() == '\r') {
      linha.pop_back();
    }
    // "FIM" ends the list; lines starting with "--" are skipped, and every other line, blank ones
    // included, becomes one statement.
    if (linha == "FIM") {
      break;
    }
    if (linha.rfind("--", 0) == 0) {
      continue;
    }
    lista.push_back(std::move(linha));
  }
  vLista = std::move(lista);
  return true;
}

} // namespace sondex
