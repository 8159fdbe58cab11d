// Every spelling of a station path lands on one canonical file or folder under the root.
#include "platform/Paths.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace sondex {
namespace {

// The fixture supplies Raiz(), the station root under which every expected path below is built.
class PathsTest : public testing::StationTest {};

TEST_F(PathsTest, SpellingsLandOnOneCanonicalPath) {
  // Each case pairs a spelling of a station path with the path expected relative to the root; an
  // empty relative path stands for the root itself.
  struct Caso {
    const char* caminho;
    const char* relativo;
  } casos[] = {
      {"C:\\Talvora\\Conf\\veeder.ini", "Conf/veeder.ini"},
      {"C:\\Talvora\\conf\\Veeder.ini", "Conf/veeder.ini"},
      {"c:/TALVORA/CONF/VEEDER.INI", "Conf/veeder.ini"},
      {"Conf\\veeder.ini", "Conf/veeder.ini"},
      {"C:\\TALVORA\\LOG\\TraviaSondex\\", "LOG/TraviaSondex"},
      {"C:\\Talvora\\LOG\\SondexWeb", "LOG/SondexWeb"},
      {"C:\\TALVORA\\LOG\\PDV\\", "LOG/PDV"},
      {"C:\\Talvora\\log\\pdv", "LOG/PDV"},
      {"C:\\Talvora\\Conf\\PDVService.ini", "Conf/PDVService.ini"},
      {"C:\\Talvora\\Conf\\sondexweb.ini", "Conf/SondexWeb.ini"},
      {"C:\\Talvora\\Interface\\", "Interface"},
      {"C:\\Talvora\\Services\\TraviaSondexWeb\\SondexWeb", "Services/traviaSondexWeb/SondexWeb"},
      {"C:\\Talvora\\Outra\\Coisa.txt", "Outra/Coisa.txt"},
      // Windows suffixes of the system's own program, script and library.
      {"C:\\TALVORA\\Services\\traviaSondexWeb\\SondexWeb.exe",
       "Services/traviaSondexWeb/SondexWeb"},
      {"C:\\Talvora\\instala\\criabanco.bat", "instala/criabanco.sh"},
      {"C:\\Talvora\\Interface\\EZClient.dll", "Interface/EZClient.so"},
      {"C:\\Talvora\\Interface\\ezclient.DLL", "Interface/EZClient.so"},
      {"C:\\Talvora\\Outra\\Coisa.exe", "Outra/Coisa.exe"},
      {"C:\\Talvora\\Outra\\Coisa.dll", "Outra/Coisa.dll"},
      // "." and ".." never lead out of the root.
      {"C:\\Talvora\\LOG\\.\\PDV\\..\\SondexWeb", "LOG/SondexWeb"},
      {"LOG\\PDV\\..\\..\\..\\etc\\passwd", "etc/passwd"},
      {"C:\\Talvora\\..\\..\\Conf\\veeder.ini", "Conf/veeder.ini"},
      {"../../..", ""},
  };
  // The cases run in one test, and the streamed path names the failing spelling.
  for (const auto& c : casos) {
    const std::string relativo = c.relativo;
    // An empty relative path is compared against Raiz() alone, because appending an empty path
    // with std::filesystem adds a trailing separator that would not compare equal; so "../../.."
    // is expected to land exactly on the root.
    EXPECT_EQ(CaminhoTalvora(c.caminho), relativo.empty() ? Raiz() : Raiz() / relativo)
        << c.caminho;
  }
  // The gauge configuration file resolves to the same canonical spelling as the first cases in the
  // table.
  EXPECT_EQ(ArquivoConfiguracaoVeeder(), Raiz() / "Conf" / "veeder.ini");
}

// A plain test rather than the fixture, with TALVORA_ROOT taken away so the fallback root
// /opt/talvora shows in the result.
TEST(Paths, DefaultRootWithoutTheVariable) {
  const char* anterior = std::getenv("TALVORA_ROOT");
  // The value is copied before unsetenv, since the pointer getenv returned may not stay valid once
  // the environment changes.
  const std::string guardado = anterior != nullptr ? anterior : "";
  unsetenv("TALVORA_ROOT");
  EXPECT_EQ(CaminhoTalvora("C:\\Talvora\\Conf\\veeder.ini"), "/opt/talvora/Conf/veeder.ini");
  // The variable is put back only when it existed, so the environment after this test matches the
  // one before it.
  if (anterior != nullptr) {
    setenv("TALVORA_ROOT", guardado.c_str(), 1);
  }
}

} // namespace
} // namespace sondex
