// The simulator's configuration text: one item per line, "#" comments, words separated by blanks.
// The shared fault switches are read here; every other line goes to the family module.
#include "Configuracao.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

namespace sondex::gauge_sim {
namespace {

LinhaConfiguracao Dividir(const std::string& texto, int numero) {
  LinhaConfiguracao linha;
  linha.Numero = numero;
  std::istringstream palavras(texto);
  if (!(palavras >> linha.Tipo)) {
    return linha;
  }
  std::string palavra;
  while (palavras >> palavra) {
    const auto igual = palavra.find('=');
    if (igual == std::string::npos) {
      // Only the first bare word becomes Primeiro; "fault silence extra" gives Primeiro "silence"
      // and the pair ("extra", "").
      if (!linha.Primeiro.empty() || !linha.Pares.empty()) {
        linha.Pares.emplace_back(palavra, "");
      } else {
        linha.Primeiro = palavra;
      }
    } else {
      linha.Pares.emplace_back(palavra.substr(0, igual), palavra.substr(igual + 1));
    }
  }
  return linha;
}

// Takes the line when it sets a shared switch.
bool LerFalhaComum(const LinhaConfiguracao& linha, FalhasComuns& falhas) {
  // Returning false lets the family module take the line.
  if (linha.Tipo != "fault") {
    return false;
  }
  const std::string chave = linha.Chave();
  const std::string valor = linha.Valor();
  if (chave == "silence") {
    falhas.Silencio = true;
  } else if (chave == "noise") {
    // Plain "noise" uses "@@##"; "noise=XY" sends XY before each reply.
    falhas.Ruido = valor.empty() ? "@@##" : valor;
  } else if (chave == "delay") {
    // The value is parsed as a decimal and truncated: "delay=250.7" waits 250 ms.
    falhas.AtrasoMs = static_cast<int>(NumeroNaLinha(linha, valor));
  } else if (chave == "pace") {
    falhas.RitmoMs = static_cast<int>(NumeroNaLinha(linha, valor));
  } else if (chave == "cut") {
    falhas.Corte = true;
    // Reset first, so a bare "cut" after "cut=5" goes back to cutting at half.
    falhas.CorteBytes = 0;
    if (!valor.empty()) {
      const auto [fim, erro] =
          std::from_chars(valor.data(), valor.data() + valor.size(), falhas.CorteBytes);
      // cut=0 is refused because a CorteBytes of 0 already means "half".
      if (erro != std::errc() || fim != valor.data() + valor.size() || falhas.CorteBytes == 0) {
        throw ErroNaLinha(linha, fmt::format("número inválido '{}'", valor));
      }
    }
  } else {
    // An unknown switch returns false, so a family module can still accept it as its own fault.
    return false;
  }
  return true;
}

} // namespace

std::string LinhaConfiguracao::Chave() const {
  // With Primeiro set the line is "fault silence" form: the key is that word and Valor is empty.
  return Primeiro.empty() && !Pares.empty() ? Pares[0].first : Primeiro;
}

std::string LinhaConfiguracao::Valor() const {
  return Primeiro.empty() && !Pares.empty() ? Pares[0].second : "";
}

std::runtime_error ErroNaLinha(const LinhaConfiguracao& linha, std::string_view motivo) {
  return std::runtime_error(fmt::format("linha {}: {}", linha.Numero, motivo));
}

std::runtime_error ChaveDesconhecida(const LinhaConfiguracao& linha, std::string_view chave) {
  return ErroNaLinha(linha, fmt::format("chave desconhecida '{}'", chave));
}

double NumeroNaLinha(const LinhaConfiguracao& linha, std::string_view texto) {
  double valor = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  // The whole text must be the number: "12ms" and "" both throw.
  if (erro != std::errc() || fim != texto.data() + texto.size()) {
    throw ErroNaLinha(linha, fmt::format("número inválido '{}'", texto));
  }
  return valor;
}

FalhasComuns
LerTextoConfiguracao(std::string_view texto,
                     const std::function<bool(const LinhaConfiguracao&)>& linhaDaFamilia) {
  FalhasComuns falhas;
  std::istringstream entrada{std::string(texto)};
  std::string linhaTexto;
  int numero = 0;
  while (std::getline(entrada, linhaTexto)) {
    ++numero;
    if (const auto comentario = linhaTexto.find('#'); comentario != std::string::npos) {
      linhaTexto.erase(comentario);
    }
    const LinhaConfiguracao linha = Dividir(linhaTexto, numero);
    // Order: blank lines, then shared switches, then the family; a line one of them takes is not
    // checked again.
    if (linha.Tipo.empty() || LerFalhaComum(linha, falhas) || linhaDaFamilia(linha)) {
      continue;
    }
    if (linha.Tipo == "fault") {
      // A fault line no one took names its switch in the error, instead of reporting an unknown
      // line.
      throw ChaveDesconhecida(linha, linha.Chave());
    }
    // The first bad line throws, so the lines after it are never read and no switches are
    // returned.
    throw ErroNaLinha(linha, fmt::format("linha desconhecida '{}'", linha.Tipo));
  }
  return falhas;
}

} // namespace sondex::gauge_sim
