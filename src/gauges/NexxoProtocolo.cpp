// The Nexxo gauge's frames and the fields of its data answer.
#include "gauges/NexxoProtocolo.h"

namespace sondex {
namespace {

// Part of the text from position inicio (from 1), at most tamanho characters; empty past its
// end.
std::string Trecho(std::string_view texto, std::size_t inicio, std::size_t tamanho) {
  if (texto.size() < inicio) {
    return {};
  }
  return std::string(texto.substr(inicio - 1, tamanho));
}

} // namespace

std::string checkSumNexxo(std::string_view corpo) {
  unsigned soma = 0;
  for (const char c : corpo) {
    soma += static_cast<unsigned char>(c);
  }
  soma %= 256;
  // The check character must never read as the start of a frame.
  const char verificador = soma == 0x28 ? '\x2A' : static_cast<char>(soma);
  return "(" + std::string(corpo) + verificador + ")";
}

TRespostaNexxo DecompoeRespostaNexxo(std::string_view resposta) {
  return {Trecho(resposta, 2, 2), Trecho(resposta, 18, 6)};
}

std::optional<int> VolumeNexxo(std::string_view campo) {
  if (campo.size() != 6) {
    return std::nullopt;
  }
  int volume = 0;
  for (const char c : campo) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    volume = volume * 10 + (c - '0');
  }
  return volume;
}

} // namespace sondex
