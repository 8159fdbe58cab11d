// BSTR: the text layout controller libraries and the binding hand each other (a 4-byte byte length
// before the first UTF-16LE unit, a 16-bit NUL after the last), and its conversions to UTF-8.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace sondex {

using BSTR = char16_t*;

// A new BSTR holding the units (malloc'd, so a library frees it with free(pointer - 4)). Null
// units give an empty text. Throws std::bad_alloc.
BSTR SysAllocStringLen(const char16_t* unidades, std::uint32_t quantidade);
// The NUL-terminated units as a new BSTR; null gives null.
BSTR SysAllocString(const char16_t* texto);
// Frees a BSTR; null does nothing.
void SysFreeString(BSTR texto) noexcept;
// The units of a BSTR (its prefix over two); 0 for null.
std::uint32_t SysStringLen(const char16_t* texto) noexcept;

// UTF-8 text as a new BSTR; bytes that are not valid UTF-8 become U+FFFD.
BSTR BstrDeUtf8(std::string_view texto);
// A BSTR as UTF-8; null is empty, a lone surrogate becomes U+FFFD.
std::string Utf8DeBstr(const char16_t* texto);

struct TLiberaBstr {
  void operator()(char16_t* texto) const noexcept { SysFreeString(texto); }
};
// Owns a BSTR.
using TBstr = std::unique_ptr<char16_t, TLiberaBstr>;

} // namespace sondex
