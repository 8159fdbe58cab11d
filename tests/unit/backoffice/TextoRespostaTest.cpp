// Reply bodies as UTF-8: which bytes are valid UTF-8, the charset a Content-Type names, and the
// Windows-1252 conversion of the bodies that need it.
#include "backoffice/TextoResposta.h"

#include <gtest/gtest.h>

namespace sondex {
namespace {

TEST(TextoResposta, Utf8ValidityRejectsMalformedSequences) {
  struct Caso {
    const char* texto;
    bool valido;
  } casos[] = {
      {"", true},
      {"ascii {\"RET\":0}", true},
      {"a\xc3\xa7\xc3\xa3o \xe2\x82\xac \xf0\x9f\x98\x80", true}, // ação € and an emoji
      {"n\xe3o", false},                                          // Latin-1 ã
      {"\xc3", false},                                            // cut short
      {"\xc0\xaf", false},                                        // overlong "/"
      {"\xed\xa0\x80", false},                                    // surrogate
      {"\xf4\x90\x80\x80", false},                                // past U+10FFFF
      {"\x80", false},                                            // lone continuation
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Utf8Valido(c.texto), c.valido) << c.texto;
  }
}

TEST(TextoResposta, BodiesAreConvertedByTheirDeclaredOrGuessedCharset) {
  struct Caso {
    const char* tipo;
    const char* corpo;
    const char* esperado;
  } casos[] = {
      {"application/json; charset=ISO-8859-1", "n\xe3o", "n\xc3\xa3o"},
      {"application/json;charset=\"windows-1252\"", "\x80 \x93x\x94",
       "\xe2\x82\xac \xe2\x80\x9cx\xe2\x80\x9d"},
      {"text/plain; Charset = latin1", "\xe7", "\xc3\xa7"},
      {"application/json", "n\xe3o", "n\xc3\xa3o"},                // undeclared, not UTF-8
      {"", "\xc3\xa7", "\xc3\xa7"},                                // undeclared, UTF-8
      {"application/json; charset=utf-8", "\xc3\xa7", "\xc3\xa7"}, // declared UTF-8
      {"application/json; charset=utf-8", "n\xe3o", "n\xc3\xa3o"}, // mislabelled
      {"application/json; charset=iso-8859-1", "{\"A\":1}", "{\"A\":1}"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(CorpoEmUtf8(c.corpo, c.tipo), c.esperado) << c.tipo << " | " << c.corpo;
  }
  EXPECT_EQ(CharsetDeclarado("text/html; CHARSET=\"UTF-8\"; x=1"), "utf-8");
  EXPECT_EQ(CharsetDeclarado("application/x-charset=latin1"), "");
}

} // namespace
} // namespace sondex
