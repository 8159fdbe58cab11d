// TJsonClientDataSet: files moved through Base64 text.
#include "backoffice/JsonClientDataSet.h"
#include "platform/Files.h"

#include <array>

namespace sondex {
namespace {

constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of a Base64 digit, -1 for any other character.
int ValorDigito(unsigned char c) {
  // Built once, on the first call, as a function-local static. Each of the 256 byte values maps to
  // its place in kAlfabeto or to -1, so '=' and blanks also give -1 here.
  static const std::array<int, 256> tabela = [] {
    std::array<int, 256> t{};
    t.fill(-1);
    for (int i = 0; i < 64; ++i) {
      t[static_cast<unsigned char>(kAlfabeto[i])] = i;
    }
    return t;
  }();
  return tabela[c];
}

[[noreturn]] void TextoInvalido() {
  throw EConvertError("Texto Base64 inválido.");
}

std::string Codificar(std::string_view dados) {
  std::string saida;
  // Every 3 input bytes, or a final partial group, become 4 characters. For example, 5 bytes
  // reserve (5+2)/3*4 = 8.
  saida.reserve((dados.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= dados.size(); i += 3) {
    // Packs three bytes into 24 bits, first byte highest. Each 6-bit slice, taken from the top
    // down, picks one character.
    const auto n = static_cast<std::uint32_t>(static_cast<unsigned char>(dados[i])) << 16 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(dados[i + 1])) << 8 |
                   static_cast<unsigned char>(dados[i + 2]);
    saida += kAlfabeto[(n >> 18) & 63];
    saida += kAlfabeto[(n >> 12) & 63];
    saida += kAlfabeto[(n >> 6) & 63];
    saida += kAlfabeto[n & 63];
  }
  // resto is 0, 1 or 2. With one byte 0x4D left, n = 0x4D0000, which yields two digits and then
  // "==".
  const std::size_t resto = dados.size() - i;
  if (resto > 0) {
    std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(dados[i])) << 16;
    if (resto == 2) {
      n |= static_cast<std::uint32_t>(static_cast<unsigned char>(dados[i + 1])) << 8;
    }
    saida += kAlfabeto[(n >> 18) & 63];
    saida += kAlfabeto[(n >> 12) & 63];
    // With two bytes left, the third digit carries the second byte's remaining bits and only one
    // '=' follows.
    saida += resto == 2 ? kAlfabeto[(n >> 6) & 63] : '=';
    saida += '=';
  }
  return saida;
}

// Line breaks and blanks between the digits are skipped; padding may only end the text.
std::string Decodificar(std::string_view texto) {
  std::string digitos;
  digitos.reserve(texto.size());
  std::size_t preenchimento = 0;
  for (const char c : texto) {
    if (c == '\r' || c == '\n' || c == ' ' || c == '\t') {
      continue;
    }
    if (c == '=') {
      ++preenchimento;
      continue;
    }
    // Once any '=' has been seen, a further digit is rejected, as is any character outside the
    // alphabet.
    if (preenchimento > 0 || ValorDigito(static_cast<unsigned char>(c)) < 0) {
      TextoInvalido();
    }
    digitos += c;
  }
  // A single digit in the last group holds only 6 bits, less than a byte, so a digit count of 1
  // mod 4 is invalid. When padding is present, digits plus '=' must fill whole groups of four.
  // Unpadded text with 2 or 3 trailing digits is accepted.
  if (preenchimento > 2 || digitos.size() % 4 == 1 ||
      (preenchimento > 0 && (digitos.size() + preenchimento) % 4 != 0)) {
    TextoInvalido();
  }
  std::string saida;
  saida.reserve(digitos.size() / 4 * 3 + 2);
  std::uint32_t acumulado = 0;
  int bits = 0;
  // Each digit adds 6 bits. Whenever 8 or more are pending, the top byte is written out. For "TQ",
  // 12 bits give one byte and the 4 leftover bits are dropped. Older bits fall off the 32-bit
  // value, but only the lowest bits+8 are ever read.
  for (const char c : digitos) {
    acumulado =
        (acumulado << 6) | static_cast<std::uint32_t>(ValorDigito(static_cast<unsigned char>(c)));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      saida += static_cast<char>((acumulado >> bits) & 0xFF);
    }
  }
  return saida;
}

} // namespace

std::string TJsonClientDataSet::EncodeStreamToBase64(const std::filesystem::path& Filename) {
  int erro = 0;
  // A failed read leaves dados empty and puts the error code in erro. That code goes to
  // ErroEntradaSaida before the content is used.
  const auto dados = LerArquivo(Filename, erro);
  if (!dados) {
    ErroEntradaSaida(erro);
  }
  return Codificar(*dados);
}

void TJsonClientDataSet::Decode64StringToStream(const std::string& Input,
                                                const std::filesystem::path& Caminho) {
  // The whole text is decoded before the write starts, so invalid Base64 throws EConvertError
  // before the file is written.
  GravarArquivoAtomico(Caminho, Decodificar(Input));
}

} // namespace sondex
