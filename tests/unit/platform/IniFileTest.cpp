// INI files with the private-profile rules: reads, integer forms, writes that keep the rest.
#include "platform/IniFile.h"

#include "platform/Exception.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sondex {
namespace {

using testing::Momento;

// Every test works on one file under Raiz()/Conf.
class TIniFileTest : public testing::StationTest {
protected:
  std::filesystem::path Arquivo() { return Raiz() / "Conf" / "veeder.ini"; }
};

TEST_F(TIniFileTest, ReadsIgnoreCaseAndTrimValues) {
  // The content holds a comment, blanks around key and value, a line without '=', a quoted value,
  // a repeated key and a repeated section that differs only in case.
  Escrever(Arquivo(), "; comentario\r\n"
                      "[Configuracao]\r\n"
                      "  Protocolo =  VEDEER_ROOT  \r\n"
                      "linha sem igual\r\n"
                      "IP=\"10.0.0.2\"\r\n"
                      "log=YES\r\n"
                      "log=NO\r\n"
                      "[configuracao]\r\n"
                      "REDE=YES\r\n");
  TIniFile ini(Arquivo());
  EXPECT_EQ(ini.ReadString("CONFIGURACAO", "PROTOCOLO", "x"), "VEDEER_ROOT");
  // The surrounding quotes are removed from the value.
  EXPECT_EQ(ini.ReadString("configuracao", "ip", "x"), "10.0.0.2");
  EXPECT_EQ(ini.ReadString("CONFIGURACAO", "LOG", "x"), "YES");  // first key wins
  EXPECT_EQ(ini.ReadString("CONFIGURACAO", "REDE", "NO"), "NO"); // first section wins
  EXPECT_EQ(ini.ReadString("CONFIGURACAO", "PORTA", "Com3"), "Com3");
  EXPECT_EQ(ini.ReadString("OUTRA", "PORTA", "Com3"), "Com3");
  EXPECT_TRUE(ini.ValueExists("configuracao", "protocolo"));
  // A line without '=' is not a key, even when its whole text is used as the name.
  EXPECT_FALSE(ini.ValueExists("configuracao", "linha sem igual"));
}

TEST_F(TIniFileTest, MissingFileGivesDefaults) {
  // A missing file is not an error: every read returns its default.
  TIniFile ini(Raiz() / "nao-existe.ini");
  EXPECT_EQ(ini.ReadString("A", "B", "padrao"), "padrao");
  EXPECT_EQ(ini.ReadInteger("A", "B", 7), 7);
  EXPECT_FALSE(ini.SectionExists("A"));
}

// "$" and "0x" mark hex. "$FFFFFFFF" wraps to -1 as a 32-bit value. Overflow, trailing text, inner
// blanks, decimals, a bare prefix and an empty value all return the default 99.
TEST_F(TIniFileTest, IntegerForms) {
  struct Caso {
    const char* valor;
    int esperado;
  } casos[] = {
      {"42", 42},
      {" 42 ", 42},
      {"-7", -7},
      {"+7", 7},
      {"$1F", 31},
      {"0x1F", 31},
      {"0X1f", 31},
      {"$FFFFFFFF", -1},
      {"12abc", 99},
      {"abc", 99},
      {"", 99},
      {"1 2", 99},
      {"2147483647", 2147483647},
      {"2147483648", 99},
      {"-2147483648", -2147483647 - 1},
      {"3.5", 99},
      {"$", 99},
      {"0x", 99},
  };
  for (const auto& c : casos) {
    Escrever(Arquivo(), std::string("[S]\nK=") + c.valor + "\n");
    // Section and key are asked in lowercase to show the lookup ignores case.
    EXPECT_EQ(TIniFile(Arquivo()).ReadInteger("s", "k", 99), c.esperado) << c.valor;
  }
}

// The object is built before the file exists and caches nothing, so each read sees the latest
// content.
TEST_F(TIniFileTest, EveryReadGoesToTheFile) {
  TIniFile ini(Arquivo());
  Escrever(Arquivo(), "[S]\nK=1\n");
  EXPECT_EQ(ini.ReadInteger("S", "K", 0), 1);
  Escrever(Arquivo(), "[S]\nK=2\n");
  EXPECT_EQ(ini.ReadInteger("S", "K", 0), 2);
}

// The rewrite keeps the comment, the blank line and the CRLF breaks. A section is matched ignoring
// case but keeps its written case, a new key goes after the last key of its section (before the
// blank line), and a new section goes at the end.
TEST_F(TIniFileTest, WritesKeepOtherSectionsCommentsAndLineBreaks) {
  Escrever(Arquivo(), "; gerado pelo configurador\r\n"
                      "[CONFIGURACAO]\r\n"
                      "PROTOCOLO=VEDEER_ROOT\r\n"
                      "\r\n"
                      "[LEITURA]\r\n"
                      "HORARIOS=08:00;12:00\r\n");
  TIniFile ini(Arquivo());
  ini.WriteString("leitura", "horarios", "09:00");
  ini.WriteString("CONFIGURACAO", "TEMPO", "100");
  ini.WriteInteger("LEITURA_ENTRADA", "POSICAO", 2);
  EXPECT_EQ(Ler(Arquivo()), "; gerado pelo configurador\r\n"
                            "[CONFIGURACAO]\r\n"
                            "PROTOCOLO=VEDEER_ROOT\r\n"
                            "TEMPO=100\r\n"
                            "\r\n"
                            "[LEITURA]\r\n"
                            "HORARIOS=09:00\r\n"
                            "[LEITURA_ENTRADA]\r\n"
                            "POSICAO=2\r\n");
}

// The new file uses LF. CR and LF are stripped from the value, so it cannot open a section of its
// own.
TEST_F(TIniFileTest, WriteCreatesTheFileAndDropsLineBreaksFromValues) {
  std::filesystem::create_directories(Arquivo().parent_path());
  TIniFile ini(Arquivo());
  ini.WriteString("S", "K", "a\r\n[X]\r\nY=1");
  EXPECT_EQ(Ler(Arquivo()), "[S]\nK=a[X]Y=1\n");
  EXPECT_FALSE(ini.SectionExists("X"));
}

// The failed write must raise EInOutError, keep the old content, and leave nothing else in the
// folder.
TEST_F(TIniFileTest, InterruptedWriteLeavesTheOldFileIntact) {
  Escrever(Arquivo(), "[S]\nK=1\n");
  TIniFile ini(Arquivo());
  {
    // The disk refuses the new content halfway through the rewrite.
    testing::LimiteTamanhoArquivo limite(12);
    EXPECT_THROW(ini.WriteString("S", "K", std::string(100, 'x')), EInOutError);
  }
  EXPECT_EQ(Ler(Arquivo()), "[S]\nK=1\n");
  for (const auto& e : std::filesystem::directory_iterator(Arquivo().parent_path())) {
    EXPECT_EQ(e.path().filename(), "veeder.ini") << "leftover temporary file";
  }
}

// A stale ".tmp" beside the file must neither block the next writes nor remain after them.
TEST_F(TIniFileTest, ARewriteKilledMidwayLeavesNothingThatAccumulates) {
  Escrever(Arquivo(), "[S]\nK=1\n");
  // What a writer killed between creating its temporary file and renaming it leaves behind.
  std::filesystem::path restoDeEscrita = Arquivo();
  restoDeEscrita += ".tmp";
  Escrever(restoDeEscrita, "[S]\nK=meio");
  TIniFile ini(Arquivo());
  ini.WriteString("S", "K", "2");
  ini.WriteString("S", "J", "3");
  EXPECT_EQ(Ler(Arquivo()), "[S]\nK=2\nJ=3\n");
  for (const auto& e : std::filesystem::directory_iterator(Arquivo().parent_path())) {
    EXPECT_EQ(e.path().filename(), "veeder.ini") << "leftover temporary file";
  }
}

// When the file cannot be read, writes and deletes raise EInOutError instead of treating it as
// empty and rewriting it, and reads give the default. conferir then checks that the original item
// is untouched.
TEST_F(TIniFileTest, AFileThatCannotBeReadIsNeverOverwritten) {
  std::filesystem::create_directories(Arquivo().parent_path());
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    std::function<void()> conferir;
    bool precisaNaoSerRoot;
  } casos[] = {
      {"a folder in place of the file", [&] { std::filesystem::create_directory(Arquivo()); },
       [&] { EXPECT_TRUE(std::filesystem::is_directory(Arquivo())); }, false},
      {"a link that loops", [&] { std::filesystem::create_symlink("veeder.ini", Arquivo()); },
       [&] {
         EXPECT_TRUE(std::filesystem::is_symlink(Arquivo()));
         EXPECT_EQ(std::filesystem::read_symlink(Arquivo()), "veeder.ini");
       },
       false},
      {"a file without read permission",
       [&] {
         Escrever(Arquivo(), "[AUTENTIFICACAO]\nSENHA=segredo\n");
         std::filesystem::permissions(Arquivo(), std::filesystem::perms::none);
       },
       [&] {
         // Read permission is given back only so the test can see that the content survived.
         std::filesystem::permissions(Arquivo(), std::filesystem::perms::owner_read);
         EXPECT_EQ(Ler(Arquivo()), "[AUTENTIFICACAO]\nSENHA=segredo\n");
       },
       true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // Root ignores the missing permission, so that case cannot fail for it.
    if (c.precisaNaoSerRoot && geteuid() == 0) {
      continue; // root reads the file anyway
    }
    std::filesystem::remove_all(Arquivo());
    c.preparar();
    TIniFile ini(Arquivo());
    EXPECT_THROW(ini.WriteString("LEITURA", "HORA_ULTIMA_LEITURA", "10:00:00"), EInOutError);
    EXPECT_THROW(ini.DeleteKey("AUTENTIFICACAO", "SENHA"), EInOutError);
    EXPECT_EQ(ini.ReadString("AUTENTIFICACAO", "SENHA", "padrao"), "padrao");
    c.conferir();
    std::filesystem::remove_all(Arquivo());
  }
  // Each case removed its own item, so any entry left here is a temporary or lock file from the
  // writer.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Arquivo().parent_path()),
                          std::filesystem::directory_iterator()),
            0)
      << "leftover temporary or lock file";
}

// The rewrite must keep mode 0600. As root, the file is first handed to uid and gid 65534 to check
// that the owner is kept too.
TEST_F(TIniFileTest, ARewriteKeepsThePermissionsAndOwnerOfTheFile) {
  Escrever(Arquivo(), "[AUTENTIFICACAO]\nSENHA=segredo\n");
  ::chmod(Arquivo().c_str(), 0600);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(Arquivo().c_str(), 65534, 65534), 0);
  }
  TIniFile(Arquivo()).WriteString("AUTENTIFICACAO", "LOGIN", "posto");
  struct stat depois {};
  ASSERT_EQ(::stat(Arquivo().c_str(), &depois), 0);
  EXPECT_EQ(depois.st_mode & 07777, 0600u);
  if (root) {
    EXPECT_EQ(depois.st_uid, 65534u);
    EXPECT_EQ(depois.st_gid, 65534u);
  }
  EXPECT_EQ(Ler(Arquivo()), "[AUTENTIFICACAO]\nSENHA=segredo\nLOGIN=posto\n");
}

// Three processes each add 30 keys to the same section at the same time.
TEST_F(TIniFileTest, WritersInOtherProcessesTakeTurns) {
  Escrever(Arquivo(), "[LEITURA_ENTRADA]\n");
  constexpr int kProcessos = 3;
  constexpr int kChaves = 30;
  std::vector<pid_t> filhos;
  for (int p = 0; p < kProcessos; ++p) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int codigo = 0;
      try {
        TIniFile ini(Arquivo());
        for (int k = 0; k < kChaves; ++k) {
          ini.WriteInteger("LEITURA_ENTRADA", "P" + std::to_string(p) + "_" + std::to_string(k), k);
        }
      } catch (...) {
        // Any exception in the child becomes exit code 1, which the parent reports.
        codigo = 1;
      }
      // _exit ends the child without running exit handlers or static destructors inherited from
      // the test process.
      _exit(codigo);
    }
    filhos.push_back(pid);
  }
  for (const pid_t pid : filhos) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // Every key written by every process is there: no rewrite was based on a stale copy.
  TIniFile ini(Arquivo());
  for (int p = 0; p < kProcessos; ++p) {
    for (int k = 0; k < kChaves; ++k) {
      const std::string chave = "P" + std::to_string(p) + "_" + std::to_string(k);
      EXPECT_EQ(ini.ReadInteger("LEITURA_ENTRADA", chave, -1), k) << chave;
    }
  }
  // No lock file may remain once all writers are done.
  EXPECT_FALSE(std::filesystem::exists(Arquivo().string() + ".lock"));
}

TEST_F(TIniFileTest, DatesAndTimesUseTheRegionalFormats) {
  std::filesystem::create_directories(Arquivo().parent_path());
  TIniFile ini(Arquivo());
  const TDateTime t = Momento(2025, 3, 7, 14, 30, 5);
  // Date, time and date-time values are written in the regional text forms and read back as the
  // same parts.
  ini.WriteDate("LEITURA", "DATA_ULTIMA_LEITURA", t);
  ini.WriteTime("LEITURA", "HORA_ULTIMA_LEITURA", t);
  ini.WriteDateTime("LEITURA_ENTRADA", "ULTIMA_ENTRADA_TANQUE_01", t);
  EXPECT_EQ(ini.ReadString("LEITURA", "DATA_ULTIMA_LEITURA", ""), "07/03/2025");
  EXPECT_EQ(ini.ReadString("LEITURA", "HORA_ULTIMA_LEITURA", ""), "14:30:05");
  EXPECT_EQ(ini.ReadString("LEITURA_ENTRADA", "ULTIMA_ENTRADA_TANQUE_01", ""),
            "07/03/2025 14:30:05");
  EXPECT_EQ(ini.ReadDate("LEITURA", "DATA_ULTIMA_LEITURA", {}), t.DatePart());
  EXPECT_EQ(ini.ReadTime("LEITURA", "HORA_ULTIMA_LEITURA", {}), t.TimePart());
  EXPECT_EQ(ini.ReadDateTime("LEITURA_ENTRADA", "ULTIMA_ENTRADA_TANQUE_01", {}), t);
  // A missing key returns the given default date.
  EXPECT_EQ(ini.ReadDate("LEITURA", "FALTA", Momento(1988, 1, 1)), Momento(1988, 1, 1));
  // A stored time that cannot be parsed raises EConvertError instead of returning the default.
  ini.WriteString("LEITURA", "HORA_ULTIMA_LEITURA", "25:00:00");
  EXPECT_THROW(ini.ReadTime("LEITURA", "HORA_ULTIMA_LEITURA", {}), EConvertError);
}

} // namespace
} // namespace sondex
