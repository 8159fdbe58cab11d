// A shared library the platform tests load: BSTRs made and freed the way a controller library
// does it, with the C library alone.
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" {

// "Olá" as a BSTR allocated here.
char16_t* sondex_teste_ola() {
  static const char16_t kTexto[] = u"Ol\u00e1";
  const std::uint32_t bytes = 3 * sizeof(char16_t);
  auto* bloco = static_cast<unsigned char*>(std::malloc(4 + bytes + 2));
  std::memcpy(bloco, &bytes, 4);
  std::memcpy(bloco + 4, kTexto, bytes + 2);
  return reinterpret_cast<char16_t*>(bloco + 4);
}

// The units of a BSTR made by the caller, read from its prefix; the BSTR is freed here.
std::int32_t sondex_teste_consome(char16_t* texto) {
  std::uint32_t bytes = 0;
  std::memcpy(&bytes, reinterpret_cast<unsigned char*>(texto) - 4, 4);
  std::free(reinterpret_cast<unsigned char*>(texto) - 4);
  return static_cast<std::int32_t>(bytes / 2);
}

} // extern "C"
