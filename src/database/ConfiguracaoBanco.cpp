// Which settings file holds the local database settings, and what it says.
#include "database/ConfiguracaoBanco.h"

#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Processes.h"

#include <mutex>

namespace sondex {
namespace {

// Guards tituloDefinido, so the title can be read and set from different threads without tearing
// the string.
std::mutex mutexTitulo;
std::string tituloDefinido;

constexpr std::string_view kSecao = "BANCO DE DADOS";

} // namespace

std::string TituloAplicacao() {
  std::lock_guard lock(mutexTitulo);
  // An empty stored title means none is set, so DefinirTituloAplicacao("") brings back the
  // executable's name.
  return tituloDefinido.empty() ? NomeExecutavel() : tituloDefinido;
}

void DefinirTituloAplicacao(std::string titulo) {
  std::lock_guard lock(mutexTitulo);
  tituloDefinido = std::move(titulo);
}

std::filesystem::path EscolherArquivoConfiguracaoBanco(std::string_view titulo,
                                                       const std::filesystem::path& pastaExecutavel,
                                                       std::string_view nomeExecutavel) {
  // The point-of-sale title goes to its fixed file before anything else, even when the
  // executable's folder has a Conf file of its own.
  if (titulo == "TalvoraPDV") {
    return CaminhoTalvora("C:\\Talvora\\Conf\\PDV.ini");
  }
  // Cuts at the first dot, not the last: "Leitor.exe" gives "Leitor" and "a.b.exe" gives "a"; a
  // name starting with a dot gives an empty name.
  const std::string nome(nomeExecutavel.substr(0, nomeExecutavel.find('.')));
  std::filesystem::path proprio = pastaExecutavel / "Conf" / (nome + ".ini");
  std::error_code erro;
  // The error_code overload makes an unreadable path count as absent instead of throwing; an empty
  // name is skipped because it would look for "Conf/.ini".
  if (!nome.empty() && std::filesystem::is_regular_file(proprio, erro)) {
    return proprio;
  }
  return CaminhoTalvora("C:\\Talvora\\Conf\\PDVService.ini");
}

std::filesystem::path ArquivoConfiguracaoBanco() {
  const std::filesystem::path executavel = CaminhoExecutavel();
  return EscolherArquivoConfiguracaoBanco(TituloAplicacao(), executavel.parent_path(),
                                          executavel.filename().string());
}

TConfiguracaoBanco LerConfiguracaoBanco(const std::filesystem::path& arquivo) {
  // Each key below falls back to the value already held, so a missing key keeps its default while
  // the keys that are present still apply.
  TConfiguracaoBanco configuracao{"localhost", "5432", "posto", "postgres", ""};
  try {
    const TIniFile ini(arquivo);
    configuracao.IP = ini.ReadString(kSecao, "IP", configuracao.IP);
    configuracao.NomeBase = ini.ReadString(kSecao, "NOME_BASE", configuracao.NomeBase);
    configuracao.Porta = ini.ReadString(kSecao, "PORTA", configuracao.Porta);
    configuracao.Usuario = ini.ReadString(kSecao, "USUARIO", configuracao.Usuario);
    configuracao.Senha = ini.ReadString(kSecao, "SENHA", configuracao.Senha);
  } catch (const std::exception&) {
    // An unreadable file reads as the defaults.
    return TConfiguracaoBanco{"localhost", "5432", "posto", "postgres", ""};
  }
  return configuracao;
}

} // namespace sondex
