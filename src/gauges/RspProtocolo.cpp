// The RSP gauge's text protocol: the request, the answer fields and the volume number form.
#include "gauges/RspProtocolo.h"

#include "platform/IniFile.h"
#include "platform/Log.h"

#include <cmath>
#include <string>

namespace sondex {
namespace {

// The decimal value of the characters [inicio, inicio + tamanho) when every one is a digit.
std::optional<long> Digitos(std::string_view texto, std::size_t inicio, std::size_t tamanho) {
  // inicio counts from 0 here, unlike the positions from 1 in the callers' comments; a text too
  // short for the whole span gives nothing, so a cut answer never yields a partial number.
  if (texto.size() < inicio + tamanho) {
    return std::nullopt;
  }
  long valor = 0;
  for (const char c : texto.substr(inicio, tamanho)) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    valor = valor * 10 + (c - '0');
  }
  return valor;
}

} // namespace

// Example: PedidoRSP(3, 12) gives "[3]<get><product_volume><probe><12>(end)"; the 3 is what
// RespostaRSPConfere later expects back in field 4.
std::string PedidoRSP(int numeroPedido, int sonda) {
  return "[" + std::to_string(numeroPedido) + "]<get><product_volume><probe><" +
         std::to_string(sonda) + ">(end)";
}

std::string getValoresRetornoRSP(std::string_view resposta, int campo) {
  int contador = 0;
  bool dentro = false;
  std::string acumulado;
  for (const char c : resposta) {
    if (c == '<') {
      dentro = true;
      acumulado.clear();
    } else if (c == '>') {
      dentro = false;
      ++contador;
    } else if (dentro) {
      acumulado += c;
    }
    // This is checked after every character, so the field is returned the moment its closing ">"
    // is counted: in "<ok><a><b><7>", field 4 is "7".
    if (contador == campo) {
      return acumulado;
    }
  }
  return {};
}

bool RespostaRSPConfere(std::string_view resposta, int numeroPedido) {
  return getValoresRetornoRSP(resposta, 1) == "ok" &&
         StrToIntDef(getValoresRetornoRSP(resposta, 4), -1) == numeroPedido;
}

std::optional<double> ValorMedidaRSP(std::string_view campo) {
  // Positions from 1: mantissa 2-9, sign 11, exponent 12-13.
  const std::optional<long> mantissa = Digitos(campo, 1, 8);
  // Digitos(campo, 11, 2) reads characters 11-12 counted from 0, and its length check (13
  // characters) also guarantees that campo[10] below exists.
  const std::optional<long> expoente = Digitos(campo, 11, 2);
  if (!mantissa || !expoente) {
    return std::nullopt;
  }
  const double escala = std::pow(10.0, static_cast<double>(*expoente));
  // Example: characters 2-9 "00012345", character 11 "-" and characters 12-13 "02" give 12345 /
  // 100 = 123.45.
  return campo[10] == '-' ? static_cast<double>(*mantissa) / escala
                          : static_cast<double>(*mantissa) * escala;
}

std::optional<double> formataMedidaRSP(std::string_view campo) {
  std::optional<double> volume = ValorMedidaRSP(campo);
  if (!volume) {
    GravarLog("[Erro ao calcular medida]" + TextoDispositivo(campo));
  }
  return volume;
}

} // namespace sondex
