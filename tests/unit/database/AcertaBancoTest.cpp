// The schema update run on a station database: which lists run, their counters and registry rows,
// failing statements, the sequence repairs, the stale pre-sales and the database time zone.
#include "database/Aplicacao.h"
#include "database/SistemaScriptBusiness.h"
#include "database/UtilsDB.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Processes.h"
#include "support/FusoHorario.h"
#include "support/PostgresTeste.h"

#include <gtest/gtest.h>

namespace sondex {
namespace {

// Fixture over the station database. The helpers read the time zone stored for the database,
// create the empty registry tables, and count how often a text appears in the system log.
class AcertaBancoTest : public testing::BancoTest {
protected:
  // Joins the settings saved for the current database, for example "TimeZone=GMT 3". After the
  // test resets TimeZone, it expects an empty string.
  std::string ZonaDoBanco() {
    return Valor("select array_to_string(s.setconfig, ',') from pg_db_role_setting s join "
                 "pg_database d on d.oid = s.setdatabase where d.datname = current_database()");
  }
  // Creates the two registry tables with no rows. The tests then insert a sistema_script row, and
  // with that row the registry is in use for AcertaBanco.
  void CriarRegistro() {
    Banco().Executar(kCriarSistemaScript);
    Banco().Executar(kCriarSistemaScriptHistorico);
  }
  // Counts overlapping matches, because each search restarts one character after the previous hit:
  // "aa" occurs twice in "aaa".
  static std::size_t Ocorrencias(const std::string& texto, const std::string& trecho) {
    std::size_t n = 0;
    for (auto p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) {
      ++n;
    }
    return n;
  }
};

// On a fresh database, each counter ends at its list's size. The point-of-sale list has 472 + 1283
// + 45 = 1800 entries. The 45 registry entries each get one sistema_script row and one history
// row.
TEST_F(AcertaBancoTest, FreshStationDatabaseRunsEveryListOnceAndWritesTheCounters) {
  UtilsDB::AcertaBanco(Banco());

  EXPECT_EQ(Valor("select idscriptservicos from empresa"), "263");
  EXPECT_EQ(Valor("select idscriptpdv from empresa"), "1800");
  // The registry list has 45 entries, so the ids run from 0 to 44, and each entry is marked as run
  // once under the test program's name and version.
  EXPECT_EQ(Valor("select count(*) || ' ' || min(scr_cd_id) || ' ' || max(scr_cd_id) from "
                  "sistema_script where scr_bl_origem_pdv and scr_ts_execucao is not null and "
                  "scr_cd_execucoes = 1 and scr_ds_app = 'sondex_tests' and scr_ds_versao = "
                  "'25.02.1.2'"),
            "45 0 44");
  // An empty sch_ds_falha on every history row means no registry entry failed.
  EXPECT_EQ(Valor("select count(*) from sistema_script_historico where sch_ds_falha = ''"), "45");
  // The service's own tables are there and usable.
  for (const char* tabela : {"sistema_registro", "sistema_exception", "medidor_tanque",
                             "medidor_tanque_med_cd_medidor_seq"}) {
    // to_regclass returns null for an unknown relation, so "t" means the relation exists.
    EXPECT_EQ(Valor(std::string("select to_regclass('") + tabela + "') is not null"), "t")
        << tabela;
  }
  // A nextval of 1 means the sequence exists and has never been used.
  EXPECT_EQ(Valor("select nextval('medidor_tanque_med_cd_medidor_seq')"), "1");
  // The stored zone is the text TextoFusoHorario builds for the test clock's current time.
  EXPECT_EQ(ZonaDoBanco(), "TimeZone=" + TextoFusoHorario(Clock().Agora()));
  const std::string log = LogSistema();
  // A point-of-sale or service statement that fails is logged with this text, so its absence means
  // every list statement succeeded.
  EXPECT_EQ(log.find("Script nao executado"), std::string::npos) << log;
  // Every point-of-sale statement is logged before it runs.
  EXPECT_EQ(
      Ocorrencias(log, " ALTER TABLE empresa ADD COLUMN IF NOT EXISTS idscriptpdv integer\r\n"),
      1U);

  // The next start finds the registry filled: no list and no time zone again.
  Banco().Executar("ALTER DATABASE " + NomeBanco() + " RESET TimeZone");
  // The second run must neither log the point-of-sale statement again nor write the zone back,
  // even though the zone was just reset.
  UtilsDB::AcertaBanco(Banco());
  EXPECT_EQ(Ocorrencias(LogSistema(),
                        " ALTER TABLE empresa ADD COLUMN IF NOT EXISTS idscriptpdv integer\r\n"),
            1U);
  // The reset removed the setting, and the second run did not store it again.
  EXPECT_EQ(ZonaDoBanco(), "");
  // The row count is still 45, so no registry entry ran a second time.
  EXPECT_EQ(Valor("select count(*) from sistema_script"), "45");
}

// A registry row flagged as point-of-sale origin makes AcertaBanco skip the service list, the
// point-of-sale list and the time zone. Only the registry runs, resuming after the highest id.
TEST_F(AcertaBancoTest, PointOfSaleRegistryRowsSkipBothListsAndTheTimeZone) {
  CriarRegistro();
  Banco().Executar("insert into sistema_script (scr_cd_id, scr_ds_script, scr_bl_origem_pdv) "
                   "values (10, 'x', true)");
  // With id 10 recorded, entries 11 through 44 run: 44 - 11 + 1 = 34 new rows, the lowest being
  // 11.
  UtilsDB::AcertaBanco(Banco());
  // The service list never ran: its first statement would have added the counter column.
  EXPECT_EQ(Valor("select count(*) from information_schema.columns where table_name = "
                  "'empresa' and column_name like 'idscript%'"),
            "0");
  EXPECT_EQ(ZonaDoBanco(), "");
  // The registry runs on from the entry after the highest recorded one.
  EXPECT_EQ(Valor("select count(*) || ' ' || min(scr_cd_id) from sistema_script where "
                  "scr_cd_id > 10"),
            "34 11");
}

// Both counter columns already exist. A service counter of 300 is larger than the 263-entry list,
// so the whole service list runs again and the counter is set back to 263.
TEST_F(AcertaBancoTest, ServiceCounterAboveTheListSizeRunsTheWholeListAgain) {
  Banco().Executar("alter table empresa add idscriptservicos integer, add idscriptpdv integer");
  Banco().Executar("update empresa set idscriptservicos = 300, idscriptpdv = 1800");
  // The point-of-sale counter equals the list size (1800), so that list is skipped and its value
  // is untouched.
  UtilsDB::AcertaBanco(Banco());
  EXPECT_EQ(Valor("select idscriptservicos from empresa"), "263");
  // Entry 2 of the service list ran although the counter claimed more than the whole list.
  EXPECT_EQ(Valor("select to_regclass('sistema_registro') is not null"), "t");
  // The point-of-sale list was complete already and did not run.
  EXPECT_EQ(LogSistema().find("IF NOT EXISTS idscriptpdv"), std::string::npos);
  EXPECT_EQ(Valor("select idscriptpdv from empresa"), "1800");
}

// With only index 0 recorded, index 0 runs again. The run adds a second row with id 0 instead of
// updating the inserted one, so there are 1 + 45 = 46 rows.
TEST_F(AcertaBancoTest, RegistryWithOnlyIndexZeroRecordedRunsIndexZeroAgain) {
  CriarRegistro();
  Banco().Executar("insert into sistema_script (scr_cd_id, scr_ds_script, scr_bl_origem_pdv, "
                   "scr_cd_execucoes) values (0, 'x', true, 1)");
  UtilsDB::AcertaBanco(Banco());
  EXPECT_EQ(Valor("select count(*) from sistema_script where scr_cd_id = 0"), "2");
  EXPECT_EQ(Valor("select count(*) from sistema_script"), "46");
  // The inserted row has no history row, so the single history row with id 0 comes from the
  // re-run.
  EXPECT_EQ(Valor("select count(*) from sistema_script_historico where sch_cd_id = 0"), "1");
}

// Files under Conf/scripts replace the built-in lists. The point-of-sale list is pdv.sql, then
// pdv_historico.sql, then registro.sql. The history file has no "--@" marker, so it adds no
// entries.
TEST_F(AcertaBancoTest, FailingStatementsAreLoggedSkippedAndCounted) {
  // A station's own lists, with a failing statement in the middle of each and quotes in them.
  Escrever(CaminhoTalvora("Conf/scripts/servicos.sql"),
           "--@ 0\nALTER TABLE empresa ADD idscriptservicos integer, ADD idscriptpdv integer\n"
           "--@ 1\ncreate table sonda (v integer)\n--@ 2\ninsert into nada values ('it''s')\n"
           "--@ 3\ninsert into sonda values (1)\n");
  // Both counters end at 4. The service list has entries 0 to 3. The point-of-sale list has 2 + 0
  // + 2 entries.
  Escrever(CaminhoTalvora("Conf/scripts/pdv.sql"),
           "--@ 0\nselect * from nada2\n--@ 1\ninsert into sonda values (2)\n");
  Escrever(CaminhoTalvora("Conf/scripts/pdv_historico.sql"), "-- vazio\n");
  Escrever(CaminhoTalvora("Conf/scripts/registro.sql"),
           "--@ 0\ninsert into sonda values (3)\n--@ 1\ninsert into nada3 values ('o''k')\n");
  // A failing statement is logged and skipped, and the counters still move past it.
  UtilsDB::AcertaBanco(Banco());

  // The failure is taken out of the count, so the counters equal the list sizes.
  EXPECT_EQ(Valor("select idscriptservicos || ' ' || idscriptpdv from empresa"), "4 4");
  // The registry entries also ran as the point-of-sale list's last part.
  EXPECT_EQ(Valor("select string_agg(v::text, ',' order by v) from sonda"), "1,2,3,3");
  const std::string log = LogSistema();
  // List failures are logged as "Script nao executado: <statement> ### VALIDACAO: <message>".
  // Registry results are logged as "Script executado: <index>" on success and "Script NAO
  // executado: <index> - <statement> ..." on failure. Doubled quotes stay doubled.
  for (const char* linha :
       {" Script nao executado: insert into nada values ('it''s') ### VALIDACAO: ERROR:  "
        "relation \"nada\" does not exist\r\n",
        " Script nao executado: select * from nada2 ### VALIDACAO: ERROR:  relation \"nada2\" "
        "does not exist\r\n",
        " Script executado: 0\r\n",
        " Script NAO executado: 1 - insert into nada3 values ('o''k') ### VALIDACAO: ERROR:  "
        "relation \"nada3\" does not exist\r\n"}) {
    EXPECT_NE(log.find(linha), std::string::npos) << linha << "\n" << log;
  }
  // The failure is recorded with the statement and the message intact.
  EXPECT_EQ(Valor("select scr_ds_script || '|' || scr_ds_falha || '|' || (scr_ts_execucao is "
                  "null) || (scr_ts_falha is not null) from sistema_script where scr_cd_id = 1"),
            "insert into nada3 values ('o''k')|ERROR:  relation \"nada3\" does not exist|truetrue");
  EXPECT_EQ(Valor("select sch_ds_falha from sistema_script_historico where sch_cd_id = 1"),
            "ERROR:  relation \"nada3\" does not exist");
}

// Each of the four sequences is moved past the largest key already in its table, so 50 gives a
// nextval of 51. Pre-sales open for 3 days are closed when their date is on or before the clock's
// date minus 3.
TEST_F(AcertaBancoTest, SequencesCatchUpAndStalePreSalesAreClosed) {
  Banco().Executar(
      "insert into pedido (codi) values ('50');"
      "insert into venda_motorista (vmo_cd_venda_motorista) values (20);"
      "insert into sat_equipamento (sae_cd_sat_equipamento) values (7);"
      "insert into descontinuidade_encerrante (id_descontinuidade) values (9);"
      "update empresa set unn_cd_pre_venda_dias_aberta = 3;"
      // The clock says 2025-03-07: on or before 2025-03-04 is stale.
      "insert into movimento.prevenda values (1, '2025-03-04', 10, 'A'), (2, '2025-03-05', 10, "
      "'A'), (3, '2025-01-01', 10, null), (4, '2025-01-01', 10, 'C');"
      "insert into movimento.prevenda_item (prv_cd_prevenda, pvi_fl_status) values (1, 'A'), "
      "(1, 'A'), (2, 'A'), (3, null)");
  // Pre-sale 1 is on the cutoff and pre-sale 3 has a null status, so both become C. Pre-sale 2 is
  // after the cutoff and keeps A. Pre-sale 4 was already C.
  UtilsDB::AcertaBanco(Banco());
  EXPECT_EQ(Valor("select nextval('pedido_codi_seq')"), "51");
  EXPECT_EQ(Valor("select nextval('venda_motorista_vmo_cd_venda_motorista_seq')"), "21");
  EXPECT_EQ(Valor("select nextval('sat_equipamento_sae_cd_sat_equipamento_seq')"), "8");
  EXPECT_EQ(Valor("select nextval('descontinuidade_encerrante_id_descontinuidade_seq')"), "10");
  EXPECT_EQ(
      Valor(
          "select string_agg(prv_cd_prevenda || prv_fl_status, ',' order by prv_cd_prevenda) from "
          "movimento.prevenda"),
      "1C,2A,3C,4C");
  // Items follow their pre-sale: the two items of pre-sale 1 and the item of pre-sale 3 become C,
  // and the item of pre-sale 2 stays A.
  EXPECT_EQ(Valor("select string_agg(prv_cd_prevenda || pvi_fl_status, ',' order by "
                  "pvi_cd_prevenda_item) from "
                  "movimento.prevenda_item"),
            "1C,1C,2A,3C");
  EXPECT_NE(LogSistema().find(" update movimento.prevenda set prv_fl_status = 'C' where "
                              "prv_dt_prevenda <= '2025-03-04'"),
            std::string::npos);
}

// With id 44 recorded, the registry has nothing left to run. The sequence repair then fails on the
// dropped table, and the EDatabaseError reaches the caller.
TEST_F(AcertaBancoTest, RepairErrorsReachTheCaller) {
  // With the registry in use no list runs, so nothing creates the missing table again.
  CriarRegistro();
  Banco().Executar("insert into sistema_script (scr_cd_id, scr_bl_origem_pdv) values (44, true)");
  Banco().Executar("drop table pedido");
  EXPECT_THROW(UtilsDB::AcertaBanco(Banco()), EDatabaseError);
}

// ExecutarScript returns true when the statement succeeds and false when it fails. A second call
// with the same index updates that row: the text is replaced, the execution count goes to 2, and
// the failure is recorded. The execution timestamp from the first run stays set.
TEST_F(AcertaBancoTest, ReRunningARecordedStatementUpdatesItsRow) {
  CriarRegistro();
  TSistemaScriptBusiness runner(Banco(), {});
  EXPECT_TRUE(runner.ExecutarScript(3, "select 1", false));
  EXPECT_FALSE(runner.ExecutarScript(3, "select * from nada where x = 'a'", true));
  EXPECT_EQ(Valor("select scr_ds_script || '|' || scr_cd_execucoes || '|' || scr_ds_falha || '|' "
                  "|| (scr_ts_atualizacao is not null) || (scr_ts_execucao is not null) || "
                  "(scr_ts_falha is not null) || scr_bl_origem_pdv from sistema_script"),
            "select * from nada where x = 'a'|2|ERROR:  relation \"nada\" does not "
            "exist|truetruetruetrue");
  // Every call adds its own history row, so index 3 has two.
  EXPECT_EQ(Valor("select count(*) from sistema_script_historico where sch_cd_id = 3"), "2");
}

// CarregarScriptTeste loads the file only when its flag is true. "--" lines are dropped, a blank
// line becomes an empty entry, and reading stops at FIM.
TEST_F(AcertaBancoTest, DebugTestScriptReplacesTheRegistryList) {
  TSistemaScriptBusiness runner(Banco(), {"select 'original'"});
  const auto arquivo = Raiz() / "TESTE_SCRIPT.txt";
  // A blank line is an entry like any other, so it does not shift the indexes after it.
  Escrever(arquivo, "-- comentário\r\nselect 1\r\n\r\nselect 2\r\nFIM\r\nselect 3\r\n");
  // With the flag false, it returns false and the original list stays.
  EXPECT_FALSE(runner.CarregarScriptTeste(arquivo, false));
  EXPECT_EQ(runner.Lista(), std::vector<std::string>{"select 'original'"});
  EXPECT_TRUE(runner.CarregarScriptTeste(arquivo, true));
  EXPECT_EQ(runner.Lista(), (std::vector<std::string>{"select 1", "", "select 2"}));
  Escrever(arquivo, "  \r\n");
  // A whitespace-only file and a missing file both return false, and neither one clears the three
  // entries loaded before.
  EXPECT_FALSE(runner.CarregarScriptTeste(arquivo, true));
  EXPECT_FALSE(runner.CarregarScriptTeste(Raiz() / "nada.txt", true));
  EXPECT_EQ(runner.Lista().size(), 3U);
  // AppDef holds the test program's version and internal name.
  EXPECT_EQ(runner.AppDef().FileVersion, "25.02.1.2");
  EXPECT_EQ(runner.AppDef().InternalName, "sondex_tests");
}

// TESTE_SCRIPT.txt beside the test executable, for as long as the test lives.
class ScriptTesteAoLado {
public:
  // Saves the current command-line arguments before writing the file, so that the destructor can
  // restore them.
  explicit ScriptTesteAoLado(const std::string& conteudo)
      : arquivo_(std::filesystem::path(CaminhoExecutavel()).parent_path() / "TESTE_SCRIPT.txt"),
        argumentos_(ArgumentosLinhaComando()) {
    GravarArquivoAtomico(arquivo_, conteudo);
  }
  // The error_code overload of remove does not throw, so a file that is already gone cannot make
  // the destructor fail. The saved arguments are then restored.
  ~ScriptTesteAoLado() {
    std::error_code erro;
    std::filesystem::remove(arquivo_, erro);
    DefinirArgumentosLinhaComando(argumentos_);
  }
  ScriptTesteAoLado(const ScriptTesteAoLado&) = delete;
  ScriptTesteAoLado& operator=(const ScriptTesteAoLado&) = delete;

private:
  std::filesystem::path arquivo_;
  std::vector<std::string> argumentos_;
};

// AtualizaEstruturaBanco runs the given list unless the arguments include DEBUG. With DEBUG, it
// runs TESTE_SCRIPT.txt from the executable's folder instead.
TEST_F(AcertaBancoTest, TheDebugArgumentRunsTheTestScriptBesideTheExecutable) {
  const ScriptTesteAoLado script("create table depuracao (v integer)\n\ninsert into depuracao "
                                 "values (7)\nFIM\n");
  // Without the argument the shipped registry list runs.
  DefinirArgumentosLinhaComando({"EXECUTA"});
  TSistemaScriptBusiness::AtualizaEstruturaBanco(Banco(), {"select 'lista'"});
  EXPECT_EQ(Valor("select string_agg(scr_cd_id || ':' || scr_ds_script, ',') from sistema_script"),
            "0:select 'lista'");

  // Clearing the registry makes the debug run start again from index 0.
  Banco().Executar("delete from sistema_script");
  DefinirArgumentosLinhaComando({"EXECUTA", "DEBUG"});
  TSistemaScriptBusiness::AtualizaEstruturaBanco(Banco(), {"select 'lista'"});
  // The blank line is entry 1: it runs as an empty statement and is marked as executed. FIM stops
  // the file, so nothing after it is loaded.
  EXPECT_EQ(Valor("select string_agg(scr_cd_id || ':' || scr_ds_script || ':' || "
                  "(scr_ts_execucao is not null), ',' order by scr_cd_id) from sistema_script"),
            "0:create table depuracao (v integer):true,1::true,2:insert into depuracao values "
            "(7):true");
  EXPECT_EQ(Valor("select v from depuracao"), "7");
}

// registro.sql starts at marker 1 instead of 0, so reading it fails.
TEST_F(AcertaBancoTest, AnUnusableStationListStopsOnlyARunThatNeedsIt) {
  const auto arquivo = CaminhoTalvora("Conf/scripts/registro.sql");
  Escrever(arquivo, "--@ 1\nselect 1\n");
  // With the registry in use neither list is built; the registry's own run says what is wrong
  // and the start goes on.
  CriarRegistro();
  Banco().Executar("insert into sistema_script (scr_cd_id, scr_ds_script, scr_bl_origem_pdv) "
                   "values (10, 'x', true)");
  // With the registry in use, only the registry run reads the file. It logs the file, the line,
  // the expected index and the index read, and AcertaBanco still returns.
  EXPECT_NO_THROW(UtilsDB::AcertaBanco(Banco()));
  EXPECT_NE(LogSistema().find(" Lista de scripts " + arquivo.string() +
                              ": linha 1: indice esperado 0, lido 1\r\n"),
            std::string::npos)
      << LogSistema();
  // Only the inserted row is there, so no registry entry ran.
  EXPECT_EQ(Valor("select count(*) from sistema_script"), "1");
  // A database that needs the point-of-sale list (which holds that file) does not start on it.
  Banco().Executar("delete from sistema_script");
  // With the registry emptied, the point-of-sale list is needed, and building it throws
  // EInOutError. The service list has already run by then, so its counter is 263, while the
  // point-of-sale counter is never written.
  EXPECT_THROW(UtilsDB::AcertaBanco(Banco()), EInOutError);
  EXPECT_EQ(Valor("select idscriptservicos from empresa"), "263");
  EXPECT_EQ(Valor("select idscriptpdv from empresa"), "");
}

// A database whose name holds quotes and a statement must still get its zone.
TEST_F(AcertaBancoTest, AnOddDatabaseNameIsQuotedInTheTimeZoneStatement) {
  // Upper case, a hyphen, a double quote and a statement of its own.
  const std::string nome = "Posto-T\"; drop table pedido; --" + NomeBanco().substr(9);
  // Builds a PostgreSQL quoted identifier: the name goes between double quotes and each inner
  // double quote is doubled.
  std::string citado = "\"";
  for (char c : nome) {
    citado += c == '"' ? std::string("\"\"") : std::string(1, c);
  }
  citado += "\"";
  auto admin = testing::ConectarComo(Servidor(), "postgres");
  admin->Executar("DROP DATABASE IF EXISTS " + citado + " WITH (FORCE)");
  admin->Executar("CREATE DATABASE " + citado + " TEMPLATE " + testing::ModeloEstacao(Servidor()));
  // On failure, the database is dropped and the exception is rethrown. On success, it is dropped
  // after the try block.
  try {
    auto conexao = testing::ConectarComo(Servidor(), nome);
    UtilsDB::AcertaBanco(*conexao);
    // pedido still existing shows that the statement embedded in the name never ran.
    EXPECT_EQ(conexao->Consultar("select to_regclass('pedido') is not null").Valor(0, 0), "t");
    EXPECT_EQ(admin
                  ->Consultar("select array_to_string(s.setconfig, ',') from pg_db_role_setting s "
                              "join pg_database d on d.oid = s.setdatabase where d.datname = " +
                              QuotedStr(nome))
                  .Valor(0, 0),
              "TimeZone=" + TextoFusoHorario(Clock().Agora()));
  } catch (...) {
    admin->Executar("DROP DATABASE IF EXISTS " + citado + " WITH (FORCE)");
    throw;
  }
  admin->Executar("DROP DATABASE IF EXISTS " + citado + " WITH (FORCE)");
}

// TextoFusoHorario writes "GMT " and then the offset from local time to UTC, in whole hours.
// Kolkata, at UTC+5:30, has a bias of -330 minutes, which becomes -5. St John's in January has 210
// minutes, which becomes 3.
TEST(TextoFusoHorario, GivesTheBiasInWholeHoursPositiveWestOfGreenwich) {
  struct Caso {
    const char* Zona;
    int Ano, Mes, Dia;
    const char* Esperado;
  };
  const Caso casos[] = {
      {"UTC", 2025, 3, 7, "GMT 0"},
      {"America/Sao_Paulo", 2025, 3, 7, "GMT 3"},
      {"America/New_York", 2025, 1, 15, "GMT 5"},
      // Daylight time moves the bias by its hour.
      {"America/New_York", 2025, 7, 15, "GMT 4"},
      {"Europe/Berlin", 2025, 7, 15, "GMT -2"},
      {"Europe/Berlin", 2025, 1, 15, "GMT -1"},
      // Half-hour zones lose the half hour toward zero: bias -330 minutes and 210 minutes.
      {"Asia/Kolkata", 2025, 3, 7, "GMT -5"},
      {"America/St_Johns", 2025, 1, 15, "GMT 3"},
  };
  // Each case sets its zone through testing::FusoHorario, then formats local noon on its date, so
  // both standard and daylight dates are checked.
  for (const Caso& caso : casos) {
    const testing::FusoHorario fuso(caso.Zona);
    const TDateTime meioDia = TDateTime::Encode({caso.Ano, caso.Mes, caso.Dia, 12, 0, 0, 0});
    EXPECT_EQ(TextoFusoHorario(meioDia), caso.Esperado) << caso.Zona << " " << caso.Mes;
  }
}

} // namespace
} // namespace sondex
