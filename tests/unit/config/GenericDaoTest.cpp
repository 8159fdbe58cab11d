// The generic data-access object: SQL values and statements, and the gauge record stored, read,
// changed and removed on the throwaway PostgreSQL server.
#include "config/GenericDAO.h"

#include "ProdutoTeste.h"
#include "config/MedidorTanqueDao.h"
#include "database/ListasScripts.h"
#include "platform/Exception.h"
#include "platform/FormatSettings.h"
#include "support/LogTeste.h"
#include "support/PostgresTeste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace sondex {
namespace {

using testing::BancoTest;
using testing::Momento;
using testing::TProdutoTeste;

using TProdutoDao = TGenericDAO<TProdutoTeste>;

// The record's columns, key first, in the order the SELECT and INSERT texts write them.
const char* const kColunas =
    "med_cd_medidor,med_cd_unidade_negocio,med_ds_rede,med_ds_ip,med_ds_porta_socket,"
    "med_ds_porta_com,med_ds_bits_segundo,med_ds_paridade,med_ds_bitsdados,med_ds_log,"
    "med_ds_tempo,med_ds_posicao,med_ds_protocolo,med_ds_lerdescarga,med_ds_usuario,"
    "med_ds_senha,med_ds_nome_base,med_ds_bitsparada,med_fl_integracaoweb";

// The two bool flags after virgula are the two zero-as-null switches. Either one writes a zero
// integer as " null" with a leading blank, and virgula appends a comma.
std::string Valor(const TPropriedade* p, const TGenericEntity& e, bool virgula = false,
                  bool zero1 = false, bool zero2 = false) {
  return TDaoEntidade::FormatarValorSql(*p, e, virgula, zero1, zero2, 0);
}

TEST(GenericDao, SqlValueOfEachKind) {
  const TClasseEntidade& c = TProdutoTeste::ClasseEntidade();
  TProdutoTeste p;
  const TPropriedade* codigo = c.Propriedade("pro_cd_produto");
  const TPropriedade* estoque = c.Propriedade("pro_qt_estoque");
  const TPropriedade* nome = c.Propriedade("pro_ds_nome");
  const TPropriedade* preco = c.Propriedade("pro_vl_preco");
  const TPropriedade* ativo = c.Propriedade("pro_bl_ativo");
  const TPropriedade* cadastro = c.Propriedade("pro_ts_cadastro");
  const TPropriedade* validade = c.Propriedade("pro_dt_validade");
  const TPropriedade* hora = c.Propriedade("pro_hr_entrega");

  // Zero integers: 0, or " null" with either switch; empty text and zero dates: null.
  EXPECT_EQ(Valor(codigo, p, true), "0,");
  EXPECT_EQ(Valor(codigo, p, true, true), " null,");
  EXPECT_EQ(Valor(estoque, p, false, false, true), " null");
  EXPECT_EQ(Valor(nome, p), "null");
  EXPECT_EQ(Valor(cadastro, p), "null");
  EXPECT_EQ(Valor(validade, p, true), "null,");
  // A false boolean is written as false, never as null.
  EXPECT_EQ(Valor(ativo, p), "false");

  p.pro_cd_produto = -3;
  // A value past 32 bits is written in full.
  p.pro_qt_estoque = 5000000000;
  p.pro_vl_preco = 12.5; // written with "." whatever the regional separator
  p.pro_bl_ativo = true;
  // A timestamp keeps its seconds and a date has no time. A time on the 1899-12-30 base date is
  // written as the time alone.
  p.pro_ts_cadastro = Momento(2025, 3, 7, 9, 5, 3);
  p.pro_dt_validade = Momento(2025, 12, 31);
  p.pro_hr_entrega = Momento(1899, 12, 30, 14, 30);
  EXPECT_EQ(Valor(codigo, p, false, true), "-3");
  EXPECT_EQ(Valor(estoque, p), "5000000000");
  EXPECT_EQ(Valor(preco, p, true), "12.5,");
  EXPECT_EQ(Valor(ativo, p), "true");
  EXPECT_EQ(Valor(cadastro, p), "'2025-03-07 09:05:03'");
  EXPECT_EQ(Valor(validade, p), "'2025-12-31'");
  EXPECT_EQ(Valor(hora, p), "'14:30:00'");

  // Texts are always one literal.
  struct Caso {
    const char* texto;
    const char* sql;
  };
  // Each single quote is doubled. A backslash makes the text an E'' literal with the backslash
  // doubled, so a\'b gives E'a\\''b'.
  for (const Caso& caso : std::vector<Caso>{
           {"O'Brien", "'O''Brien'"},
           {"x'); DROP TABLE medidor_tanque; --", "'x''); DROP TABLE medidor_tanque; --'"},
           {"a\\'b", "E'a\\\\''b'"},
           {"fim\\", "E'fim\\\\'"},
       }) {
    p.pro_ds_nome = caso.texto;
    EXPECT_EQ(Valor(nome, p), caso.sql);
  }
}

TEST(GenericDao, StatementsOfTheGaugeRecord) {
  // The statements are only built as text here, so a connection with no server is enough.
  TConexaoBanco semServidor(TParametrosConexao{});
  TMedidorTanqueDao dao(semServidor, false);
  TMedidorTanque m;
  m.med_cd_medidor = 4;
  m.med_ds_ip = "10.0.0.2";
  m.med_ds_protocolo = "VEDEER_ROOT";
  EXPECT_EQ(dao.getSqlRead("0"),
            std::string("SELECT ") + kColunas + " FROM medidor_tanque WHERE med_cd_medidor = '0'");
  // The key appears only in WHERE, not in SET. The zero business unit is written as 0 while both
  // switches are off, and empty texts are written as null.
  EXPECT_EQ(dao.getSqlUpdate(m, false),
            "UPDATE medidor_tanque SET  med_cd_unidade_negocio = 0,med_ds_rede = null,"
            "med_ds_ip = '10.0.0.2',med_ds_porta_socket = null,med_ds_porta_com = null,"
            "med_ds_bits_segundo = null,med_ds_paridade = null,med_ds_bitsdados = null,"
            "med_ds_log = null,med_ds_tempo = null,med_ds_posicao = null,"
            "med_ds_protocolo = 'VEDEER_ROOT',med_ds_lerdescarga = null,med_ds_usuario = null,"
            "med_ds_senha = null,med_ds_nome_base = null,med_ds_bitsparada = null,"
            "med_fl_integracaoweb = null WHERE med_cd_medidor = 4");
  // Either zero-as-null switch writes the zero business unit as null.
  EXPECT_NE(dao.getSqlUpdate(m, true).find("med_cd_unidade_negocio =  null,"), std::string::npos);
  dao.SetValorZeradoComoNull(true);
  EXPECT_NE(dao.getSqlUpdate(m, false).find("med_cd_unidade_negocio =  null,"), std::string::npos);
  EXPECT_EQ(dao.getSqlDelete(m), "DELETE  FROM medidor_tanque WHERE med_cd_medidor = 4");
  // Read keys are literals too.
  EXPECT_EQ(dao.getSqlRead("0' OR '1'='1").substr(std::string(kColunas).size() + 7),
            " FROM medidor_tanque WHERE med_cd_medidor = '0'' OR ''1''=''1'");
}

class GenericDaoBancoTest : public BancoTest {
protected:
  // A skipped or failed base setup returns early. Only the scripts mentioning medidor_tanque are
  // run, in list order, so the table and its sequence exist before produto_teste is created.
  void SetUp() override {
    BancoTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    // The record's table and sequence as the schema update creates them.
    for (const auto& lista : {ListaScriptsServicos(), ListaScriptsRegistro()}) {
      for (const std::string& sql : lista) {
        if (sql.find("medidor_tanque") != std::string::npos) {
          Banco().Executar(sql);
        }
      }
    }
    Banco().Executar(testing::kCriarProdutoTeste);
  }
  void TearDown() override {
    // The debug mode set by a test is switched off before the base teardown.
    DefinirModoDebug(false);
    BancoTest::TearDown();
  }

  // Collects, in log order, the system log messages that begin with the prefix.
  std::vector<std::string> LinhasSql(const std::string& prefixo) const {
    std::vector<std::string> linhas;
    for (const std::string& m : testing::MensagensDeLog(LogSistema())) {
      if (m.starts_with(prefixo)) {
        linhas.push_back(m);
      }
    }
    return linhas;
  }
};

TEST_F(GenericDaoBancoTest, InsertTakesTheSequenceKeyThenUpdateAndDeleteByKey) {
  TMedidorTanqueDao dao(Banco(), false);
  // This nextval takes 1, so the insert gets key 2 and the entity's 999 is overwritten with it.
  Banco().Executar("select nextval('medidor_tanque_med_cd_medidor_seq')"); // the sequence is at 1
  TMedidorTanque m;
  m.med_cd_medidor = 999;
  m.med_cd_unidade_negocio = 0;
  m.med_ds_ip = "10.0.0.2";
  m.med_ds_senha = "x'); DROP TABLE medidor_tanque; --\\";
  m.med_ds_log = "";
  ASSERT_TRUE(dao.incluir(m, false));
  EXPECT_EQ(m.med_cd_medidor, 2);
  EXPECT_EQ(Valor("select count(*) from medidor_tanque where med_cd_medidor = 2"), "1");
  EXPECT_EQ(Valor("select med_ds_senha from medidor_tanque"), m.med_ds_senha);
  // Empty text is stored as null, and with both switches off the zero unit is stored as 0.
  EXPECT_EQ(Valor("select coalesce(med_ds_log, 'NULL') from medidor_tanque"), "NULL");
  EXPECT_EQ(Valor("select med_cd_unidade_negocio from medidor_tanque"), "0");
  EXPECT_EQ(Valor("select coalesce(med_fl_integracaoweb, 'NULL') from medidor_tanque"), "NULL");
  // The log shows the password as '***', while the table holds the real text.
  EXPECT_EQ(LinhasSql("SQL-INSERT: "),
            std::vector<std::string>{
                std::string("SQL-INSERT: INSERT INTO medidor_tanque ( ") + kColunas +
                " ) VALUES ( 2,0,null,'10.0.0.2',null,null,null,null,null,null,null,null,null,"
                "null,null,'***',null,null,null ) "});

  m.med_ds_ip = "10.0.0.3";
  // Passing true writes the zero unit as null, which the coalesce turns into -1.
  ASSERT_TRUE(dao.alterar(m, true));
  EXPECT_EQ(Valor("select med_ds_ip from medidor_tanque where med_cd_medidor = 2"), "10.0.0.3");
  EXPECT_EQ(Valor("select coalesce(med_cd_unidade_negocio, -1) from medidor_tanque"), "-1");
  ASSERT_EQ(LinhasSql("SQL-UPDATE: ").size(), 1u);
  EXPECT_TRUE(LinhasSql("SQL-UPDATE: ")[0].starts_with(
      "SQL-UPDATE: UPDATE medidor_tanque SET  med_cd_unidade_negocio =  null,"));
  EXPECT_TRUE(LinhasSql("SQL-UPDATE: ")[0].ends_with(" WHERE med_cd_medidor = 2"));
  // The password never reaches the log, whatever the statement.
  EXPECT_NE(LinhasSql("SQL-UPDATE: ")[0].find("med_ds_senha = '***',"), std::string::npos);

  TMedidorTanque outro;
  outro.med_cd_medidor = 77;
  // alterar and excluir return false when no row has the key. The failed delete is still logged.
  EXPECT_FALSE(dao.alterar(outro, false));
  EXPECT_FALSE(dao.excluir(outro));
  ASSERT_TRUE(dao.excluir(m));
  EXPECT_EQ(Valor("select count(*) from medidor_tanque"), "0");
  EXPECT_EQ(LinhasSql("SQL-DELETE: "),
            (std::vector<std::string>{
                "SQL-DELETE: DELETE  FROM medidor_tanque WHERE med_cd_medidor = 77",
                "SQL-DELETE: DELETE  FROM medidor_tanque WHERE med_cd_medidor = 2"}));
}

TEST_F(GenericDaoBancoTest, ReadByKeyAndByQuery) {
  TMedidorTanqueDao dao(Banco(), false);
  Banco().Executar("insert into medidor_tanque (med_cd_medidor, med_cd_unidade_negocio, "
                   "med_ds_ip, med_ds_protocolo, med_fl_integracaoweb) values "
                   "(5, 12, '  10.0.0.9\t', 'EZTECH', 'S')");
  const auto m = dao.Read("5");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->med_cd_medidor, 5);
  EXPECT_EQ(m->med_cd_unidade_negocio, 12);
  EXPECT_EQ(m->med_ds_ip, "10.0.0.9"); // trimmed of blanks and control characters
  EXPECT_EQ(m->med_ds_protocolo, "EZTECH");
  EXPECT_EQ(m->med_fl_integracaoweb, "S");
  EXPECT_EQ(m->med_ds_rede, "");

  // A missing key still gives a record: the configurator then inserts.
  const auto vazio = dao.Read("0");
  ASSERT_TRUE(vazio);
  EXPECT_EQ(vazio->med_cd_medidor, 0);
  // A missing key gives an entity with every default, whose JSON is "{}".
  EXPECT_EQ(vazio->ToJson(), "{}");

  // The table name is accepted in upper case, and a class name, with its qualifiers, is translated
  // to the table.
  const auto primeiro = dao.ReadObject("SELECT * FROM MEDIDOR_TANQUE", true);
  EXPECT_EQ(primeiro->med_ds_protocolo, "EZTECH");
  const auto traduzido = dao.ReadObject(
      "SELECT TMedidorTanque.* FROM TMedidorTanque WHERE TMedidorTanque.med_cd_medidor = 5", true);
  EXPECT_EQ(traduzido->med_cd_unidade_negocio, 12);
  EXPECT_EQ(dao.readList("SELECT * FROM TMedidorTanque").size(), 1u);

  // A key built to break out of its literal is compared as text and rejected by the server.
  EXPECT_THROW(dao.Read("0' OR '1'='1"), EDatabaseError);
  EXPECT_EQ(Valor("select count(*) from medidor_tanque"), "1");
  // A query without one of the record's columns.
  EXPECT_THROW(dao.ReadObject("SELECT med_cd_medidor FROM medidor_tanque", false), EDatabaseError);
}

TEST_F(GenericDaoBancoTest, RowsAreReadByColumnType) {
  // The name's leading blank and trailing CR LF are trimmed when read.
  Banco().Executar("insert into produto_teste values (7, ' Diesel\r\n', 1234.567, -0.25, 77, "
                   "true, '2025-03-07 09:05:03.250', '2025-12-31', '14:30:00')");
  TProdutoDao dao(Banco(), false);
  const auto p = dao.ReadObject("SELECT * FROM produto_teste", false);
  EXPECT_EQ(p->pro_cd_produto, 7);
  EXPECT_EQ(p->pro_ds_nome, "Diesel");
  EXPECT_DOUBLE_EQ(p->pro_vl_preco, 1234.567);
  EXPECT_DOUBLE_EQ(p->pro_vl_real, -0.25);
  EXPECT_EQ(p->pro_qt_estoque, 0); // 64-bit integer columns leave the property unset
  EXPECT_TRUE(p->pro_bl_ativo);
  // Reading keeps the milliseconds of a timestamp.
  EXPECT_EQ(p->pro_ts_cadastro, Momento(2025, 3, 7, 9, 5, 3, 250));
  EXPECT_EQ(p->pro_dt_validade, Momento(2025, 12, 31));
  EXPECT_EQ(p->pro_hr_entrega, Momento(1899, 12, 30, 14, 30));

  // Nulls read as the empty value.
  Banco().Executar("update produto_teste set pro_ds_nome = null, pro_cd_produto = null, "
                   "pro_ts_cadastro = null");
  const auto nulos = dao.ReadObject("SELECT * FROM produto_teste", false);
  EXPECT_EQ(nulos->pro_ds_nome, "");
  EXPECT_EQ(nulos->pro_cd_produto, 0);
  // A null timestamp reads as the value 0.
  EXPECT_EQ(nulos->pro_ts_cadastro.Value(), 0);
}

// TProdutoTeste has no key. The insert uses the entity's own pro_cd_produto, and the update has no
// WHERE, so it changes both rows.
TEST_F(GenericDaoBancoTest, KeylessClassUpdatesEveryRowAndWritesDatesUnambiguously) {
  TProdutoDao dao(Banco(), false);
  TProdutoTeste p;
  p.pro_cd_produto = 1;
  p.pro_ds_nome = "O'Brien";
  p.pro_ts_cadastro = Momento(2025, 3, 7, 9, 5, 3);
  p.pro_dt_validade = Momento(2025, 1, 12);
  p.pro_vl_preco = 12.5;
  // Without GeneratedQry the entity's own key is inserted.
  ASSERT_TRUE(dao.incluir(p, false));
  p.pro_cd_produto = 2;
  ASSERT_TRUE(dao.incluir(p, false));
  // The date reads back as 12 January, and the price column keeps three decimals, "12.500".
  EXPECT_EQ(Valor("select pro_dt_validade::text from produto_teste limit 1"), "2025-01-12");
  EXPECT_EQ(Valor("select pro_vl_preco::text from produto_teste limit 1"), "12.500");

  p.pro_ds_nome = "novo";
  ASSERT_TRUE(dao.alterar(p, false));
  EXPECT_EQ(Valor("select count(*) from produto_teste where pro_ds_nome = 'novo'"), "2");
  EXPECT_TRUE(LinhasSql("SQL-UPDATE: ").back().ends_with("pro_hr_entrega = null "));
}

TEST_F(GenericDaoBancoTest, HelpersTranslateClassNamesAndTransactionsRollBack) {
  TProdutoDao dao(Banco(), false);
  Banco().Executar("insert into produto_teste (pro_cd_produto, pro_ds_nome) values (1, 'a')");
  // The class name becomes the table and the "TProdutoTeste." qualifiers are dropped. The log
  // shows the resulting text with its extra blanks.
  dao.executaUpdateInsert("UPDATE TProdutoTeste SET TProdutoTeste.pro_ds_nome = '12'");
  EXPECT_EQ(LinhasSql("SQL-UPDATE-INSERT: "),
            std::vector<std::string>{
                "SQL-UPDATE-INSERT: UPDATE produto_teste  SET pro_ds_nome  = '12' "});
  EXPECT_EQ(dao.GetFieldSql("select pro_ds_nome from produto_teste"), "12");
  // The first column of the first row is returned as text, and an SQL null gives nullopt.
  EXPECT_EQ(dao.getConteudoCampo("SELECT TProdutoTeste.pro_cd_produto FROM TProdutoTeste"),
            std::optional<std::string>("1"));
  EXPECT_FALSE(dao.getConteudoCampo("select null").has_value());

  // Only the columns the query has; a text column read into an integer property converts.
  TProdutoTeste p;
  p.pro_ds_nome = "fica";
  // Only properties whose columns the query returns are set. The text "12" converts to the integer
  // 12, and pro_ds_nome keeps its value.
  dao.atualizaObj("select pro_ds_nome as pro_cd_produto, true as pro_bl_ativo from produto_teste",
                  p);
  EXPECT_EQ(p.pro_cd_produto, 12);
  EXPECT_TRUE(p.pro_bl_ativo);
  EXPECT_EQ(p.pro_ds_nome, "fica");

  // executaInsertUpdate translates class names, while the native form sends the text as it is.
  // CancelaTransacao undoes the delete, and ConfirmaTransacao keeps it.
  dao.IniciaTransacao();
  EXPECT_TRUE(dao.executaInsertUpdate("DELETE FROM TProdutoTeste"));
  dao.CancelaTransacao();
  EXPECT_EQ(Valor("select count(*) from produto_teste"), "1");
  dao.IniciaTransacao();
  EXPECT_TRUE(dao.executaInsertUpdateSqlNativo("DELETE FROM produto_teste"));
  dao.ConfirmaTransacao();
  EXPECT_EQ(Valor("select count(*) from produto_teste"), "0");
}

TEST_F(GenericDaoBancoTest, KeyQueryIsLoggedInDebugModeAndItsFailureStopsTheInsert) {
  TMedidorTanqueDao dao(Banco(), false);
  DefinirModoDebug(true);
  // Each call runs nextval, so successive calls give 1 and then 2. In debug mode each query is
  // logged with SQL-GETKEY.
  EXPECT_EQ(dao.GetKeyGenerateValue(), "1");
  EXPECT_EQ(dao.GetKeyGenerateValue(), "2");
  EXPECT_EQ(LinhasSql("SQL-GETKEY: ").size(), 2u);
  EXPECT_EQ(LinhasSql("SQL-GETKEY: ").front(),
            "SQL-GETKEY: select nextval('medidor_tanque_med_cd_medidor_seq' )");

  Banco().Executar("DROP SEQUENCE medidor_tanque_med_cd_medidor_seq CASCADE");
  TMedidorTanque m;
  // Without the sequence, the key query raises before any INSERT is built or logged.
  EXPECT_THROW(dao.incluir(m, false), EDatabaseError);
  EXPECT_TRUE(LinhasSql("SQL-INSERT: ").empty());

  // A connection that went away.
  Banco().Desconectar();
  // Once disconnected, Read raises EDatabaseError.
  EXPECT_THROW(dao.Read("1"), EDatabaseError);
}

} // namespace
} // namespace sondex
