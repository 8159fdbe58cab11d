// BSTR: allocation in COM's layout and the UTF-8 conversions.
#include "platform/Bstr.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace sondex {
namespace {

// The replacement character U+FFFD, produced for malformed UTF-8 and for unpaired surrogates.
constexpr char32_t kSubstituto = 0xFFFD;

// Picks the 1 to 4 byte form by range; for example U+00E9 is below 0x800, so it becomes
// 0xC0|(0xE9>>6)=0xC3 followed by 0x80|(0xE9&0x3F)=0xA9. Callers only pass values up to 0x10FFFF.
void AcrescentarUtf8(std::string& saida, char32_t c) {
  if (c < 0x80) {
    saida += static_cast<char>(c);
  } else if (c < 0x800) {
    saida += static_cast<char>(0xC0 | (c >> 6));
    saida += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    saida += static_cast<char>(0xE0 | (c >> 12));
    saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    saida += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    saida += static_cast<char>(0xF0 | (c >> 18));
    saida += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    saida += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The next code point of UTF-8 text from i (advanced past it); U+FFFD for a malformed sequence.
char32_t ProximoUtf8(std::string_view texto, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(texto[k]); };
  // Callers must keep i below the text size; the loop in BstrDeUtf8 does.
  const unsigned char b0 = byte(i++);
  if (b0 < 0x80) {
    return b0;
  }
  int extras = 0;
  char32_t c = 0;
  char32_t minimo = 0;
  // The lead byte's high bits give the number of continuation bytes and the smallest value that
  // length may encode.
  if ((b0 & 0xE0) == 0xC0) {
    extras = 1, c = b0 & 0x1F, minimo = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extras = 2, c = b0 & 0x0F, minimo = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extras = 3, c = b0 & 0x07, minimo = 0x10000;
  } else {
    return kSubstituto;
  }
  for (int k = 0; k < extras; ++k) {
    // A missing or non-continuation byte is not consumed, so the next call decodes it again as the
    // start of a new sequence.
    if (i >= texto.size() || (byte(i) & 0xC0) != 0x80) {
      return kSubstituto;
    }
    c = (c << 6) | (byte(i++) & 0x3F);
  }
  // Rejects overlong forms (C0 80 decodes to 0, below 0x80), values past U+10FFFF and surrogate
  // code points.
  if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    return kSubstituto;
  }
  return c;
}

} // namespace

// The prefix holds the byte count, not the unit count, and the returned pointer is 4 bytes into
// the block; three units take 4+6+2=12 bytes with prefix 6.
BSTR SysAllocStringLen(const char16_t* unidades, std::uint32_t quantidade) {
  const std::size_t bytes = static_cast<std::size_t>(quantidade) * sizeof(char16_t);
  auto* bloco = static_cast<unsigned char*>(std::malloc(4 + bytes + sizeof(char16_t)));
  if (bloco == nullptr) {
    throw std::bad_alloc();
  }
  const auto prefixo = static_cast<std::uint32_t>(bytes);
  std::memcpy(bloco, &prefixo, 4);
  auto* texto = reinterpret_cast<char16_t*>(bloco + 4);
  if (unidades != nullptr && quantidade > 0) {
    std::memcpy(texto, unidades, bytes);
  } else if (quantidade > 0) {
    std::memset(texto, 0, bytes);
  }
  // Written even for zero units, so every result is NUL-terminated.
  texto[quantidade] = u'\0';
  return texto;
}

BSTR SysAllocString(const char16_t* texto) {
  if (texto == nullptr) {
    return nullptr;
  }
  std::uint32_t n = 0;
  while (texto[n] != u'\0') {
    ++n;
  }
  return SysAllocStringLen(texto, n);
}

void SysFreeString(BSTR texto) noexcept {
  if (texto != nullptr) {
    // Frees from the block start, so only pointers from SysAllocStringLen may be passed.
    std::free(reinterpret_cast<unsigned char*>(texto) - 4);
  }
}

std::uint32_t SysStringLen(const char16_t* texto) noexcept {
  if (texto == nullptr) {
    return 0;
  }
  std::uint32_t bytes = 0;
  // memcpy reads the prefix without assuming its alignment; halving turns bytes into units.
  std::memcpy(&bytes, reinterpret_cast<const unsigned char*>(texto) - 4, 4);
  return bytes / sizeof(char16_t);
}

BSTR BstrDeUtf8(std::string_view texto) {
  std::u16string unidades;
  // UTF-16 never needs more units than the UTF-8 had bytes, so this reservation is enough.
  unidades.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    const char32_t c = ProximoUtf8(texto, i);
    // Splits into a surrogate pair; U+1F600 gives 0xF600, so 0xD800+0x3D=0xD83D and
    // 0xDC00+0x200=0xDE00.
    if (c >= 0x10000) {
      unidades += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      unidades += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      unidades += static_cast<char16_t>(c);
    }
  }
  return SysAllocStringLen(unidades.data(), static_cast<std::uint32_t>(unidades.size()));
}

std::string Utf8DeBstr(const char16_t* texto) {
  std::string saida;
  // The length comes from the prefix, so embedded NULs are kept and the pointer must be a real
  // BSTR.
  const std::uint32_t n = SysStringLen(texto);
  for (std::uint32_t i = 0; i < n; ++i) {
    const char16_t u = texto[i];
    // A high surrogate joins only with a following low one; either half alone becomes U+FFFD.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && texto[i + 1] >= 0xDC00 &&
        texto[i + 1] <= 0xDFFF) {
      AcrescentarUtf8(saida, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) +
                                 (static_cast<char32_t>(texto[i + 1]) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AcrescentarUtf8(saida, kSubstituto);
    } else {
      AcrescentarUtf8(saida, u);
    }
  }
  return saida;
}

} // namespace sondex
