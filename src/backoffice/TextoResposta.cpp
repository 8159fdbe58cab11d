// Reply bodies as UTF-8: validation and the Windows-1252 (Latin-1) conversion of bodies that
// arrive in that single-byte encoding.
#include "backoffice/TextoResposta.h"

#include <array>
#include <cctype>
#include <cstdint>

namespace sondex {
namespace {

// Code points of the bytes 0x80-0x9F in Windows-1252; the five it leaves undefined map to the
// C1 control of the same value, as browsers do.
constexpr std::array<std::uint16_t, 32> kFaixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Labels that name Windows-1252 or the Latin-1 it extends.
constexpr std::array<std::string_view, 9> kRotulosWindows1252 = {
    "iso-8859-1", "iso8859-1", "iso_8859-1",   "iso88591", "latin1",
    "l1",         "cp1252",    "windows-1252", "x-cp1252"};

// Code points here come from kFaixa80 or a byte 0xA0-0xFF, all below 0x10000, so one to three
// bytes suffice: 0xE9 gives C3 A9, and 0x20AC gives E2 82 AC.
void AcrescentarUtf8(std::string& saida, std::uint32_t cp) {
  if (cp < 0x80) {
    saida += static_cast<char>(cp);
  } else if (cp < 0x800) {
    saida += static_cast<char>(0xC0 | (cp >> 6));
    saida += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    saida += static_cast<char>(0xE0 | (cp >> 12));
    saida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    saida += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

} // namespace

bool Utf8Valido(std::string_view texto) {
  const auto continuacao = [&](std::size_t i) {
    return i < texto.size() && (static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80;
  };
  for (std::size_t i = 0; i < texto.size();) {
    const auto b = static_cast<unsigned char>(texto[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t n = 0;
    std::uint32_t cp = 0;
    std::uint32_t minimo = 0;
    // The lead byte gives the count of continuation bytes and the smallest value that length may
    // encode; a lead of 0x80-0xBF or of 0xF8 and up fails.
    if ((b & 0xE0) == 0xC0) {
      n = 1;
      cp = b & 0x1F;
      minimo = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      n = 2;
      cp = b & 0x0F;
      minimo = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      n = 3;
      cp = b & 0x07;
      minimo = 0x10000;
    } else {
      return false;
    }
    for (std::size_t k = 1; k <= n; ++k) {
      // A missing or wrong continuation byte fails, including a sequence cut short by the end of
      // the text.
      if (!continuacao(i + k)) {
        return false;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(texto[i + k]) & 0x3F);
    }
    // C0 80 decodes to 0, below the minimum 0x80, and so is rejected as overlong, like surrogates
    // and values past U+10FFFF.
    if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += n + 1;
  }
  return true;
}

std::string Windows1252ParaUtf8(std::string_view texto) {
  std::string saida;
  // An eighth more room for the bytes that widen to two or three.
  saida.reserve(texto.size() + texto.size() / 8);
  for (const char c : texto) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      saida += c;
    } else if (b < 0xA0) {
      AcrescentarUtf8(saida, kFaixa80[b - 0x80]);
    } else {
      AcrescentarUtf8(saida, b);
    }
  }
  return saida;
}

std::string CharsetDeclarado(std::string_view contentType) {
  std::string minusculo(contentType);
  for (char& c : minusculo) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // Each "charset" is tried until one is a real parameter: in "text/x-charset; charset=utf-8" the
  // first is skipped because it does not follow a ';'.
  for (std::size_t pos = minusculo.find("charset"); pos != std::string::npos;
       pos = minusculo.find("charset", pos + 1)) {
    // Only a parameter name counts: after the ";" that opens it (and any blanks).
    std::size_t antes = pos;
    while (antes > 0 && (minusculo[antes - 1] == ' ' || minusculo[antes - 1] == '\t')) {
      --antes;
    }
    if (antes == 0 || minusculo[antes - 1] != ';') {
      continue;
    }
    std::size_t i = pos + 7;
    while (i < minusculo.size() && (minusculo[i] == ' ' || minusculo[i] == '\t')) {
      ++i;
    }
    if (i >= minusculo.size() || minusculo[i] != '=') {
      continue;
    }
    ++i;
    while (i < minusculo.size() && (minusculo[i] == ' ' || minusculo[i] == '\t')) {
      ++i;
    }
    // The value ends at ';', a quote or a blank: ` charset="UTF-8"` gives "utf-8", and "charset="
    // gives an empty string.
    const bool aspas = i < minusculo.size() && minusculo[i] == '"';
    if (aspas) {
      ++i;
    }
    std::size_t fim = i;
    while (fim < minusculo.size() && minusculo[fim] != ';' && minusculo[fim] != '"' &&
           minusculo[fim] != ' ' && minusculo[fim] != '\t') {
      ++fim;
    }
    return minusculo.substr(i, fim - i);
  }
  return {};
}

std::string CorpoEmUtf8(std::string corpo, std::string_view contentType) {
  const std::string charset = CharsetDeclarado(contentType);
  // Either reason converts: bytes that are not valid UTF-8, or a label in kRotulosWindows1252; a
  // label converts even valid UTF-8, so C3 A7 declared latin1 becomes "Ã§".
  bool converter = !Utf8Valido(corpo);
  for (const auto rotulo : kRotulosWindows1252) {
    converter = converter || charset == rotulo;
  }
  if (!converter) {
    return corpo;
  }
  return Windows1252ParaUtf8(corpo);
}

} // namespace sondex
