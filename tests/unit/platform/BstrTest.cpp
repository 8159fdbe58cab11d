// BSTRs across a real shared library (each side frees what the other made), the UTF-8
// conversions, and the library loader's errors.
#include "platform/Bstr.h"

#include "platform/DynamicLibrary.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <cstring>

namespace sondex {
namespace {

// The test library path comes from a build-time definition.
const char* const kBiblioteca = SONDEX_BIBLIOTECA_TESTE;

TEST(Bstr, LayoutIsTheByteLengthBeforeTheUnitsAndANulAfter) {
  // TBstr owns the string and frees it when the test ends.
  const TBstr texto(SysAllocStringLen(u"abc", 3));
  std::uint32_t prefixo = 0;
  // The four bytes before the pointer hold the length in bytes: 3 UTF-16 units × 2 = 6.
  std::memcpy(&prefixo, reinterpret_cast<const unsigned char*>(texto.get()) - 4, 4);
  EXPECT_EQ(prefixo, 6u);
  EXPECT_EQ(texto.get()[3], u'\0');
  EXPECT_EQ(SysStringLen(texto.get()), 3u);
  // Null goes through all three calls: allocating from null gives null, its length is 0, and
  // freeing it does nothing.
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  SysFreeString(nullptr);
}

TEST(Bstr, Utf8RoundTripsAndReplacesWhatIsNotText) {
  const struct {
    std::string entrada;
    std::string saida;
  } casos[] = {
      {"", ""},
      {"Tanque 01", "Tanque 01"},
      {"Conex\xC3\xA3o", "Conex\xC3\xA3o"},
      {"\xF0\x9F\x9B\xA2", "\xF0\x9F\x9B\xA2"}, // outside the basic plane: a surrogate pair
      {"a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b"},                            // not UTF-8
      {"\xC3", "\xEF\xBF\xBD"},         // cut inside a sequence
      {"\xE0\x80\x80", "\xEF\xBF\xBD"}, // over-long
  };
  for (const auto& c : casos) {
    const TBstr texto(BstrDeUtf8(c.entrada));
    EXPECT_EQ(Utf8DeBstr(texto.get()), c.saida) << c.entrada;
  }
  // A lone high surrogate is not text, so it becomes U+FFFD, whose UTF-8 form is EF BF BD.
  const char16_t solitario[] = {u'x', 0xD800, u'y'};
  const TBstr texto(SysAllocStringLen(solitario, 3));
  EXPECT_EQ(Utf8DeBstr(texto.get()), "x\xEF\xBF\xBDy");
  EXPECT_EQ(Utf8DeBstr(nullptr), "");
}

TEST(Bstr, ALibraryAndTheBindingFreeEachOthersStrings) {
  TDynamicLibrary biblioteca(kBiblioteca);
  using Ola = char16_t* (*)();
  using Consome = std::int32_t (*)(char16_t*);
  auto ola = reinterpret_cast<Ola>(biblioteca.Simbolo("sondex_teste_ola"));
  auto consome = reinterpret_cast<Consome>(biblioteca.Simbolo("sondex_teste_consome"));
  ASSERT_NE(ola, nullptr);
  ASSERT_NE(consome, nullptr);
  // The string was allocated inside the library, and TBstr frees it on this side.
  const TBstr daBiblioteca(ola());
  EXPECT_EQ(Utf8DeBstr(daBiblioteca.get()), "Ol\xC3\xA1");
  // The BSTR made here is handed to the library, which frees it and returns its length in UTF-16
  // units: "Olá!" is 4.
  EXPECT_EQ(consome(BstrDeUtf8("Ol\xC3\xA1!")), 4);
  // An absent symbol gives null instead of throwing.
  EXPECT_EQ(biblioteca.Simbolo("sondex_nao_existe"), nullptr);
}

TEST(DynamicLibrary, AMissingOrBrokenFileIsAnOsError) {
  // Both a path that does not exist and a file that is not a library raise EOSError.
  EXPECT_THROW(TDynamicLibrary("/nonexistent/EZClient.so"), EOSError);
  EXPECT_THROW(TDynamicLibrary(SONDEX_SOURCE_DIR "/README.md"), EOSError);
}

} // namespace
} // namespace sondex
