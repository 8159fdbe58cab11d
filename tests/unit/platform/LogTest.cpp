// The two logs, the restart routines and the text helpers.
#include "platform/Log.h"

#include "platform/Exception.h"
#include "platform/Processes.h"
#include "platform/Text.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace sondex {
namespace {

using testing::Momento;

// Diagnostic log paths sit under LOG/TraviaSondex in the station root.
class LogTest : public testing::StationTest {
protected:
  std::filesystem::path Diagnostico(const char* relativo) {
    return Raiz() / "LOG" / "TraviaSondex" / relativo;
  }
};

// Folders are year/month/day with zero padding. The file name joins year, month, day and hour
// without leading zeros, so 7/3/2025 09:05 gives "2025379" and minutes play no part.
TEST_F(LogTest, FileAndFolderNamesFollowTheHourWithoutLeadingZeros) {
  struct Caso {
    TDateTime quando;
    const char* diagnostico;
    const char* sistema;
  } casos[] = {
      {Momento(2025, 3, 7, 9, 5), "2025/03/07/TraviaSondex2025379.txt",
       "2025/03/07/SondexWeb_2025379.txt"},
      {Momento(2025, 3, 7, 14), "2025/03/07/TraviaSondex20253714.txt",
       "2025/03/07/SondexWeb_20253714.txt"},
      {Momento(2025, 12, 31, 23, 59, 59, 999), "2025/12/31/TraviaSondex2025123123.txt",
       "2025/12/31/SondexWeb_2025123123.txt"},
      {Momento(2026, 1, 1, 0, 0, 0, 1), "2026/01/01/TraviaSondex2026110.txt",
       "2026/01/01/SondexWeb_2026110.txt"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ArquivoLogDiagnostico(c.quando), Diagnostico(c.diagnostico));
    EXPECT_EQ(ArquivoLogSistemaDe("SondexWeb", c.quando), Raiz() / "LOG" / "SondexWeb" / c.sistema);
  }
  // ArquivoLogSistema takes its time from Clock().
  Clock().Ajustar(Momento(2025, 3, 7, 9));
  EXPECT_EQ(ArquivoLogSistema(), Raiz() / "LOG/SondexWeb/2025/03/07/SondexWeb_2025379.txt");
}

// Each line is "yyyy-mm-dd hh:nn:ss.zzz", a space, the message and CRLF. An empty message still
// gets a line, and both 09:xx writes share the hour-9 file.
TEST_F(LogTest, LinesCarryMillisecondsAndEndWithCrLf) {
  Clock().Ajustar(Momento(2025, 3, 7, 9, 5, 3, 42));
  GravarLog("Atualiza");
  GravarLog("");
  Clock().Ajustar(Momento(2025, 3, 7, 9, 59, 59, 999));
  GravarLog("Inicia Leitura");
  EXPECT_EQ(Ler(Diagnostico("2025/03/07/TraviaSondex2025379.txt")),
            "2025-03-07 09:05:03.042 Atualiza\r\n"
            "2025-03-07 09:05:03.042 \r\n"
            "2025-03-07 09:59:59.999 Inicia Leitura\r\n");
  // The year is a plain number, whatever its width.
  EXPECT_EQ(LinhaDeLog(Momento(999, 1, 2, 3, 4, 5, 6), "x"), "999-01-02 03:04:05.006 x\r\n");
  // A year of five digits is written in full.
  EXPECT_EQ(LinhaDeLog(TDateParts{10000, 12, 31, 23, 59, 59, 999}, ""),
            "10000-12-31 23:59:59.999 \r\n");
}

// Adding 200 ms to 23:59:59.900 gives 00:00:00.100 on the 8th, which lands in a new day folder and
// an hour-0 file.
TEST_F(LogTest, MidnightStartsANewDayFolder) {
  Clock().Ajustar(Momento(2025, 3, 7, 23, 59, 59, 900));
  GravarLog("antes");
  Clock().Avancar(200);
  GravarLog("depois");
  EXPECT_EQ(Ler(Diagnostico("2025/03/07/TraviaSondex20253723.txt")),
            "2025-03-07 23:59:59.900 antes\r\n");
  EXPECT_EQ(Ler(Diagnostico("2025/03/08/TraviaSondex2025380.txt")),
            "2025-03-08 00:00:00.100 depois\r\n");
}

// With the switch off, not even the LOG folder is created.
TEST_F(LogTest, SwitchOffWritesNothing) {
  DefinirLogAtivo(false);
  GravarLog("nada");
  EXPECT_FALSE(std::filesystem::exists(Raiz() / "LOG"));
}

// The system log turns accented letters into plain ones but keeps "ß", skips blank messages, and
// prefixes errors with "ERRO->". The diagnostic log keeps the accents.
TEST_F(LogTest, SystemLogFoldsAccentsAndSkipsBlankMessages) {
  GravarLogSistema("Conexão não é possível: ÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ àâêôûãõáéíóúçüñý ß");
  GravarLogSistema("   ");
  GravarLogSistema("");
  GravarErroSistema("falhou");
  GravarLog("Conexão não é possível");
  const auto sistema = ArquivoLogSistemaDe(NomeExecutavel(), Clock().Agora());
  EXPECT_EQ(Ler(sistema), "2025-03-07 09:05:03.042 Conexao nao e possivel: "
                          "AAEOUAOAEIOUCUNY aaeouaoaeioucuny ß\r\n"
                          "2025-03-07 09:05:03.042 ERRO->falhou\r\n");
  EXPECT_EQ(Ler(Diagnostico("2025/03/07/TraviaSondex2025379.txt")),
            "2025-03-07 09:05:03.042 Conexão não é possível\r\n");
}

// GravarLog raises EInOutError with an "I/O error" message, while GravarLogSistema swallows the
// same failure.
TEST_F(LogTest, UnwritableFolderIsAnInputOutputErrorOnlyForTheDiagnosticLog) {
  // A file where the LOG folder should be makes both folders impossible to create.
  Escrever(Raiz() / "LOG", "not a folder");
  try {
    GravarLog("x");
    ADD_FAILURE() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ClassName(), "EInOutError");
    EXPECT_NE(e.Message().find("I/O error"), std::string::npos);
  }
  EXPECT_NO_THROW(GravarLogSistema("x"));
}

// Two threads each write 10000 lines of 40 identical characters. Each line must be the
// 24-character stamp plus one writer's 40 characters, never a mix.
TEST_F(LogTest, ConcurrentWritersNeverInterleaveInsideALine) {
  Clock().Ajustar(Momento(2025, 3, 7, 10));
  constexpr int kLinhas = 10000;
  auto escritor = [](char marca) {
    const std::string mensagem(40, marca);
    for (int i = 0; i < kLinhas; ++i) {
      GravarLog(mensagem);
    }
  };
  std::thread a(escritor, 'a');
  std::thread b(escritor, 'b');
  a.join();
  b.join();
  const std::string texto = Ler(Diagnostico("2025/03/07/TraviaSondex20253710.txt"));
  int linhasA = 0;
  int linhasB = 0;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    const std::size_t fim = texto.find("\r\n", inicio);
    ASSERT_NE(fim, std::string::npos);
    const std::string linha = texto.substr(inicio, fim - inicio);
    ASSERT_EQ(linha.size(), 24u + 40u) << linha;
    const std::string corpo = linha.substr(24);
    if (corpo == std::string(40, 'a')) {
      ++linhasA;
    } else if (corpo == std::string(40, 'b')) {
      ++linhasB;
    } else {
      FAIL() << "mixed line: " << linha;
    }
    inicio = fim + 2;
  }
  EXPECT_EQ(linhasA, kLinhas);
  EXPECT_EQ(linhasB, kLinhas);
}

// The hook records names instead of ending processes. ReiniciaProcesso gives "SondexWeb", the call
// without an argument gives this program's file name, and Windows and POSIX paths reduce to the
// name without its extension. Only one line reaches the diagnostic log.
TEST_F(LogTest, RestartRoutinesLogAndEndTheNamedProcesses) {
  std::vector<std::string> nomes;
  DefinirGanchoTerminacao([&](const std::string& nome) { nomes.push_back(nome); });
  ReiniciaProcesso();
  ReiniciaProcessoSistema();
  ReiniciaProcessoSistema("C:\\Talvora\\Services\\traviaSondexWeb\\SondexWeb.exe");
  ReiniciaProcessoSistema("/opt/talvora/bin/Outro");
  EXPECT_EQ(nomes,
            (std::vector<std::string>{"SondexWeb", NomeArquivoExecutavel(), "SondexWeb", "Outro"}));
  EXPECT_EQ(Ler(Diagnostico("2025/03/07/TraviaSondex2025379.txt")),
            "2025-03-07 09:05:03.042 Reinicia Processo!\r\n");
}

// CR, LF and NUL become "\r", "\n" and "\0", while other control bytes and the backslash pass
// through unchanged. The explicit length 9 is needed to keep the NUL.
TEST(TextoDispositivo, LineBreaksAndNulBecomeVisibleEscapes) {
  EXPECT_EQ(TextoDispositivo(std::string("a\r\nb\0c\x01\x03\\", 9)), "a\\r\\nb\\0c\x01\x03\\");
  EXPECT_EQ(TextoDispositivo(""), "");
}

// Blanks and tabs split items as well as the delimiter. Quotes keep blanks, a doubled quote is a
// literal quote, and an open quote runs to the end. A trailing delimiter yields an empty item,
// except when only blanks follow it.
TEST(SepararTexto, NonStrictDelimitedText) {
  struct Caso {
    const char* texto;
    std::vector<std::string> itens;
  } casos[] = {
      {"08:00; 12:00;18:30", {"08:00", "12:00", "18:30"}},
      {"08:00;12:00;", {"08:00", "12:00", ""}},
      {"", {}},
      {"   ", {}},
      {"a;;b", {"a", "", "b"}},
      {"a b;c", {"a", "b", "c"}},
      {"a\tb", {"a", "b"}},
      {"\"a b\";c", {"a b", "c"}},
      {"\"a\"\"b\";c", {"a\"b", "c"}},
      {"\"aberto", {"aberto"}},
      {";", {"", ""}},
      {" 08:00 ; ", {"08:00"}},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(SepararTexto(';', c.texto), c.itens) << c.texto;
  }
  EXPECT_EQ(SepararTexto(',', "01,02"), (std::vector<std::string>{"01", "02"}));
}

TEST(NomeExecutavel, IsTheFileNameUpToTheFirstDot) {
  EXPECT_EQ(NomeExecutavel(), SONDEX_PROGRAMA_TESTE);
  EXPECT_EQ(NomeAtePrimeiroPonto("SondexWeb.exe"), "SondexWeb");
  EXPECT_EQ(NomeAtePrimeiroPonto("a.b.c"), "a");
  EXPECT_EQ(NomeAtePrimeiroPonto("SondexWeb"), "SondexWeb");
  // A name starting with a dot gives an empty result.
  EXPECT_EQ(NomeAtePrimeiroPonto(".oculto"), "");
}

// The threadsafe style re-runs the test binary, so the child starts with the switch at its initial
// state. The exit code sets bit 1 if the switch was on at start, bit 2 if it wrote while off, and
// bit 4 if it did not write once on.
TEST(LogSwitch, IsOffInANewProcessUntilSwitchedOn) {
  // A fresh process: the child re-runs this test from the start, apart from what other tests did.
  const std::string estiloAnterior = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string modelo = (std::filesystem::temp_directory_path() / "sondex-log-XXXXXX").string();
  ASSERT_NE(mkdtemp(modelo.data()), nullptr);
  const std::filesystem::path raiz = modelo;
  EXPECT_EXIT(
      {
        setenv("TALVORA_ROOT", raiz.c_str(), 1);
        const bool ligadoAoIniciar = LogAtivo();
        GravarLog("nada");
        const bool escreveuDesligado = std::filesystem::exists(raiz / "LOG");
        DefinirLogAtivo(true);
        GravarLog("agora sim");
        const bool escreveuLigado = std::filesystem::exists(raiz / "LOG");
        std::exit((ligadoAoIniciar ? 1 : 0) | (escreveuDesligado ? 2 : 0) |
                  (escreveuLigado ? 0 : 4));
      },
      ::testing::ExitedWithCode(0), "");
  // The flag is restored so later death tests keep their own style.
  GTEST_FLAG_SET(death_test_style, estiloAnterior);
  std::filesystem::remove_all(raiz);
}

} // namespace
} // namespace sondex
