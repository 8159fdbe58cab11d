// The statement list files: their format, the lists built into the executable with the sizes the
// counters rely on, and a station's own lists.
#include "database/ListasScripts.h"

#include "database/ListasEmbutidas.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace sondex {
namespace {

class ListasScriptsTest : public testing::StationTest {};

TEST_F(ListasScriptsTest, EntriesRunFromMarkerToMarker) {
  const auto arquivo = Raiz() / "lista.sql";
  Escrever(arquivo, "-- comentário do arquivo\r\n\r\n--@ 0\r\nselect 1\r\n\r\n--@ 1 nota\n"
                    "create table t (\n  v integer -- valor\n);\n\n\n--@ 2\n");
  const std::vector<std::string> lista = LerListaScripts(arquivo);
  ASSERT_EQ(lista.size(), 3U);
  EXPECT_EQ(lista[0], "select 1");
  EXPECT_EQ(lista[1], "create table t (\n  v integer -- valor\n);");
  EXPECT_EQ(lista[2], "");
}

TEST_F(ListasScriptsTest, IndexesOutOfOrderOrMissingFileAreRefused) {
  const auto arquivo = Raiz() / "lista.sql";
  for (const char* texto :
       {"--@ 0\nselect 1\n--@ 2\nselect 2\n", "--@ 1\nselect 1\n", "--@ x\nselect 1\n"}) {
    Escrever(arquivo, texto);
    EXPECT_THROW(LerListaScripts(arquivo), EInOutError) << texto;
  }
  EXPECT_THROW(LerListaScripts(Raiz() / "nada.sql"), EInOutError);
}

TEST_F(ListasScriptsTest, BuiltInListsHaveTheSizesTheCountersCount) {
  // The station root is a fresh folder without Conf/scripts, and nothing else is searched: these
  // are the lists inside the executable.
  ASSERT_FALSE(std::filesystem::exists(PastaScriptsEstacao()));
  const auto servicos = ListaScriptsServicos();
  const auto pdv = ListaScriptsPDV();
  const auto registro = ListaScriptsRegistro();
  ASSERT_EQ(servicos.size(), 263U);
  ASSERT_EQ(pdv.size(), 472U + 1283U + 45U);
  ASSERT_EQ(registro.size(), 45U);
  // The registry list is the point-of-sale list's last part.
  EXPECT_TRUE(std::equal(registro.begin(), registro.end(), pdv.end() - 45));
  // The service list starts by adding its own counter.
  EXPECT_NE(servicos[0].find("idscriptservicos"), std::string::npos);
}

TEST_F(ListasScriptsTest, BuiltInTextsAreTheShippedFilesByteForByte) {
  const std::filesystem::path pasta =
      std::filesystem::path(SONDEX_SOURCE_DIR) / "src" / "database" / "scripts";
  for (const char* nome : {"servicos.sql", "pdv.sql", "pdv_historico.sql", "registro.sql"}) {
    const std::optional<std::string> arquivo = LerArquivo(pasta / nome);
    ASSERT_TRUE(arquivo.has_value()) << nome;
    const std::optional<std::string_view> embutido = TextoListaEmbutida(nome);
    ASSERT_TRUE(embutido.has_value()) << nome;
    EXPECT_TRUE(*embutido == *arquivo) << nome;
  }
  EXPECT_FALSE(TextoListaEmbutida("outra.sql").has_value());
  EXPECT_THROW(CarregarListaScripts("outra.sql"), EInOutError);
}

TEST_F(ListasScriptsTest, StationListsInConfScriptsTakePrecedence) {
  Escrever(CaminhoTalvora("Conf/scripts/servicos.sql"), "--@ 0\nselect 'da estação'\n");
  const auto servicos = ListaScriptsServicos();
  ASSERT_EQ(servicos.size(), 1U);
  EXPECT_EQ(servicos[0], "select 'da estação'");
  // The other lists are still the built-in ones.
  EXPECT_EQ(ListaScriptsRegistro().size(), 45U);
  // A station file that is there but unusable is an error, never a silent fall-back.
  Escrever(CaminhoTalvora("Conf/scripts/servicos.sql"), "--@ 1\nselect 1\n");
  EXPECT_THROW(ListaScriptsServicos(), EInOutError);
  std::filesystem::remove(CaminhoTalvora("Conf/scripts/servicos.sql"));
  std::filesystem::create_directories(CaminhoTalvora("Conf/scripts/servicos.sql"));
  EXPECT_THROW(ListaScriptsServicos(), EInOutError);
}

} // namespace
} // namespace sondex
