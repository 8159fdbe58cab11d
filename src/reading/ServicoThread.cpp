// TServicoThread: the reading thread: configuration file, schedule loop, and the readers it
// dispatches to.
#include "reading/ServicoThread.h"

#include "backoffice/udm_veeder.h"
#include "database/Aplicacao.h"
#include "database/SistemaGerenciamento.h"
#include "platform/Clock.h"
#include "platform/ConfiguracaoVeeder.h"
#include "platform/Exception.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/ServiceHost.h"
#include "platform/Text.h"
#include "reading/Agenda.h"

#include <filesystem>

namespace sondex {
namespace {

namespace ini = veeder_ini;

constexpr const char* kCicloEncerradoNaParada =
    "Servico em parada: leitura encerrada sem reiniciar";

bool ExecucaoEmPrimeiroPlano() {
  const auto argumentos = ArgumentosLinhaComando();
  if (argumentos.empty()) {
    return false;
  }
  return Maiusculas(argumentos.front()) == "EXECUTA";
}

} // namespace

TServicoThread::TServicoThread(bool criarSuspenso, TTabelaFamilias familias) : familias_(familias) {
  DefinirLogAtivo(true);
  const std::filesystem::path arquivo = CaminhoTalvora("C:\\Talvora\\Conf\\veeder.ini");
  if (!std::filesystem::exists(arquivo)) {
    GravarLog("Atenção!\rArquivo de configuração do Veeder Root não encontrado");
    ReiniciaProcesso();
    // Only reached when the running program is not the one the restart ends.
    throw GeneralError("Arquivo de configuração do Veeder Root não encontrado");
  }
  iniFile = std::make_unique<TIniFile>(arquivo);
  DefinirLogAtivo(ini::Ligado(*iniFile, ini::kConfiguracao, ini::kLog, ini::kSim));
  ultima_atualizacao = Now();
  montaToken(*iniFile);
  if (!criarSuspenso) {
    Start();
  }
}

TServicoThread::~TServicoThread() {
  if (thread_.joinable()) {
    Terminate();
    thread_.join();
  }
}

void TServicoThread::Start() {
  if (!suspended_) {
    return;
  }
  suspended_ = false;
  thread_ = std::thread([this] { Corpo(); });
}

void TServicoThread::Terminate() {
  terminated_.store(true);
}

void TServicoThread::WaitFor() {
  if (thread_.joinable()) {
    thread_.join();
  }
}

void TServicoThread::Corpo() {
  if (prioridade_ >= 0) {
    DefinirPrioridadeThreadAtual(prioridade_);
  }
  try {
    Execute();
  } catch (...) {
    // In production the restart routines end the process; what gets here is a restart seen by a
    // test, kept for it to inspect.
    erroFinal_ = std::current_exception();
  }
}

void TServicoThread::Execute() {
  TSistemaGerenciamento& sistema = InstanciaSistemaGerenciamento();
  try {
    if (!sistema.ServicoIniciar()) {
      return;
    }
  } catch (const std::exception& e) {
    // No reading without the schema and the start row. The service stays up, so say why here:
    // nothing else would show that it never reads.
    GravarLogSistema(NomeClasse(e) + " Erro: " + e.what());
    return;
  }
  try {
    LacoLeitura();
    sistema.ServicoFinalizar();
  } catch (const std::exception& e) {
    sistema.ServicoGerouException(e);
  }
}

void TServicoThread::LacoLeitura() {
  GravarLog("Entrou Na Thead");
  const std::string textoHorarios = iniFile->ReadString(ini::kLeitura, ini::kHorarios, "");
  const bool modoHorarios = !textoHorarios.empty();
  std::vector<std::string> horarios;
  std::int64_t intervalo = 0;
  if (modoHorarios) {
    GravarLog("Horarios:" + textoHorarios);
    horarios = SepararTexto(';', textoHorarios);
    ativaSleep = true;
  } else {
    intervalo = IntervaloEmSegundos(
        iniFile->ReadString(ini::kConfiguracao, ini::kIntervalo, ini::kIntervaloPadrao));
  }
  ConectarNoMedidor();
  TSistemaGerenciamento& sistema = InstanciaSistemaGerenciamento();
  while (!Terminated()) {
    bool devido = false;
    if (modoHorarios) {
      devido = PassoHorarios(*iniFile, horarios, Now());
      if (!devido) {
        GravarLog("Horario não configurado para leitura.");
        Pausar(20000);
      }
    } else {
      devido = IntervaloDevido(ultima_atualizacao, Now(), intervalo, ativaSleep);
    }
    if (devido) {
      GravarLog("Atualiza");
      sistema.ServicoProcessar(0);
      TMainThread::Instancia().Synchronize([this] { Executa(); });
      ativaSleep = true;
    }
    Pausar(1000);
  }
}

TContextoLeitura TServicoThread::Contexto() {
  if (dm_veeder == nullptr) {
    throw GeneralError("O módulo de dados não foi criado.");
  }
  return TContextoLeitura{*iniFile,   enlaces.ComPort1, enlaces.ClientSocket1,
                          *dm_veeder, Relogio(),        conexao_};
}

void TServicoThread::ConectarNoMedidor() {
  // The families that keep a connection open between cycles connect here once.
  const std::string protocolo =
      iniFile->ReadString(ini::kConfiguracao, ini::kProtocolo, ini::kProtocoloPadrao);
  const TFamiliaMedidor* familia = FamiliaDoProtocolo(familias_, protocolo);
  if (familia != nullptr && familia->conectar != nullptr) {
    TContextoLeitura contexto = Contexto();
    familia->conectar(contexto);
  }
}

void TServicoThread::Executa() {
  try {
    GravarLog("Inicia Leitura");
    const std::string protocolo =
        iniFile->ReadString(ini::kConfiguracao, ini::kProtocolo, ini::kProtocoloPadrao);
    if (const TFamiliaMedidor* familia = FamiliaDoProtocolo(familias_, protocolo)) {
      TContextoLeitura contexto = Contexto();
      familia->ler(contexto);
    } else {
      GravarLog("Protocolo não configurado");
    }
    ultima_atualizacao = Now();
    enlaces.FecharEnlaces();
    iniFile->WriteTime(ini::kLeitura, ini::kHoraUltimaLeitura, Now());
    GravarLog("Voltou para a Thread");
    if (ExecucaoEmPrimeiroPlano()) {
      // The foreground run ends after its one cycle, which went well.
      ReiniciaProcesso(false);
    }
  } catch (const std::exception& e) {
    GravarLog(NomeClasse(e) + " Erro: " + e.what());
    // A service being stopped ends here: the cycle failed, the run's end is still recorded.
    if (ParadaPedida()) {
      GravarLog(kCicloEncerradoNaParada);
      return;
    }
    GravarLog("Aguarda 60s para reiniciar");
    if (Pausar(60000)) {
      GravarLog(kCicloEncerradoNaParada);
      return;
    }
    ReiniciaProcesso();
  }
}

} // namespace sondex
