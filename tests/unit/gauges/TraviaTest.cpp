// The estimate from the station database against the throwaway PostgreSQL: the query's text, the
// estimates the station tables give, references that try to leave their literal, whole cycles, and
// a database that is missing, goes away or lacks a table.
#include "database/UtilsDB.h"
#include "gauges/TraviaProtocolo.h"
#include "platform/Paths.h"
#include "support/PostgresServidor.h"
#include "unit/gauges/CicloControlador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace sondex {
namespace {

using testing::CicloControladorTest;
using testing::EmSequencia;
using Textos = std::vector<std::string>;

TEST(SqlTravia, IsTheFifteenPiecesWithTheReferenceAsALiteral) {
  const std::string literal = "'R''1'";
  const std::string esperado =
      std::string("select     t.tanque,t.data_hora,t.medida - (select coalesce(sum(litros),0) "
                  "from abastecimentos a where cast(a.data + a.hora as timestamp) >= t.data_hora "
                  "and a.tanque = t.tanque and (a.imprimiu is null or a.imprimiu = 'S')) as "
                  "medida from     (     select         ctm.ctm_ts_medida as data_hora, "
                  "ctm.ctm_vl_digitada as medida, ctm.ctm_ds_tanque_referencia as tanque     "
                  "from         caixa_tanque_medida ctm     where         "
                  "ctm.ctm_ds_tanque_referencia = ") +
      literal + "        and ctm.ctm_vl_digitada > 0 " + "union " + "    select " +
      "        tmm.tmm_ts_medida, tmm.tmm_vl_digitada, tmm.tmm_ds_tanque_referencia " +
      "    from " + "        tanque_medida_manual tmm " + "    where " +
      "        tmm_ds_tanque_referencia = " + literal + "        and tmm_vl_digitada > 0 " +
      "    order by " + "        1 desc " + "    limit 1) as t ";
  EXPECT_EQ(SqlTravia("R'1"), esperado);
}

TEST(ParametrosTravia, TheSettingsFileGivesTheConnectionEachKeyWithItsDefault) {
  const TParametrosConexao padrao = ParametrosTravia("/nonexistent/PDVService.ini");
  EXPECT_EQ(padrao.Server, "localhost");
  EXPECT_EQ(padrao.DataBase, "posto");
  EXPECT_EQ(padrao.Password, "907218");
  EXPECT_EQ(padrao.UserName, "postgres");
  EXPECT_EQ(padrao.Port, "5432");
}

// A station whose database (a fresh copy of the station fixture) the family reads, with the
// settings file pointing at it.
class TraviaTest : public CicloControladorTest {
protected:
  void SetUp() override {
    CicloControladorTest::SetUp();
    servidor_ = testing::ServidorDoAmbiente();
    SONDEX_EXIGIR_POSTGRES(servidor_);
    nomeBanco_ = testing::CriarBanco(*servidor_, true);
    EscreverConfiguracaoBanco(servidor_->Porta);
    banco_ = testing::ConectarComo(*servidor_, nomeBanco_);
    Configurar("TRAVIA");
  }
  void TearDown() override {
    LiberarThread();
    banco_.reset();
    if (servidor_ && !nomeBanco_.empty()) {
      testing::RemoverBanco(*servidor_, nomeBanco_);
    }
    CicloControladorTest::TearDown();
  }

  void EscreverConfiguracaoBanco(const std::string& porta) {
    Escrever(CaminhoTalvora("C:\\Talvora\\Conf\\PDVService.ini"),
             "[BANCO DE DADOS]\r\nIP=" + servidor_->Host + "\r\nPORTA=" + porta +
                 "\r\nNOME_BASE=" + nomeBanco_ + "\r\nSENHA=" + UtilsDB::SenhaBanco() + "\r\n");
  }
  void Sql(const std::string& sql) { banco_->Executar(sql); }
  // A measure typed at the cash register or by hand.
  void Medida(const std::string& tabela, const std::string& quando, const std::string& valor,
              const std::string& referencia) {
    if (tabela == "caixa") {
      Sql("insert into caixa_tanque_medida (ctm_ts_medida, ctm_vl_digitada, "
          "ctm_ds_tanque_referencia) values ('" +
          quando + "', " + valor + ", " + QuotedStr(referencia) + ")");
    } else {
      Sql("insert into tanque_medida_manual (tmm_ts_medida, tmm_vl_digitada, "
          "tmm_ds_tanque_referencia) values ('" +
          quando + "', " + valor + ", " + QuotedStr(referencia) + ")");
    }
  }
  void Venda(const std::string& data, const std::string& hora, const std::string& litros,
             const std::string& tanque, const std::string& imprimiu) {
    Sql("insert into abastecimentos (data, hora, litros, tanque, imprimiu) values ('" + data +
        "', '" + hora + "', " + litros + ", " + QuotedStr(tanque) + ", " + imprimiu + ")");
  }

  std::optional<testing::ServidorPostgres> servidor_;
  std::string nomeBanco_;
  std::unique_ptr<TConexaoBanco> banco_;
};

TEST_F(TraviaTest, TheEstimateIsTheNewestPositiveMeasureLessTheSalesSince) {
  // The newer of the two tables wins, whichever it is.
  Medida("caixa", "2025-03-07 10:00", "1000", "M1");
  Medida("manual", "2025-03-07 11:00", "2000", "M1");
  Medida("caixa", "2025-03-07 11:00", "1500", "M2");
  Medida("manual", "2025-03-07 10:00", "2500", "M2");
  // A typed 0, newer in both tables, is passed over for the older positive measure.
  Medida("manual", "2025-03-06 08:00", "900", "Z");
  Medida("caixa", "2025-03-07 11:00", "0", "Z");
  Medida("manual", "2025-03-07 12:00", "0", "Z");
  // A sale at the measure's very time counts, one a second earlier does not; another tank's not.
  Medida("caixa", "2025-03-07 10:00", "1000", "S");
  Venda("2025-03-07", "10:00:00", "100", "S", "'S'");
  Venda("2025-03-07", "09:59:59", "50", "S", "'S'");
  Venda("2025-03-07", "10:30:00", "70", "OUTRO", "'S'");
  // Sales marked 'N' stay; unmarked and 'S' ones go; a sale without litres adds nothing.
  Medida("caixa", "2025-03-07 10:00", "1000", "P");
  Venda("2025-03-07", "10:10:00", "100", "P", "'N'");
  Venda("2025-03-07", "10:20:00", "30", "P", "null");
  Venda("2025-03-07", "10:30:00", "20", "P", "'S'");
  Venda("2025-03-07", "10:40:00", "null", "P", "'S'");
  // Sales beyond the measure give a negative estimate; no measure at all gives none.
  Medida("manual", "2025-03-07 10:00", "100", "N");
  Venda("2025-03-08", "00:00:01", "150.25", "N", "null");
  // References with a quote, a backslash or letters outside ASCII are their own literal.
  Medida("caixa", "2025-03-07 10:00", "700", "Q'1");
  Medida("caixa", "2025-03-07 10:00", "999", "Q");
  Medida("caixa", "2025-03-07 10:00", "321.5", "B\\");
  Medida("manual", "2025-03-07 10:00", "55.125", "GÁS Ç");
  const struct {
    const char* referencia;
    double volume;
  } casos[] = {{"M1", 2000},  {"M2", 1500}, {"Z", 900},   {"S", 900},     {"P", 950},
               {"N", -50.25}, {"NADA", 0},  {"Q'1", 700}, {"B\\", 321.5}, {"GÁS Ç", 55.125}};
  for (const auto& c : casos) {
    EXPECT_DOUBLE_EQ(getDadosTravia(*banco_, c.referencia), c.volume) << c.referencia;
  }
}

TEST_F(TraviaTest, ACycleUploadsThePositiveEstimatesAndLogsEachTank) {
  Medida("caixa", "2025-03-07 10:00", "1234.5", "01");
  Medida("caixa", "2025-03-07 10:00", "50", "03");
  Venda("2025-03-07", "11:00:00", "50", "03", "'S'");
  DefinirTanques({Tanque(11, "01", "01"), Tanque(12, "02", "02"), Tanque(13, "03", "03")});
  Thread().ConectarNoMedidor();

  Thread().Executa();

  const Textos linhas = Linhas();
  const auto consulta = std::find(linhas.begin(), linhas.end(), "Leitura de Tanques Travia");
  ASSERT_NE(consulta, linhas.end());
  ASSERT_NE(consulta + 1, linhas.end());
  EXPECT_NE((consulta + 1)->find("\"tan_ds_referencia\""), std::string::npos) << *(consulta + 1);
  EXPECT_TRUE(EmSequencia(linhas, {"Tamque01", "Medida1234,5", "TANQUE 01 VOLUME: 1234,5",
                                   "Tamque02", "Medida0", "Medida não encontrada", "Tamque03",
                                   "Medida0", "Medida não encontrada", "Voltou para a Thread"}));
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
            Textos{R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":1234.5,)"
                   R"("TAM_BL_CALCULAR_DESCARGA":true}])"});

  // Nothing positive: nothing is sent.
  DefinirTanques({Tanque(12, "02", "02")});
  Thread().Executa();
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR").size(), 1U);
}

TEST_F(TraviaTest, AReferenceBuiltToLeaveItsLiteralStaysInIt) {
  // The server's default would take a backslash as an escape: the connection must not. A
  // reference holds at most three characters on the tank list: "\'" would end the literal early
  // there, and "'--" would comment out the rest of an undoubled query.
  Sql("alter database \"" + nomeBanco_ + "\" set standard_conforming_strings = off");
  const std::string barra = "\\'";
  const std::string comentario = "'--";
  Medida("caixa", "2025-03-07 10:00", "42", barra);
  Medida("manual", "2025-03-07 10:00", "7", comentario);
  DefinirTanques({Tanque(11, "01", barra), Tanque(12, "02", comentario)});
  Thread().ConectarNoMedidor();

  Thread().Executa();

  EXPECT_TRUE(EmSequencia(Linhas(), {"Tamque" + barra, "Medida42",
                                     "TANQUE " + barra + " VOLUME: 42", "Tamque" + comentario,
                                     "Medida7", "TANQUE " + comentario + " VOLUME: 7"}));
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
            Textos{R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":42,"TAM_BL_CALCULAR_DESCARGA":true},)"
                   R"({"TAM_CD_TANQUE":12,"TAM_VL_VOLUME":7,"TAM_BL_CALCULAR_DESCARGA":true}])"});
}

TEST_F(TraviaTest, AnUnreachableDatabaseFailsTheConnectionWithTheDriversReason) {
  EscreverConfiguracaoBanco("1");
  try {
    Thread().ConectarNoMedidor();
    ADD_FAILURE() << "connected";
  } catch (const GeneralError& e) {
    const std::string prefixo = "Erro ao conectar no banco de dados: ";
    EXPECT_EQ(e.Message().substr(0, prefixo.size()), prefixo);
    EXPECT_GT(e.Message().size(), prefixo.size());
  }
}

TEST_F(TraviaTest, ADatabaseThatFailsMidwayEndsTheCycleWithNothingSent) {
  const struct {
    const char* caso;
    std::function<void()> falha;
    const char* mensagem;
  } casos[] = {
      {"gone",
       [this] {
         // Every session of the database but the test's own.
         const std::string proprio = *banco_->Consultar("select pg_backend_pid()").Valor(0, 0);
         Sql("select pg_terminate_backend(pid) from pg_stat_activity where datname = " +
             QuotedStr(nomeBanco_) + " and pid <> " + proprio);
       },
       ""},
      {"no table", [this] { Sql("drop table tanque_medida_manual"); },
       "relation \"tanque_medida_manual\" does not exist"},
      {"no column", [this] { Sql("alter table abastecimentos drop column imprimiu"); },
       "column a.imprimiu does not exist"},
  };
  Medida("caixa", "2025-03-07 10:00", "100", "01");
  DefinirTanques({Tanque(11, "01", "01")});
  for (const auto& c : casos) {
    Thread().ConectarNoMedidor();
    Thread().Executa();
    ASSERT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR").size(), 1U) << c.caso;
    c.falha();

    EXPECT_THROW(Thread().Executa(), ProcessRestartRequested) << c.caso;

    const Textos linhas = Linhas();
    const auto erro = std::find_if(linhas.begin(), linhas.end(), [](const std::string& l) {
      return l.rfind("EDatabaseError Erro: ", 0) == 0;
    });
    ASSERT_NE(erro, linhas.end()) << c.caso;
    EXPECT_NE(erro->find(c.mensagem), std::string::npos) << *erro;
    EXPECT_EQ(*(erro - 1), "Tamque01");
    EXPECT_EQ(*(erro + 1), "Aguarda 60s para reiniciar");
    EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR").size(), 1U) << c.caso;
    // The next run starts afresh: a new thread, a new connection, the table repaired.
    LiberarThread();
    sim_->LimparRegistro();
    std::filesystem::remove_all(Raiz() / "LOG");
    if (std::string(c.caso) == "no table") {
      Sql("create table tanque_medida_manual (tmm_ts_medida timestamp, tmm_vl_digitada numeric, "
          "tmm_ds_tanque_referencia varchar(20))");
    }
  }
}

} // namespace
} // namespace sondex
