// What every fuzz target shares: the set-up that keeps a run inside its own temporary folder, and
// the split of an input into a selector byte, a parameter line and the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace sondex::fuzz {

// Every target's LLVMFuzzerInitialize (Fuzz.cpp) points the station root at a temporary folder
// when none is set (so no log of a run lands on a station), keeps the diagnostic log off and turns
// any restart routine into an abort: a decoder that asks for a restart on bad input is a finding,
// and nothing is ever ended.

// An input as the targets read it: the first byte picks the decoder, the text up to the first
// line feed is its parameter (a tank number, a tag) and the rest is the data. Without a line
// feed the parameter is empty and everything after the selector is the data.
struct TEntradaFuzz {
  std::uint8_t seletor = 0;
  std::string_view parametro;
  std::string_view dados;
  // Everything after the selector, parameter line included.
  std::string_view resto;
};
TEntradaFuzz LerEntrada(const std::uint8_t* dados, std::size_t tamanho);

// One decoder of a target's group.
using TDecodificador = void (*)(const TEntradaFuzz& entrada);
// Runs on the input the decoder its selector picks (the selector modulo their count).
void Decodificar(const std::uint8_t* dados, std::size_t tamanho,
                 std::initializer_list<TDecodificador> decodificadores);

} // namespace sondex::fuzz
