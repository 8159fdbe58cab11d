// Maps the station's Windows-style paths onto one canonical folder tree under TALVORA_ROOT.
#include "platform/Paths.h"

#include "platform/Text.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace sondex {
namespace {

// Canonical spelling of every folder and file name the system uses under the root.
constexpr std::string_view kNomesCanonicos[] = {
    "Conf",           "LOG",           "TraviaSondex", "SondexWeb",       "PDV",
    "Interface",      "instala",       "Services",     "traviaSondexWeb", "veeder.ini",
    "PDVService.ini", "SondexWeb.ini", "criabanco.sh", "EZClient.so"};

// Windows suffixes of the system's own programs and libraries, and their spelling here.
struct Sufixo {
  std::string_view windows;
  std::string_view local;
};
constexpr Sufixo kSufixos[] = {{".exe", ""}, {".bat", ".sh"}, {".dll", ".so"}};

std::optional<std::string> ProcurarCanonico(std::string_view nome) {
  for (auto c : kNomesCanonicos) {
    if (IguaisSemCaixa(c, nome)) {
      return std::string(c);
    }
  }
  return std::nullopt;
}

std::string Canonico(std::string_view nome) {
  if (auto c = ProcurarCanonico(nome)) {
    return *c;
  }
  // A known name written with its Windows suffix (SondexWeb.exe, criabanco.bat, EZClient.dll).
  for (const auto& s : kSufixos) {
    if (nome.size() > s.windows.size() &&
        IguaisSemCaixa(nome.substr(nome.size() - s.windows.size()), s.windows)) {
      std::string local(nome.substr(0, nome.size() - s.windows.size()));
      local += s.local;
      if (auto c = ProcurarCanonico(local)) {
        return *c;
      }
    }
  }
  return std::string(nome);
}

} // namespace

std::string_view TextoRaizTalvora() {
  const char* valor = std::getenv("TALVORA_ROOT");
  return valor != nullptr && *valor != '\0' ? valor : "/opt/talvora";
}

std::filesystem::path RaizTalvora() {
  return std::filesystem::path(TextoRaizTalvora());
}

std::filesystem::path CaminhoTalvora(std::string_view caminho) {
  std::vector<std::string> partes;
  std::string atual;
  for (char c : caminho) {
    if (c == '\\' || c == '/') {
      if (!atual.empty()) {
        partes.push_back(atual);
      }
      atual.clear();
    } else {
      atual += c;
    }
  }
  if (!atual.empty()) {
    partes.push_back(atual);
  }
  std::size_t inicio = 0;
  // Drop a drive letter, then the "Talvora" folder that the root stands for.
  if (inicio < partes.size() && partes[inicio].size() == 2 && partes[inicio][1] == ':') {
    ++inicio;
  }
  if (inicio < partes.size() && IguaisSemCaixa(partes[inicio], "Talvora")) {
    ++inicio;
  }
  // "." is dropped and ".." goes up one component, but never above the root.
  std::vector<std::string> dentro;
  for (std::size_t i = inicio; i < partes.size(); ++i) {
    if (partes[i] == ".") {
      continue;
    }
    if (partes[i] == "..") {
      if (!dentro.empty()) {
        dentro.pop_back();
      }
      continue;
    }
    dentro.push_back(Canonico(partes[i]));
  }
  std::filesystem::path resultado = RaizTalvora();
  for (const auto& parte : dentro) {
    resultado /= parte;
  }
  return resultado;
}

std::filesystem::path ArquivoConfiguracaoVeeder() {
  return CaminhoTalvora("Conf/veeder.ini");
}

std::filesystem::path PastaConf() {
  return CaminhoTalvora("Conf");
}

} // namespace sondex
