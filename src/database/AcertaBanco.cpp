// UtilsDB::AcertaBanco: the schema update run of every service start (the three statement lists,
// the sequence repairs, the stale pre-sales and the database time zone).
#include "database/ConfiguracaoBanco.h"
#include "database/ListasScripts.h"
#include "database/SistemaScriptBusiness.h"
#include "database/UtilsDB.h"
#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/LocalTime.h"
#include "platform/Log.h"

#include <cstdlib>

namespace sondex {
namespace {

void LogScriptNaoExecutado(const std::string& script, const std::string& mensagem) {
  GravarLogSistema("Script não executado: " + script + " ### VALIDAÇÃO: " + mensagem);
}

// Number of registry rows that came from the point of sale's own runs.
int RegistrosScriptPDV(TConexaoBanco& conexao) {
  // Counts the sistema_script rows whose scr_bl_origem_pdv is true.
  return std::abs(UtilsDB::ExecutarSqlConteudoCampo(
      "select count(*) from sistema_script where scr_bl_origem_pdv ", conexao, false));
}

// A database name written into a statement: as it stands when it is a plain lower-case name,
// else as a quoted identifier, so an odd name can neither break nor extend the statement.
std::string NomeBaseSql(const std::string& nome) {
  // "posto_1" is used as it stands. "Posto", "1base" (a leading digit) and a"b are quoted as
  // "Posto", "1base" and "a""b". Each inner quote is doubled.
  const bool simples =
      !nome.empty() &&
      nome.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos &&
      !(nome[0] >= '0' && nome[0] <= '9');
  if (simples) {
    return nome;
  }
  std::string saida = "\"";
  for (char c : nome) {
    if (c == '"') {
      saida += '"';
    }
    saida += c;
  }
  return saida + "\"";
}

// True when the query's single value is true; errors reach the caller.
bool Verdadeiro(TConexaoBanco& conexao, const std::string& sql) {
  // "t" is PostgreSQL's text form of true. NULL, or a result with no row, counts as false.
  return conexao.Consultar(sql).Valor(0, 0).value_or("f") == "t";
}

void AcertarSequencia(TConexaoBanco& conexao, const std::string& condicao,
                      const std::string& sequencia, const std::string& maximo) {
  // Evaluating the condition calls nextval, which advances the sequence by one whether or not
  // setval follows.
  if (Verdadeiro(conexao, condicao)) {
    conexao.Consultar("SELECT setval('" + sequencia + "', (" + maximo + "))");
  }
}

void ListaServicos(TConexaoBanco& conexao) {
  // The number of service scripts already applied, kept in empresa.IDSCRIPTSERVICOS. A NULL reads
  // as 0.
  int aplicado = UtilsDB::ExecutarSqlConteudoCampo(
      "select coalesce(IDSCRIPTSERVICOS,0) from empresa ", conexao, false);
  GarantirOrigemScript(conexao);
  if (RegistrosScriptPDV(conexao) == 0) {
    // The list is built only when it runs: a database kept through the registry never needs it,
    // and a station's unusable list file then cannot stop the start.
    const std::vector<std::string> lista = ListaScriptsServicos();
    const int tamanho = static_cast<int>(lista.size());
    // A stored count past the list's end, or below 0, reruns the whole list. For example, 120
    // stored with 100 scripts runs all 100.
    if (tamanho < aplicado || aplicado < 0) {
      aplicado = 0;
    }
    for (int i = aplicado; i < tamanho; ++i) {
      const std::string& script = lista[static_cast<std::size_t>(i)];
      // A failing script is logged and skipped. It still counts as applied, because the stored
      // count becomes the list size.
      try {
        UtilsDB::ExecutarSqlDireto(script, conexao, false);
      } catch (const Exception& erro) {
        LogScriptNaoExecutado(script, erro.Message());
      }
    }
    // Written only when it changed, so a run with nothing new leaves empresa as it was.
    if (tamanho != aplicado) {
      UtilsDB::ExecutarSqlDireto("UPDATE EMPRESA SET IDSCRIPTSERVICOS =" + std::to_string(tamanho),
                                 conexao, false);
    }
    // Sets the database's zone to the station's current UTC offset on each run of this branch.
    UtilsDB::ExecutarSqlDireto("ALTER DATABASE " + NomeBaseSql(conexao.Parametros().DataBase) +
                                   " SET TIMEZONE TO  " + QuotedStr(TextoFusoHorario(Now())),
                               conexao, false);
  }
  // Runs in both branches, whatever the registry holds.
  AcertarSequencia(conexao,
                   "select max(id_descontinuidade) > "
                   "nextval('public.descontinuidade_encerrante_id_descontinuidade_seq') FROM "
                   "descontinuidade_encerrante",
                   "public.descontinuidade_encerrante_id_descontinuidade_seq",
                   "select max(id_descontinuidade) from descontinuidade_encerrante");
}

void ListaPDV(TConexaoBanco& conexao) {
  const int aplicado = UtilsDB::ExecutarSqlConteudoCampo(
      "select coalesce(IDSCRIPTPDV,0) from empresa ", conexao, false);
  GarantirOrigemScript(conexao);
  // A database with registry rows from the point of sale skips this list, unless the application
  // title is the one compared here.
  if (RegistrosScriptPDV(conexao) != 0 && TituloAplicacao() != "TalvoraPDV") {
    return;
  }
  const std::vector<std::string> lista = ListaScriptsPDV();
  const int tamanho = static_cast<int>(lista.size());
  // A negative stored count starts at 0. A count past the end runs nothing and is not reset.
  for (int i = std::max(aplicado, 0); i < tamanho; ++i) {
    const std::string& script = lista[static_cast<std::size_t>(i)];
    try {
      UtilsDB::ExecutarSqlDireto(script, conexao, true);
    } catch (const Exception& erro) {
      // After a failure the script is sent once more as a query. Any error from that second try is
      // discarded, and the first error is the one logged.
      try {
        conexao.Consultar(script);
      } catch (const Exception&) {
      }
      LogScriptNaoExecutado(script, erro.Message());
    }
  }
  // Compared with the absolute value. A stored -5 with 5 scripts is left alone, and a stored 8
  // with 5 scripts becomes 5.
  if (tamanho != std::abs(aplicado)) {
    UtilsDB::ExecutarSqlDireto("UPDATE EMPRESA SET IDSCRIPTPDV = " + std::to_string(tamanho),
                               conexao, false);
  }
}

void PreVendasVencidas(TConexaoBanco& conexao) {
  const TResultadoConsulta dias =
      conexao.Consultar("SELECT unn_cd_pre_venda_dias_aberta FROM public.empresa");
  // NULL, a missing row or a non-number reads as 0, which turns the cleanup off.
  const int diasAberta = StrToIntDef(dias.Valor(0, 0).value_or("0"), 0);
  if (diasAberta <= 0) {
    return;
  }
  // Today's date minus the days, as a quoted yyyy-mm-dd. For 3 days on the 10th it is the 7th, and
  // pre-sales on or before that date count as stale.
  const std::string limite = QuotedStr(FormatDateTime(
      "yyyy-mm-dd",
      Now().DatePart().IncMilliSecond(-static_cast<std::int64_t>(diasAberta) * 86400000)));
  const std::string vencidas = "select prv_cd_prevenda from movimento.prevenda where "
                               "prv_dt_prevenda <= " +
                               limite + " and coalesce(prv_fl_status, '') <> 'C'";
  // A one-row probe, so the two updates run only when there is something stale.
  if (conexao.Consultar(vencidas + " limit 1").Vazio()) {
    return;
  }
  // Items go first, picked by the same subquery. If the headers were cancelled first, their 'C'
  // status would hide them from the subquery, and no item would be updated.
  UtilsDB::ExecutarSqlDireto("update movimento.prevenda_item set pvi_fl_status = 'C' where "
                             "prv_cd_prevenda in (" +
                                 vencidas + ")",
                             conexao, true);
  UtilsDB::ExecutarSqlDireto("update movimento.prevenda set prv_fl_status = 'C' where "
                             "prv_dt_prevenda <= " +
                                 limite + " and coalesce(prv_fl_status, '') <> 'C'",
                             conexao, true);
}

} // namespace

std::string TextoFusoHorario(TDateTime agora) {
  // Bias as the station's system reports it: minutes to add to local time to get UTC.
  const int bias = -DeslocamentoUtcMinutos(agora);
  // Integer division keeps whole hours. UTC-3 gives bias 180 and "GMT 3". UTC+5:30 gives -330 and
  // "GMT -5".
  return "GMT " + std::to_string(bias / 60);
}

void UtilsDB::AcertaBanco(TConexaoBanco& conexao) {
  // The order matters. The service and point-of-sale lists run first, then the registry scripts,
  // the sequence repairs and finally the pre-sale cleanup.
  ListaServicos(conexao);
  ListaPDV(conexao);
  TSistemaScriptBusiness::AtualizaEstruturaBanco(conexao, &ListaScriptsRegistro);
  // This repair uses >, so it acts only when the table runs past the sequence. The next two use
  // <>, so they also pull back a sequence that is ahead.
  AcertarSequencia(conexao,
                   "SELECT MAX(cast(CODI as integer)) > nextval('pedido_codi_seq') FROM PEDIDO",
                   "pedido_codi_seq", "SELECT MAX(cast(CODI as integer)) FROM PEDIDO");
  AcertarSequencia(conexao,
                   "SELECT MAX(vmo_cd_venda_motorista) <> "
                   "nextval('venda_motorista_vmo_cd_venda_motorista_seq') FROM venda_motorista",
                   "venda_motorista_vmo_cd_venda_motorista_seq",
                   "SELECT MAX(vmo_cd_venda_motorista) FROM venda_motorista");
  AcertarSequencia(conexao,
                   "SELECT MAX(sae_cd_sat_equipamento) <> "
                   "nextval('sat_equipamento_sae_cd_sat_equipamento_seq') FROM sat_equipamento",
                   "sat_equipamento_sae_cd_sat_equipamento_seq",
                   "SELECT MAX(sae_cd_sat_equipamento) FROM sat_equipamento");
  PreVendasVencidas(conexao);
}

} // namespace sondex
