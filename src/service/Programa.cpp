// The program's start-up sequence, shared by the three run modes.
#include "service/Programa.h"

#include "backoffice/udm_veeder.h"
#include "database/SistemaGerenciamento.h"
#include "database/UtilsDB.h"
#include "gauges/Familias.h"
#include "platform/Exception.h"
#include "platform/MainThread.h"
#include "platform/ServiceControl.h"
#include "platform/ServiceHost.h"
#include "platform/Text.h"
#include "reading/ServicoThread.h"
#include "service/ModuloJanelas.h"
#include "service/Principal.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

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

// The windows of the configuration mode while they exist; a stop request closes them.
std::atomic<TJanelas*> janelasAtivas{nullptr};

// SIGTERM or SIGINT closes the windows as the user would, so the run ends the usual way.
void EncerrarJanelasAoPedidoParada() {
  PrepararSinaisServico();
  std::thread([] {
    for (;;) {
      AguardarPedidoParada();
      TMainThread::Instancia().Queue([] {
        if (TJanelas* janelas = janelasAtivas.load()) {
          janelas->Encerrar();
        }
      });
    }
  }).detach();
}

// The configuration mode opens the database with the connection dialog allowed: a technician
// fixes the settings there when the database cannot be reached. Empty when it still cannot.
std::unique_ptr<TConexaoBanco> AbrirBancoComDialogo(TJanelas& janelas) {
  std::unique_ptr<TConexaoBanco> conexao = UtilsDB::getConexao(true);
  if (!conexao->Conectado()) {
    if (!janelas.ConexaoGravada()) {
      std::fputs("Erro ao conectar no banco de dados: Erro ao conectar no banco de dados\n",
                 stderr);
    }
    return nullptr;
  }
  InstanciaSistemaGerenciamento(conexao.get());
  return conexao;
}

} // namespace

int ExecutarPrograma(const std::vector<std::string>& argumentos) {
  const std::string modo = argumentos.empty() ? std::string() : Maiusculas(argumentos.front());
  // Only the configuration mode loads the windows (and Qt with them), before the database: its
  // connection dialog needs them.
  std::optional<TModuloJanelas> janelas;
  if (modo == "CONFIG") {
    EncerrarJanelasAoPedidoParada();
    try {
      janelas.emplace();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "SondexWeb: a janela de configuração não pôde ser carregada: %s\n",
                   e.what());
      return 1;
    }
    janelasAtivas = &janelas->Janelas();
  }
  // The configuration mode's connection, which the system manager uses without owning it.
  std::unique_ptr<TConexaoBanco> conexaoJanelas;
  // Torn down in the reverse order of the start-up.
  struct Desmontagem {
    std::optional<TModuloJanelas>& janelas;
    ~Desmontagem() {
      LiberarSistemaGerenciamento();
      janelasAtivas = nullptr;
      janelas.reset();
    }
  } desmontagem{janelas};

  try {
    if (janelas) {
      conexaoJanelas = AbrirBancoComDialogo(janelas->Janelas());
      if (!conexaoJanelas) {
        return janelas->Janelas().ConexaoGravada() ? 0 : 1;
      }
    }
    InstanciaSistemaGerenciamento().InicializarSistema();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  auto modulo = std::make_unique<Tdm_veeder>();
  dm_veeder = modulo.get();

  int status = 0;
  if (modo == "EXECUTA") {
    status = ExecutarPrimeiroPlano();
  } else if (janelas) {
    janelas->Janelas().CriarJanelasProcesso();
    auto controle = CriarControleSystemd();
    status = janelas->Janelas().ExecutarConfigurador(*controle);
  } else {
    auto controle = CriarControleSystemd();
    status = ExecutarAplicacaoServico(argumentos, *controle);
  }
  dm_veeder = nullptr;
  modulo.reset();
  return status;
}

} // namespace sondex
