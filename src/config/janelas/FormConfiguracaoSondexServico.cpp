// Tform_configuracao_sondex: the service page: install, uninstall, start, stop, the buttons that
// follow the service's state, and the simulated reading.
#include "config/janelas/FormConfiguracaoSondex.h"
#include "config/janelas/LacoQt.h"
#include "database/ConfiguracaoBanco.h"
#include "gauges/Familias.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Exception.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "reading/ServicoThread.h"
#include "service/Principal.h"

#include <QPushButton>
#include <QStatusBar>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sondex {
namespace {

// The program the service runs, in the place a station installs it.
std::filesystem::path ExecutavelServico() {
  return CaminhoTalvora("C:\\TALVORA\\Services\\traviaSondexWeb\\SondexWeb.exe");
}

// How long installing or removing (the program run with "/INSTALL" or "/UNINSTALL") may take.
constexpr std::int64_t kLimiteInstalacaoMs = 60000;
// How long closing the window waits for the simulated readings to end.
constexpr std::int64_t kLimiteFimSimulacaoMs = 360000;

// False (with the message) when the service's program is not where it is installed.
bool ExecutavelPresente() {
  const std::filesystem::path executavel = ExecutavelServico();
  if (std::filesystem::exists(executavel)) {
    return true;
  }
  MostrarMensagem("Executavel não esta no caminho/nome padrão.\r\n" + executavel.string(),
                  TituloAplicacao(), TTipoMensagem::Informacao);
  return false;
}

} // namespace

void Tform_configuracao_sondex::SetFservicoInstalado(bool valor) {
  servicoInstalado_ = valor;
  AtualizarBotoes();
}

void Tform_configuracao_sondex::SetFservicoStartado(bool valor) {
  servicoStartado_ = valor;
  AtualizarBotoes();
  Status(valor ? QString::fromUtf8("Serviço em Execução") : QString::fromUtf8("Serviço Parado"));
}

void Tform_configuracao_sondex::AtualizarBotoes() {
  const bool livre = !aguardandoServico_;
  btnInstalar_->setEnabled(livre && !servicoInstalado_ && !servicoStartado_);
  btnDesinstalar_->setEnabled(livre && servicoInstalado_ && !servicoStartado_);
  btnStart_->setEnabled(livre && servicoInstalado_ && !servicoStartado_);
  btnStop_->setEnabled(livre && servicoInstalado_ && servicoStartado_);
  btnConexao_->setEnabled(!servicoStartado_);
}

void Tform_configuracao_sondex::VerificarServico() {
  EstadoServico estado = EstadoServico::NaoInstalado;
  try {
    estado = dependencias_.Controle.Consultar(kNomeServico);
  } catch (const std::exception& e) {
    GravarLogSistema(std::string("Consulta do serviço: ") + e.what());
    throw GeneralError("Não foi possível verificar o Status do Serviço!");
  }
  if (estado == EstadoServico::NaoInstalado) {
    SetFservicoInstalado(false);
    return;
  }
  SetFservicoInstalado(true);
  SetFservicoStartado(estado == EstadoServico::Executando);
}

void Tform_configuracao_sondex::btnInstalarClick() {
  if (!ExecutavelPresente()) {
    return;
  }
  ExecutarProgramaAguardando(ExecutavelServico().string(), {"/INSTALL"}, kLimiteInstalacaoMs);
  EsperarProcessandoEventos(1000);
  Tratar([this] { VerificarServico(); });
  try {
    dependencias_.Controle.DefinirAcoesFalha(kNomeServico, 500);
  } catch (const std::exception& e) {
    GravarLogSistema(std::string("Ações de recuperação do serviço: ") + e.what());
    MostrarMensagem("Não foi possivel colocar as configurações de Recuperação.\r\n"
                    "Favor fazer manualmente.",
                    TituloAplicacao(), TTipoMensagem::Erro);
  }
}

void Tform_configuracao_sondex::btnDesinstalarClick() {
  if (!ExecutavelPresente()) {
    return;
  }
  ExecutarProgramaAguardando(ExecutavelServico().string(), {"/UNINSTALL"}, kLimiteInstalacaoMs);
  EsperarProcessandoEventos(1000);
  // The buttons show what the service manager says now: a removal that failed leaves the service
  // installed.
  try {
    VerificarServico();
  } catch (const std::exception&) {
    SetFservicoInstalado(false);
  }
}

std::optional<EstadoServico>
Tform_configuracao_sondex::AguardarEstadoPendente(EstadoServico pendente) {
  std::optional<EstadoServico> estado;
  for (std::int64_t esperado = 0;; esperado += 1000) {
    try {
      estado = dependencias_.Controle.Consultar(kNomeServico);
    } catch (const std::exception& e) {
      GravarLogSistema(std::string("Consulta do serviço: ") + e.what());
      return estado;
    }
    EsperarProcessandoEventos(0);
    if (estado != pendente || esperado >= kLimiteEsperaServicoMs) {
      return estado;
    }
    Status(statusBar()->currentMessage() + ".");
    EsperarProcessandoEventos(1000);
  }
}

void Tform_configuracao_sondex::btnStartClick() {
  try {
    dependencias_.Controle.Iniciar(kNomeServico);
  } catch (const std::exception& e) {
    GravarLogSistema(std::string("Início do serviço: ") + e.what());
    Status(QString::fromUtf8("Falha ao iniciar serviço"));
    return;
  }
  aguardandoServico_ = true;
  AtualizarBotoes();
  Status(QString::fromUtf8("Iniciando serviço "));
  EsperarProcessandoEventos(1000);
  const std::optional<EstadoServico> estado = AguardarEstadoPendente(EstadoServico::Iniciando);
  aguardandoServico_ = false;
  if (estado == EstadoServico::Executando) {
    SetFservicoStartado(true);
  } else {
    AtualizarBotoes();
    Status(QString::fromUtf8("Falha ao iniciar serviço"));
  }
  if (fecharAposEspera_) {
    close();
  }
}

void Tform_configuracao_sondex::btnStopClick() {
  try {
    dependencias_.Controle.Parar(kNomeServico);
  } catch (const std::exception& e) {
    GravarLogSistema(std::string("Parada do serviço: ") + e.what());
    Status(QString::fromUtf8("Falha ao parar serviço"));
    return;
  }
  aguardandoServico_ = true;
  AtualizarBotoes();
  Status(QString::fromUtf8("Parando serviço "));
  EsperarProcessandoEventos(1000);
  const std::optional<EstadoServico> estado = AguardarEstadoPendente(EstadoServico::Parando);
  aguardandoServico_ = false;
  if (estado == EstadoServico::Parado) {
    SetFservicoStartado(false);
  } else {
    AtualizarBotoes();
    Status(QString::fromUtf8("Erro ao parar serviço"));
  }
  if (fecharAposEspera_) {
    close();
  }
}

void Tform_configuracao_sondex::btnProcessoLeituraClick() {
  // Without the file the reading thread would end every process of the program, the service
  // included: say so here instead.
  if (!std::filesystem::exists(ArquivoConfiguracaoVeeder())) {
    throw GeneralError("Arquivo de configuração do Veeder Root não encontrado");
  }
  simulacoes_.push_back(std::make_unique<TServicoThread>(false, TabelaFamilias()));
}

void Tform_configuracao_sondex::EncerrarSimulacoes() {
  if (simulacoes_.empty()) {
    return;
  }
  // Each thread ends after its pass; a cycle it hands over meanwhile runs here, so the main
  // thread's tasks keep running while a helper waits for the threads.
  struct TFim {
    std::mutex mutex;
    std::condition_variable sinal;
    bool terminadas = false;
  };
  auto fim = std::make_shared<TFim>();
  std::vector<TServicoThread*> threads;
  for (auto& simulacao : simulacoes_) {
    simulacao->Terminate();
    threads.push_back(simulacao.get());
  }
  std::thread aguardar([threads, fim] {
    for (TServicoThread* t : threads) {
      t->WaitFor();
    }
    std::lock_guard lock(fim->mutex);
    fim->terminadas = true;
    fim->sinal.notify_all();
  });
  const auto terminadas = [&fim](std::int64_t ms) {
    std::unique_lock lock(fim->mutex);
    return fim->sinal.wait_for(lock, std::chrono::milliseconds(ms),
                               [&fim] { return fim->terminadas; });
  };
  bool acabou = false;
  for (std::int64_t esperado = 0; !acabou && esperado < kLimiteFimSimulacaoMs; esperado += 50) {
    EsperarProcessandoEventos(0);
    acabou = Relogio().Aguardar(50, terminadas);
  }
  if (acabou) {
    aguardar.join();
    simulacoes_.clear();
    return;
  }
  // A reading that never ends: it is left to the end of the process.
  GravarLogSistema("Leitura simulada não terminou ao fechar o configurador.");
  aguardar.detach();
  for (auto& simulacao : simulacoes_) {
    static_cast<void>(simulacao.release());
  }
  simulacoes_.clear();
}

} // namespace sondex
