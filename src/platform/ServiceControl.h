// ServiceControl: install, remove, start, stop and query the station service in the OS service
// manager.
#pragma once

#include <memory>
#include <string>

namespace sondex {

enum class EstadoServico { NaoInstalado, Parado, Iniciando, Executando, Parando };

struct DefinicaoServico {
  std::string nome;         // "TalvoraSondex"
  std::string nomeExibicao; // "TalvoraSondexWeb"
  std::string descricao;    // shown by the service manager
  std::string executavel;   // full path of the program the service runs
  int atrasoReinicioMs = 500;
};

// Every operation throws EOSError with the service manager's own words when it fails.
class ServiceControl {
public:
  virtual ~ServiceControl() = default;
  // Registers the service to start with the machine, restarting it after every end.
  virtual void Instalar(const DefinicaoServico& servico) = 0;
  virtual void Desinstalar(const std::string& nome) = 0;
  // Start and stop only ask the service manager: the state then passes through Iniciando or
  // Parando, which Consultar shows, as the service needs.
  virtual void Iniciar(const std::string& nome) = 0;
  virtual void Parar(const std::string& nome) = 0;
  virtual EstadoServico Consultar(const std::string& nome) = 0;
  // Restart after every end of the process, after the given delay.
  virtual void DefinirAcoesFalha(const std::string& nome, int atrasoMs) = 0;
  virtual void DefinirDescricao(const std::string& nome, const std::string& descricao) = 0;
};

// The systemd backend. The unit folder and the systemctl command come from the environment
// (SONDEX_SYSTEMD_UNIT_DIR, default /etc/systemd/system; SONDEX_SYSTEMCTL, default systemctl),
// so tests can point them at a temporary folder and a recording script.
std::unique_ptr<ServiceControl> CriarControleSystemd();

} // namespace sondex
