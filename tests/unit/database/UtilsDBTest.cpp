// The local database connection: settings file choice, built password, connection errors and
// single statements on the throwaway server.
#include "database/UtilsDB.h"

#include "database/ConfiguracaoBanco.h"
#include "database/SenhaBanco.h"
#include "platform/Exception.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "support/PostgresTeste.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sondex {
namespace {

using testing::BancoTest;
using testing::StationTest;

class ConfiguracaoBancoTest : public StationTest {};

// The chooser takes a program title, the executable's folder and the executable's name, and
// returns one settings path; the three calls below cover each way of choosing.
TEST_F(ConfiguracaoBancoTest, SettingsFileFollowsTheThreeRules) {
  const std::filesystem::path pastaExe = Raiz() / "Services" / "traviaSondexWeb";
  const std::filesystem::path proprio = pastaExe / "Conf" / "SondexWeb.ini";
  // Expected paths are built from the Windows-style names through CaminhoTalvora, because the
  // chooser's results are compared against them.
  const std::filesystem::path servico = CaminhoTalvora("C:\\Talvora\\Conf\\PDVService.ini");

  // Without a file named after the executable, the service file.
  EXPECT_EQ(EscolherArquivoConfiguracaoBanco("SondexWeb", pastaExe, "SondexWeb"), servico);
  // A "Conf" folder beside the executable with the executable's own file takes precedence; the
  // name is cut at its first ".".
  Escrever(proprio, "[BANCO DE DADOS]\r\nIP=10.0.0.9\r\n");
  EXPECT_EQ(EscolherArquivoConfiguracaoBanco("SondexWeb", pastaExe, "SondexWeb"), proprio);
  // "SondexWeb.v2.exe" is cut to "SondexWeb", so it finds the same SondexWeb.ini; the title's
  // ".exe" plays no part here.
  EXPECT_EQ(EscolherArquivoConfiguracaoBanco("SondexWeb.exe", pastaExe, "SondexWeb.v2.exe"),
            proprio);
  // The point-of-sale program's title wins over both.
  EXPECT_EQ(EscolherArquivoConfiguracaoBanco("TalvoraPDV", pastaExe, "SondexWeb"),
            CaminhoTalvora("C:\\Talvora\\Conf\\PDV.ini"));
}

TEST_F(ConfiguracaoBancoTest, MissingOrUnreadableFileGivesTheDefaults) {
  const std::filesystem::path arquivo = Raiz() / "Conf" / "PDVService.ini";
  // Two passes: first with nothing at the path, then with a directory there. Both must give the
  // same four defaults.
  for (bool existe : {false, true}) {
    if (existe) {
      // A folder where the file should be cannot be read as a file.
      std::filesystem::create_directories(arquivo);
    }
    // IP, port, base and user all fall back on their defaults; none of them is read from the
    // missing or unreadable file.
    const TConfiguracaoBanco c = LerConfiguracaoBanco(arquivo);
    EXPECT_EQ(c.IP, "localhost");
    EXPECT_EQ(c.Porta, "5432");
    EXPECT_EQ(c.NomeBase, "posto");
    EXPECT_EQ(c.Usuario, "postgres");
  }
}

TEST(GerarSenhaBanco, CombinesEachByteWithTheKeyInLowerCaseHex) {
  // 'A' ^ 'a' = 0x20, 'B' ^ 'b' = 0x20, 'C' ^ 'a' (key wraps) = 0x22.
  EXPECT_EQ(UtilsDB::GerarSenhaBanco("ABC", "ab"), "202022");
  // Without a key each byte is taken as it is.
  EXPECT_EQ(UtilsDB::GerarSenhaBanco("Az9", ""), "417a39");
  // An empty text gives an empty result whatever the key, since each output pair comes from one
  // input byte.
  EXPECT_EQ(UtilsDB::GerarSenhaBanco("", "ab"), "");

  // A 30-byte text becomes 60 hex characters, two per byte. The key's length only sets where it
  // wraps.
  EXPECT_EQ(kTextoSenhaBanco.size(), 30U);
  EXPECT_EQ(kChaveSenhaBanco.size(), 99U);
  const std::string senha = UtilsDB::SenhaBanco();
  EXPECT_EQ(senha.size(), 60U);
  // Only the digits and a to f may appear, which rules out upper-case hex.
  EXPECT_EQ(senha.find_first_not_of("0123456789abcdef"), std::string::npos);
  // SenhaBanco is the combination of the two built-in constants, so changing either constant
  // changes the database password.
  EXPECT_EQ(senha, UtilsDB::GerarSenhaBanco(kTextoSenhaBanco, kChaveSenhaBanco));
}

TEST(QuotedStr, DoublesInnerQuotes) {
  // QuotedStr wraps its text in single quotes and doubles each quote inside it, so even the empty
  // text gives two quote characters.
  EXPECT_EQ(QuotedStr(""), "''");
  EXPECT_EQ(QuotedStr("d'água"), "'d''água'");
  // The statement text stays inside one literal: its leading quote is doubled, so the literal is
  // not closed early.
  EXPECT_EQ(QuotedStr("'; drop table x; --"), "'''; drop table x; --'");
}

class ServidorForaTest : public StationTest {};

TEST_F(ServidorForaTest, RaisingModeEndsWithTheFixedMessageAndLogsTheDriverReason) {
  // The settings point at port 1 on the loopback address, so the connection attempt fails at once.
  Escrever(CaminhoTalvora("C:\\Talvora\\Conf\\PDVService.ini"),
           "[BANCO DE DADOS]\r\nIP=127.0.0.1\r\nPORTA=1\r\nNOME_BASE=posto\r\n");
  int dialogos = 0;
  // The hook counts dialog calls; raising mode must not show the dialog.
  UtilsDB::DefinirDialogoConexao([&](const std::filesystem::path&) { ++dialogos; });
  try {
    UtilsDB::getConexao(false);
    ADD_FAILURE() << "no error raised";
  } catch (const Exception& erro) {
    // The raised message is the fixed prefix followed by the same fixed text. The driver's own
    // reason is left out of it.
    EXPECT_EQ(erro.Message(),
              "Erro ao conectar no banco de dados: Erro ao conectar no banco de dados");
  }
  EXPECT_EQ(dialogos, 0);
  // The system log file is found by the executable's name and the clock's current date.
  const std::string log = Ler(ArquivoLogSistemaDe(NomeExecutavel(), Clock().Agora()));
  // The driver's reason is kept only in the log, after the same prefix.
  EXPECT_NE(log.find(" Erro ao conectar no banco de dados: connection to server at "),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(" Erro ao conectar no banco de dados\r\n"), std::string::npos) << log;
  // The empty hook is set again so later tests do not count into this test's variable; ADD_FAILURE
  // does not return, so this line is still reached.
  UtilsDB::DefinirDialogoConexao({});
}

TEST_F(ServidorForaTest, DialogModeShowsTheDialogForTheChosenFileAndReturnsUnconnected) {
  const auto arquivo = CaminhoTalvora("C:\\Talvora\\Conf\\PDVService.ini");
  Escrever(arquivo, "[BANCO DE DADOS]\r\nIP=127.0.0.1\r\nPORTA=1\r\nNOME_BASE=posto\r\n");
  std::vector<std::filesystem::path> dialogos;
  UtilsDB::DefinirDialogoConexao([&](const std::filesystem::path& p) { dialogos.push_back(p); });
  auto conexao = UtilsDB::getConexao(true);
  // The hook is cleared before ASSERT_TRUE, which returns on failure and would otherwise leave it
  // pointing at this test's local vector.
  UtilsDB::DefinirDialogoConexao({});
  ASSERT_TRUE(conexao);
  EXPECT_FALSE(conexao->Conectado());
  // The dialog is shown once, with exactly the settings file that was chosen.
  EXPECT_EQ(dialogos, std::vector<std::filesystem::path>{arquivo});
}

TEST_F(ServidorForaTest, ExplicitSettingsNeverThrow) {
  // It starts true so that reading false afterwards proves the call wrote the flag.
  bool conectado = true;
  // Host, base and port come as arguments, and the port text is not a number. The failure shows up
  // in the flag and the returned connection, never as an exception.
  auto conexao = UtilsDB::getConexao(conectado, "127.0.0.1", "posto", "porta-invalida");
  ASSERT_TRUE(conexao);
  EXPECT_FALSE(conectado);
  EXPECT_FALSE(conexao->Conectado());
}

class UtilsDBBancoTest : public BancoTest {};

TEST_F(UtilsDBBancoTest, ConnectsAsPostgresWithTheExecutableAsApplicationName) {
  // Another user in the settings changes nothing for this connection.
  Escrever(CaminhoTalvora("C:\\Talvora\\Conf\\PDVService.ini"),
           "[BANCO DE DADOS]\r\nIP=" + Servidor().Host + "\r\nPORTA=" + Servidor().Porta +
               "\r\nNOME_BASE=" + NomeBanco() + "\r\nUSUARIO=outro\r\nSENHA=x\r\n");
  // USUARIO=outro and SENHA=x are in the file, yet the server reports postgres as the current
  // user.
  auto conexao = UtilsDB::getConexao(false);
  ASSERT_TRUE(conexao->Conectado());
  const auto linha = conexao->Consultar("select current_user, current_database(), "
                                        "current_setting('application_name')");
  EXPECT_EQ(linha.Valor(0, 0), "postgres");
  EXPECT_EQ(linha.Valor(0, 1), NomeBanco());
  // The application name is the executable's name, which for this test binary is sondex_tests.
  EXPECT_EQ(linha.Valor(0, 2), "sondex_tests");
}

TEST_F(UtilsDBBancoTest, StatementsReachTheServerUnchanged) {
  // Parameter markers, macros, escape sequences and backslashes are the server's business.
  const std::string sql = "select ':nome' || '&macro' || '!x' || '{fn now()}' || '?' || 'a\\b'";
  // The C++ literal holds a single backslash, and the result keeps it, so no client-side escape or
  // parameter processing took place.
  EXPECT_EQ(Valor(sql), ":nome&macro!x{fn now()}?a\\b");
}

TEST_F(UtilsDBBancoTest, DirectStatementsReturnRowsAffectedAndRaiseErrors) {
  // The third argument turns statement logging on or off.
  UtilsDB::ExecutarSqlDireto("create table t (v integer)", Banco(), false);
  EXPECT_EQ(UtilsDB::ExecutarSqlDireto("insert into t values (1), (2), (3)", Banco(), true), 3);
  // Only the rows holding 2 and 3 match v > 1, so two rows are affected.
  EXPECT_EQ(UtilsDB::ExecutarSqlDireto("update t set v = v + 1 where v > 1", Banco(), false), 2);
  // A missing table reaches the caller as EDatabaseError rather than a return value.
  EXPECT_THROW(UtilsDB::ExecutarSqlDireto("insert into nada values (1)", Banco(), false),
               EDatabaseError);
  // With log on, the statement is in the system log.
  EXPECT_NE(LogSistema().find(" insert into t values (1), (2), (3)\r\n"), std::string::npos);
}

TEST_F(UtilsDBBancoTest, FieldContentIsZeroOnAnyErrorWithTheSqlErro1Line) {
  struct Caso {
    const char* sql;
    int esperado;
  };
  // The rules shown are: the first column of the first row; decimals truncated (12.9 gives 12);
  // true gives 1; and null, no row, text that is not a number, or a failed statement all give 0.
  const Caso casos[] = {
      {"select 42", 42},   {"select 7::bigint, 9", 7},  {"select 12.9", 12},
      {"select true", 1},  {"select null::integer", 0}, {"select 1 where false", 0},
      {"select 'abc'", 0}, {"select * from nada", 0},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(UtilsDB::ExecutarSqlConteudoCampo(caso.sql, Banco(), false), caso.esperado)
        << caso.sql;
  }
  // Only the failed statement logs an error line, made of ERRO->SqlErro1, the statement, " - " and
  // the server's message.
  EXPECT_NE(LogSistema().find(" ERRO->SqlErro1 select * from nada - ERROR:  relation \"nada\" "
                              "does not exist"),
            std::string::npos)
      << LogSistema();
}

TEST_F(UtilsDBBancoTest, TransactionsCommitAndRollBack) {
  UtilsDB::ExecutarSqlDireto("create table t (v integer)", Banco(), false);
  UtilsDB::beginTransacao(Banco());
  EXPECT_TRUE(Banco().EmTransacao());
  UtilsDB::ExecutarSqlDireto("insert into t values (1)", Banco(), false);
  UtilsDB::RollBack(Banco());
  EXPECT_FALSE(Banco().EmTransacao());
  // The rollback discarded the insert made inside the transaction.
  EXPECT_EQ(Valor("select count(*) from t"), "0");
  UtilsDB::beginTransacao(Banco());
  UtilsDB::ExecutarSqlDireto("insert into t values (2)", Banco(), false);
  UtilsDB::commit(Banco());
  // The sum is 2 because the only committed row is the one holding 2.
  EXPECT_EQ(Valor("select sum(v) from t"), "2");
}

} // namespace
} // namespace sondex
