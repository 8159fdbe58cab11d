// The simulator's configuration text: one item per line, "#" comments, words separated by blanks.
// The shared fault switches are read here; every other line goes to the family module.
#pragma once

#include "Falhas.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sondex::gauge_sim {

// One line split into words: "tank 01 volume=8502 product=2".
struct LinhaConfiguracao {
  int Numero = 0;       // counted from 1, for messages
  std::string Tipo;     // the first word: "tank"
  std::string Primeiro; // the second word when it has no "=": "01"
  // The key=value words after it, in order; a later word without "=" comes with an empty value.
  std::vector<std::pair<std::string, std::string>> Pares;

  // The name and value of the switch a "fault" line sets: "noise=XY" gives noise and XY,
  // "silence" gives silence and "".
  std::string Chave() const;
  std::string Valor() const;
};

// "linha <n>: <motivo>".
std::runtime_error ErroNaLinha(const LinhaConfiguracao& linha, std::string_view motivo);
std::runtime_error ChaveDesconhecida(const LinhaConfiguracao& linha, std::string_view chave);
// A decimal number written on the line; throws ErroNaLinha "número inválido '<texto>'".
double NumeroNaLinha(const LinhaConfiguracao& linha, std::string_view texto);

// Reads the text: the shared fault switches (silence, noise, delay, cut) into the result, every
// other line through linhaDaFamilia, which returns false for a line that is not the family's.
// Throws std::runtime_error naming the line: an unknown line, an unknown fault switch, a bad
// value.
FalhasComuns
LerTextoConfiguracao(std::string_view texto,
                     const std::function<bool(const LinhaConfiguracao&)>& linhaDaFamilia);

} // namespace sondex::gauge_sim
