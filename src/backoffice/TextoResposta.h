// Reply bodies as UTF-8: validation and the Windows-1252 (Latin-1) conversion of bodies that
// arrive in that single-byte encoding.
#pragma once

#include <string>
#include <string_view>

namespace sondex {

// True when the text is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool Utf8Valido(std::string_view texto);

// The text read as Windows-1252 (which covers ISO-8859-1 and ASCII), written as UTF-8.
std::string Windows1252ParaUtf8(std::string_view texto);

// The charset named by a Content-Type value ("application/json; charset=ISO-8859-1" gives
// "iso-8859-1"), lower-cased and unquoted; empty when none is named.
std::string CharsetDeclarado(std::string_view contentType);

// The body as UTF-8. A body declared as ISO-8859-1, Latin-1 or Windows-1252 is converted; any
// other body that is not valid UTF-8, whatever it declares, is taken as Windows-1252 and
// converted too (back offices and the proxies in front of them answer in it, sometimes under a
// UTF-8 label), so a rejection is never mistaken for a reply that is not JSON.
std::string CorpoEmUtf8(std::string corpo, std::string_view contentType);

} // namespace sondex
