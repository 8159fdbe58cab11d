// The three statement lists of the schema update run: shipped inside the executable, replaceable
// file by file by a station's own lists.
#include "database/ListasScripts.h"

#include "database/ListasEmbutidas.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <fmt/format.h>

namespace sondex {
namespace {

// The space is part of the marker: "--@0" is not a marker line, and "--@  1" leaves an empty index
// before the first space and throws.
constexpr std::string_view kMarcador = "--@ ";

// Entries end where the next marker starts, so without this an entry would keep the blank lines
// and CR characters that separate it from the next one.
void AparaFinal(std::string& texto) {
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r' || texto.back() == ' ' ||
                            texto.back() == '\t')) {
    texto.pop_back();
  }
}

} // namespace

std::filesystem::path PastaScriptsEstacao() {
  return CaminhoTalvora("Conf/scripts");
}

std::vector<std::string> LerListaScripts(const std::filesystem::path& arquivo) {
  const std::optional<std::string> conteudo = LerArquivo(arquivo);
  if (!conteudo) {
    throw EInOutError(fmt::format("Lista de scripts não encontrada: {}", arquivo.string()));
  }
  return LerTextoListaScripts(*conteudo, arquivo.string());
}

std::vector<std::string> LerTextoListaScripts(std::string_view conteudo, std::string_view origem) {
  std::vector<std::string> lista;
  std::string* atual = nullptr;
  std::size_t inicio = 0;
  std::size_t numeroLinha = 0;
  // Uses <= so the text after the last '\n' is also visited; for "a\n" the second pass sees an
  // empty line at the end, and empty content gives one empty line and no entries.
  while (inicio <= conteudo.size()) {
    std::size_t fim = conteudo.find('\n', inicio);
    if (fim == std::string::npos) {
      fim = conteudo.size();
    }
    std::string_view linha = conteudo.substr(inicio, fim - inicio);
    ++numeroLinha;
    if (!linha.empty() && linha.back() == '\r') {
      linha.remove_suffix(1);
    }
    if (linha.substr(0, kMarcador.size()) == kMarcador) {
      std::string_view numero = linha.substr(kMarcador.size());
      // Only the text up to the first space is the index, so "--@ 3 rotulo" reads as 3.
      numero = numero.substr(0, numero.find(' '));
      const std::string texto(numero);
      // At most 9 digits keeps stoul in range; the index must equal the count of entries so far,
      // so the third marker must read 2, and "--@ 02" also passes.
      if (texto.empty() || texto.size() > 9 ||
          texto.find_first_not_of("0123456789") != std::string::npos ||
          std::stoul(texto) != lista.size()) {
        throw EInOutError(fmt::format("Lista de scripts {}: linha {}: índice esperado {}, lido {}",
                                      origem, numeroLinha, lista.size(), std::string(numero)));
      }
      // The previous entry is trimmed before emplace_back, because growing the vector can move the
      // earlier strings and leave the old pointer dangling.
      if (atual != nullptr) {
        AparaFinal(*atual);
      }
      atual = &lista.emplace_back();
    } else if (atual != nullptr) {
      // Lines are joined with '\n'; blank lines at the start of an entry are dropped, later ones
      // are kept, and lines before the first marker are skipped because atual is still null.
      if (!atual->empty()) {
        *atual += '\n';
      }
      if (!(atual->empty() && linha.empty())) {
        *atual += linha;
      }
    }
    inicio = fim + 1;
  }
  if (atual != nullptr) {
    AparaFinal(*atual);
  }
  return lista;
}

std::vector<std::string> CarregarListaScripts(std::string_view nomeArquivo) {
  const std::filesystem::path daEstacao = PastaScriptsEstacao() / nomeArquivo;
  std::error_code erro;
  // An error while checking counts as no station file, so the shipped list is used.
  if (std::filesystem::exists(daEstacao, erro)) {
    // A station file that exists but cannot be read or parsed throws here and never falls back to
    // the shipped list.
    return LerListaScripts(daEstacao);
  }
  if (const std::optional<std::string_view> texto = TextoListaEmbutida(nomeArquivo)) {
    return LerTextoListaScripts(*texto, nomeArquivo);
  }
  throw EInOutError(fmt::format("Lista de scripts não encontrada: {}", nomeArquivo));
}

std::vector<std::string> ListaScriptsServicos() {
  return CarregarListaScripts("servicos.sql");
}

std::vector<std::string> ListaScriptsPDV() {
  std::vector<std::string> lista = CarregarListaScripts("pdv.sql");
  // The appended entries take positions after pdv.sql's: if pdv.sql has 10 entries, entry 0 of
  // pdv_historico.sql is position 10 of the combined list.
  for (const char* parte : {"pdv_historico.sql", "registro.sql"}) {
    std::vector<std::string> mais = CarregarListaScripts(parte);
    lista.insert(lista.end(), std::make_move_iterator(mais.begin()),
                 std::make_move_iterator(mais.end()));
  }
  return lista;
}

std::vector<std::string> ListaScriptsRegistro() {
  return CarregarListaScripts("registro.sql");
}

} // namespace sondex
