// Reading the logs back in tests: the messages of the diagnostic log, timestamps stripped.
#include "support/LogTeste.h"

#include "platform/Paths.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace sondex::testing {

std::vector<std::string> MensagensDeLog(std::string_view texto) {
  // "yyyy-mm-dd hh:nn:ss.zzz " is 24 characters.
  constexpr std::size_t kCarimbo = 24;
  std::vector<std::string> mensagens;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fim = texto.find("\r\n", inicio);
    // When the last line lacks CR LF, inicio ends past the text and the loop stops. A trailing CR
    // LF adds no empty message.
    if (fim == std::string_view::npos) {
      fim = texto.size();
    }
    const std::string_view linha = texto.substr(inicio, fim - inicio);
    // Lines shorter than the timestamp are kept whole, and a 30-character line keeps its last 6
    // characters. A bare LF stays inside the message.
    mensagens.emplace_back(linha.size() >= kCarimbo ? linha.substr(kCarimbo) : linha);
    inicio = fim + 2;
  }
  return mensagens;
}

std::vector<std::filesystem::path> ArquivosDeLog(const std::filesystem::path& pasta) {
  std::vector<std::filesystem::path> arquivos;
  std::error_code erro;
  // With the error_code overloads, a missing or unreadable folder ends the walk with what was
  // found instead of throwing.
  for (auto it = std::filesystem::recursive_directory_iterator(pasta, erro);
       !erro && it != std::filesystem::recursive_directory_iterator(); it.increment(erro)) {
    if (it->is_regular_file()) {
      arquivos.push_back(it->path());
    }
  }
  // Sorting by full path also orders files across subfolders.
  std::sort(arquivos.begin(), arquivos.end());
  return arquivos;
}

std::vector<std::string> MensagensDiagnostico(const std::filesystem::path& pasta) {
  std::vector<std::string> mensagens;
  for (const auto& arquivo :
       ArquivosDeLog(pasta.empty() ? CaminhoTalvora("C:\\TALVORA\\LOG\\TraviaSondex\\") : pasta)) {
    // Binary mode keeps the CR LF that MensagensDeLog splits on.
    std::ifstream entrada(arquivo, std::ios::binary);
    std::stringstream conteudo;
    conteudo << entrada.rdbuf();
    for (std::string& m : MensagensDeLog(conteudo.str())) {
      mensagens.push_back(std::move(m));
    }
  }
  return mensagens;
}

} // namespace sondex::testing
