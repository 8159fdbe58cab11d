// The MEDTEST gauge's 32-byte blocks: requests, acceptance, block text, tank table and values.
#include "gauges/MedTestProtocolo.h"

namespace sondex {
namespace {

// The slot of a block type among the kept blocks; nothing for any other first byte.
std::optional<std::size_t> IndiceTipo(std::uint8_t tipo) {
  // Gives slot 0, 1 or 2 of the kept blocks to the three block types; any other first byte has no
  // slot, and this is what both acceptance and Guardar rely on.
  switch (tipo) {
  case kBlocoTanques1a6:
    return 0;
  case kBlocoTanques7a13:
    return 1;
  case kBlocoTanques14a16:
    return 2;
  default:
    return std::nullopt;
  }
}

} // namespace

TBlocoMedTest PedidoMedTest(std::uint8_t comando) {
  // Value-initialising the array zeroes all 32 bytes, so only byte 0 of a request differs between
  // orders.
  TBlocoMedTest pedido{};
  pedido[0] = comando;
  return pedido;
}

bool BlocoMedTestAceito(const TBlocoMedTest& bloco) {
  // Byte 31 must be non-zero, so a block that arrived short and was zero-padded by the reader is
  // not accepted.
  return IndiceTipo(bloco[0]).has_value() && bloco[1] <= 1 && bloco[31] != 0;
}

std::string TextoBlocoMedTest(const TBlocoMedTest& bloco) {
  std::string texto;
  // At most four characters per byte, three digits plus ";" (255 gives "255;"), so one reservation
  // covers the whole text.
  texto.reserve(bloco.size() * 4);
  for (const std::uint8_t byte : bloco) {
    texto += std::to_string(byte);
    texto += ';';
  }
  return texto;
}

std::int32_t FormataMedidaMEDTEST(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2,
                                  std::uint8_t b3) {
  // Little-endian: bytes 0x10, 0x27, 0x00, 0x00 give 0x2710, that is 10000; four 0xFF bytes give
  // -1.
  const std::uint32_t bits = static_cast<std::uint32_t>(b0) | static_cast<std::uint32_t>(b1) << 8 |
                             static_cast<std::uint32_t>(b2) << 16 |
                             static_cast<std::uint32_t>(b3) << 24;
  // Two's complement: a highest byte of 0x80 or more is a negative value.
  return static_cast<std::int32_t>(bits);
}

std::optional<TPosicaoTanqueMedTest> PosicaoTanqueMedTest(int numero) {
  if (numero >= 1 && numero <= 6) {
    // Tank 1 starts at byte 7 and tank 6 at byte 27, ending at byte 30; tank 13 ends at byte 29
    // and tank 16 at byte 13, so every value fits in the 32 bytes and byte 31 is never part of a
    // value.
    return TPosicaoTanqueMedTest{kBlocoTanques1a6, 7 + 4 * static_cast<std::size_t>(numero - 1)};
  }
  if (numero >= 7 && numero <= 13) {
    return TPosicaoTanqueMedTest{kBlocoTanques7a13, 2 + 4 * static_cast<std::size_t>(numero - 7)};
  }
  if (numero >= 14 && numero <= 16) {
    return TPosicaoTanqueMedTest{kBlocoTanques14a16, 2 + 4 * static_cast<std::size_t>(numero - 14)};
  }
  return std::nullopt;
}

bool TBlocosMedTest::Guardar(const TBlocoMedTest& bloco) {
  const std::optional<std::size_t> indice = IndiceTipo(bloco[0]);
  // A second block of a type already kept is refused, so the first accepted one stays for the
  // cycle.
  if (!indice || blocos_[*indice]) {
    return false;
  }
  blocos_[*indice] = bloco;
  return true;
}

std::optional<std::int32_t> TBlocosMedTest::Valor(int numero) const {
  const std::optional<TPosicaoTanqueMedTest> posicao = PosicaoTanqueMedTest(numero);
  if (!posicao) {
    return std::nullopt;
  }
  // The position only ever names one of the three block types, so IndiceTipo always has a value
  // here.
  const std::optional<TBlocoMedTest>& bloco = blocos_[*IndiceTipo(posicao->tipo)];
  if (!bloco) {
    return std::nullopt;
  }
  const std::size_t i = posicao->inicio;
  return FormataMedidaMEDTEST((*bloco)[i], (*bloco)[i + 1], (*bloco)[i + 2], (*bloco)[i + 3]);
}

} // namespace sondex
