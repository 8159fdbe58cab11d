// Class identifiers, HRESULT errors, and object creation through real server libraries: the ways a
// server can be missing or refuse, and the release of what was made.
#include "platform/Com.h"

#include "platform/Paths.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace sondex {
namespace {

// Both paths come from build-time definitions. One is a library that serves the classes; the other
// has no class factory.
const char* const kServidor = SONDEX_FUSION_SIM;
const char* const kBibliotecaSemFabrica = SONDEX_BIBLIOTECA_TESTE;

constexpr GUID kClasse = {
    0x86E69455, 0x7FDD, 0x3A4F, {0x90, 0x02, 0x74, 0x73, 0xCD, 0xBB, 0xEA, 0x81}};
constexpr GUID kInterface = {
    0x02295F4A, 0x966D, 0x35ED, {0x8B, 0x2E, 0xE9, 0x43, 0x1F, 0xB9, 0xC2, 0xE1}};

TEST(Guid, TextRoundTripsAndAnythingElseIsAConversionError) {
  const GUID g = StringToGUID("{86E69455-7FDD-3A4F-9002-7473CDBBEA81}");
  EXPECT_EQ(g, kClasse);
  EXPECT_EQ(GUIDToString(g), "{86E69455-7FDD-3A4F-9002-7473CDBBEA81}");
  // Lower-case hexadecimal without braces is accepted as well.
  EXPECT_EQ(StringToGUID("02295f4a-966d-35ed-8b2e-e9431fb9c2e1"), kInterface);
  EXPECT_EQ(GUIDToString(IID_IClassFactory), "{00000001-0000-0000-C000-000000000046}");
  EXPECT_FALSE(kClasse == kInterface);
  // The bad texts are empty text, empty braces, an unclosed brace, a short identifier, a misplaced
  // hyphen, a wrong separator and a non-hex digit.
  for (const char* texto :
       {"", "{}", "{86E69455-7FDD-3A4F-9002-7473CDBBEA81", "86E69455-7FDD-3A4F-9002-7473CDBBEA8",
        "86E69455-7FDD-3A4F-90027473CDBBEA81-", "86E69455+7FDD-3A4F-9002-7473CDBBEA81",
        "G6E69455-7FDD-3A4F-9002-7473CDBBEA81"}) {
    EXPECT_THROW(StringToGUID(texto), EConvertError) << texto;
  }
}

TEST(Hresult, FailuresAreRaisedWithTheCodeInHexadecimal) {
  // Values that are not failures, such as S_OK and 1, are returned unchanged.
  EXPECT_EQ(OleCheck(S_OK), S_OK);
  EXPECT_EQ(OleCheck(1), 1);
  try {
    OleCheck(E_FAIL);
    ADD_FAILURE();
  } catch (const EOleSysError& e) {
    EXPECT_EQ(e.Message(), "Unspecified error (0x80004005)");
    EXPECT_EQ(e.ErrorCode(), E_FAIL);
    EXPECT_EQ(e.ClassName(), "EOleSysError");
  }
  // A code without a known description gets the generic "OLE error" text, still followed by its
  // hexadecimal value.
  EXPECT_EQ(EOleSysError(static_cast<HRESULT>(0x8FFF0001)).Message(), "OLE error (0x8FFF0001)");
}

class CriacaoCom : public testing::StationTest {
protected:
  // FUSION_SIM_LOG sends the server library's call log to a file under the test root. TearDown
  // removes the variable so later tests do not write to it.
  void SetUp() override {
    StationTest::SetUp();
    registro_ = Raiz() / "chamadas.log";
    setenv("FUSION_SIM_LOG", registro_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("FUSION_SIM_LOG");
    StationTest::TearDown();
  }
  // The message of the creation's failure.
  static std::string Falha(const std::filesystem::path& biblioteca, const GUID& clsid,
                           const GUID& iid) {
    // Falha returns the failure's message, or "no error" when creation succeeds.
    try {
      CriarObjetoCom(biblioteca, clsid, iid);
    } catch (const EOleSysError& e) {
      return e.Message();
    }
    return "no error";
  }
  std::filesystem::path registro_;
};

TEST_F(CriacaoCom, TheClassLivesInTheInterfaceFolderUnderItsIdentifier) {
  // A class's library is the Interface folder, plus the identifier without braces, plus ".so".
  EXPECT_EQ(BibliotecaDaClasse(kClasse),
            Raiz() / "Interface" / "86E69455-7FDD-3A4F-9002-7473CDBBEA81.so");
  std::filesystem::create_directories(Raiz() / "Interface");
  // The symlink puts the server where CoCreateInstance looks for this class.
  std::filesystem::create_symlink(kServidor, BibliotecaDaClasse(kClasse));

  TObjetoCom objeto = CoCreateInstance(kClasse, kInterface);
  ASSERT_TRUE(objeto);
  // The class factory is released as soon as the object exists, so only the object stays alive.
  EXPECT_EQ(Ler(registro_), "DllGetClassObject\nCreateInstance\nrelease factory\n");
  // Moving empties the source. Reset then releases the object exactly once, which adds the final
  // log line.
  TObjetoCom movido = std::move(objeto);
  EXPECT_FALSE(objeto);
  movido.Reset();
  EXPECT_EQ(Ler(registro_),
            "DllGetClassObject\nCreateInstance\nrelease factory\nrelease interop\n");
}

TEST_F(CriacaoCom, AMissingOrUnusableServerIsAnOleError) {
  const GUID outraClasse = StringToGUID("{11111111-2222-3333-4444-555555555555}");
  const auto comeca = [](const std::string& texto, const std::string& inicio) {
    return texto.compare(0, inicio.size(), inicio) == 0;
  };
  // These messages carry more detail after the code, so only their beginning is checked.
  EXPECT_TRUE(
      comeca(Falha(Raiz() / "nada.so", kClasse, kInterface), "Class not registered (0x80040154)"));
  EXPECT_TRUE(comeca(Falha(SONDEX_SOURCE_DIR "/README.md", kClasse, kInterface),
                     "Error in the DLL (0x800401F9)"));
  EXPECT_EQ(Falha(kBibliotecaSemFabrica, kClasse, kInterface),
            "Error in the DLL (0x800401F9): " + std::string(kBibliotecaSemFabrica) +
                " exports no DllGetClassObject");
  // A wrong class is refused inside DllGetClassObject, so no factory is made. A wrong interface
  // gets a factory whose CreateInstance refuses, and that factory is still released.
  EXPECT_EQ(Falha(kServidor, outraClasse, kInterface),
            "ClassFactory cannot supply requested class (0x80040111)");
  EXPECT_EQ(Falha(kServidor, kClasse, outraClasse), "No such interface supported (0x80004002)");
  // The refusals made nothing that was not released.
  EXPECT_EQ(Ler(registro_), "DllGetClassObject\nDllGetClassObject\nCreateInstance\n"
                            "release factory\n");
}

} // namespace
} // namespace sondex
