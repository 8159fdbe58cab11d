// TAplicacao: the process-wide application record and the program's command line.
#include "database/Aplicacao.h"

#include "platform/Processes.h"

#include <memory>
#include <mutex>

#ifndef SONDEX_VERSAO
#define SONDEX_VERSAO "25.02.1.2"
#endif

namespace sondex {
namespace {

// One mutex guards both the record and the argument list.
std::mutex mutexAplicacao;
std::unique_ptr<TAplicacao> aplicacao;
std::vector<std::string> argumentos;

std::string SemExe(std::string nome) {
  // Removes every occurrence, not only a suffix. "a.exe.exe" becomes "a", and "x.exeb" becomes
  // "xb".
  for (auto posicao = nome.find(".exe"); posicao != std::string::npos;
       posicao = nome.find(".exe")) {
    nome.erase(posicao, 4);
  }
  return nome;
}

} // namespace

TEXEVersionData GetEXEVersionData() {
  TEXEVersionData dados;
  dados.CompanyName = "Talvora Automacao";
  dados.FileDescription = "Sondex Leitor de Veeder Root Talvora Automacao";
  dados.FileVersion = SONDEX_VERSAO;
  dados.InternalName = "SondexWeb";
  dados.LegalCopyright = "Talvora Automacao";
  dados.OriginalFileName = "SondexWeb";
  dados.ProductName = "SondexWeb";
  dados.ProductVersion = SONDEX_VERSAO;
  return dados;
}

TEXEVersionData VersaoAplicacao() {
  TEXEVersionData dados = GetEXEVersionData();
  // Always kVersaoSistema, even when the build defines another SONDEX_VERSAO.
  dados.FileVersion = kVersaoSistema;
  dados.InternalName = SemExe(NomeArquivoExecutavel());
  return dados;
}

TAplicacao* Aplicacao() {
  std::lock_guard lock(mutexAplicacao);
  return aplicacao.get();
}

TAplicacao& CriarAplicacao() {
  std::lock_guard lock(mutexAplicacao);
  // Later calls return the same record. It is made again only after LiberarAplicacao.
  if (!aplicacao) {
    aplicacao = std::make_unique<TAplicacao>();
  }
  return *aplicacao;
}

void LiberarAplicacao() {
  std::lock_guard lock(mutexAplicacao);
  aplicacao.reset();
}

void DefinirArgumentosLinhaComando(std::vector<std::string> novos) {
  std::lock_guard lock(mutexAplicacao);
  argumentos = std::move(novos);
}

std::vector<std::string> ArgumentosLinhaComando() {
  std::lock_guard lock(mutexAplicacao);
  // Returns a copy taken under the lock.
  return argumentos;
}

} // namespace sondex
