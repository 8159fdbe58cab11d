// INI files with the private-profile rules: reads, integer forms, writes that keep the rest.
#include "platform/IniFile.h"

#include "platform/Exception.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sondex {
namespace {

using testing::Momento;

class TIniFileTest : public testing::StationTest {
protected:
  std::filesystem::path Arquivo() { return Raiz() / "Conf" / "veeder.ini"; }
};

TEST_F(TIniFileTest, ReadsIgnoreCaseAndTrimValues) {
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
  EXPECT_EQ(ini.ReadString("configuracao", "ip", "x"), "10.0.0.2");
  EXPECT_EQ(ini.ReadString("CONFIGURACAO", "LOG", "x"), "YES");  // first key wins
  EXPECT_EQ(ini.ReadString("CONFIGURACAO", "REDE", "NO"), "NO"); // first section wins
  EXPECT_EQ(ini.ReadString("CONFIGURACAO", "PORTA", "Com3"), "Com3");
  EXPECT_EQ(ini.ReadString("OUTRA", "PORTA", "Com3"), "Com3");
  EXPECT_TRUE(ini.ValueExists("configuracao", "protocolo"));
  EXPECT_FALSE(ini.ValueExists("configuracao", "linha sem igual"));
}

TEST_F(TIniFileTest, MissingFileGivesDefaults) {
  TIniFile ini(Raiz() / "nao-existe.ini");
  EXPECT_EQ(ini.ReadString("A", "B", "padrao"), "padrao");
  EXPECT_EQ(ini.ReadInteger("A", "B", 7), 7);
  EXPECT_FALSE(ini.SectionExists("A"));
}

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
    EXPECT_EQ(TIniFile(Arquivo()).ReadInteger("s", "k", 99), c.esperado) << c.valor;
  }
}

TEST_F(TIniFileTest, EveryReadGoesToTheFile) {
  TIniFile ini(Arquivo());
  Escrever(Arquivo(), "[S]\nK=1\n");
  EXPECT_EQ(ini.ReadInteger("S", "K", 0), 1);
  Escrever(Arquivo(), "[S]\nK=2\n");
  EXPECT_EQ(ini.ReadInteger("S", "K", 0), 2);
}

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

TEST_F(TIniFileTest, WriteCreatesTheFileAndDropsLineBreaksFromValues) {
  std::filesystem::create_directories(Arquivo().parent_path());
  TIniFile ini(Arquivo());
  ini.WriteString("S", "K", "a\r\n[X]\r\nY=1");
  EXPECT_EQ(Ler(Arquivo()), "[S]\nK=a[X]Y=1\n");
  EXPECT_FALSE(ini.SectionExists("X"));
}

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

TEST_F(TIniFileTest, DatesAndTimesUseTheRegionalFormats) {
  std::filesystem::create_directories(Arquivo().parent_path());
  TIniFile ini(Arquivo());
  const TDateTime t = Momento(2025, 3, 7, 14, 30, 5);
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
  EXPECT_EQ(ini.ReadDate("LEITURA", "FALTA", Momento(1988, 1, 1)), Momento(1988, 1, 1));
  ini.WriteString("LEITURA", "HORA_ULTIMA_LEITURA", "25:00:00");
  EXPECT_THROW(ini.ReadTime("LEITURA", "HORA_ULTIMA_LEITURA", {}), EConvertError);
}

} // namespace
} // namespace sondex
