// The program's start-up sequence, shared by the three run modes.
#include "service/Programa.h"

#include "backoffice/udm_veeder.h"
#include "database/SistemaGerenciamento.h"
#include "gauges/Familias.h"
#include "platform/Exception.h"
#include "platform/ServiceControl.h"
#include "platform/Text.h"
#include "reading/ServicoThread.h"
#include "service/Principal.h"

#include <cctype>
#include <cstdio>
#include <memory>

namespace sondex {
namespace {

// The foreground run: the reading loop on the main thread; the first cycle ends the process.
int ExecutarPrimeiroPlano() {
  std::unique_ptr<TServicoThread> thread;
  try {
    thread = std::make_unique<TServicoThread>(true, TabelaFamilias());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s Erro: %s\n", NomeClasse(e).c_str(), e.what());
    return 1;
  }
  thread->Execute();
  // The loop only returns when the service could not start (database schema, start record).
  std::fputs("SondexWeb: a leitura não pôde ser iniciada; veja o log do sistema.\n", stderr);
  return 1;
}

} // namespace

int ExecutarPrograma(const std::vector<std::string>& argumentos) {
  try {
    InstanciaSistemaGerenciamento().InicializarSistema();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    LiberarSistemaGerenciamento();
    return 1;
  }
  auto modulo = std::make_unique<Tdm_veeder>();
  dm_veeder = modulo.get();

  const std::string modo = argumentos.empty() ? std::string() : Maiusculas(argumentos.front());
  int status = 0;
  if (modo == "EXECUTA") {
    status = ExecutarPrimeiroPlano();
  } else if (modo == "CONFIG") {
    std::fputs("SondexWeb: a janela de configuração não faz parte desta versão.\n", stderr);
    status = 2;
  } else {
    auto controle = CriarControleSystemd();
    status = ExecutarAplicacaoServico(argumentos, *controle);
  }
  // Torn down in the reverse order of the start-up.
  dm_veeder = nullptr;
  modulo.reset();
  LiberarSistemaGerenciamento();
  return status;
}

} // namespace sondex
