// Which settings file holds the local database settings, and what it says.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sondex {

// Section "BANCO DE DADOS" of the database settings file, defaults applied.
struct TConfiguracaoBanco {
  std::string IP;       // "localhost"
  std::string Porta;    // "5432"
  std::string NomeBase; // "posto"
  std::string Usuario;  // "postgres" (not used by the local connection)
  std::string Senha;    // empty (not used by the local connection)
};

// The application title: the executable's name unless one was set (the point-of-sale program
// of the family calls itself "TalvoraPDV").
std::string TituloAplicacao();
void DefinirTituloAplicacao(std::string titulo); // empty restores the default

// The three rules: title "TalvoraPDV" -> C:\Talvora\Conf\PDV.ini; else the file
// "Conf/<executable name up to its first '.'>.ini" in the executable's folder when it exists;
// else C:\Talvora\Conf\PDVService.ini.
std::filesystem::path EscolherArquivoConfiguracaoBanco(std::string_view titulo,
                                                       const std::filesystem::path& pastaExecutavel,
                                                       std::string_view nomeExecutavel);
// The rules applied to the running executable.
std::filesystem::path ArquivoConfiguracaoBanco();

// Reads the section; a missing or unreadable file gives the defaults.
TConfiguracaoBanco LerConfiguracaoBanco(const std::filesystem::path& arquivo);

} // namespace sondex
