// An in-memory service manager for tests: keeps the installed services, records every call and
// refuses the operations it is told to refuse.
#pragma once

#include "platform/ServiceControl.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace sondex::testing {

class ControleServicoFalso final : public ServiceControl {
public:
  struct Servico {
    DefinicaoServico definicao;
    EstadoServico estado = EstadoServico::Parado;
    std::string descricao;
    int atrasoReinicioMs = 0;
  };

  void Instalar(const DefinicaoServico& servico) override;
  void Desinstalar(const std::string& nome) override;
  void Iniciar(const std::string& nome) override;
  void Parar(const std::string& nome) override;
  EstadoServico Consultar(const std::string& nome) override;
  void DefinirAcoesFalha(const std::string& nome, int atrasoMs) override;
  void DefinirDescricao(const std::string& nome, const std::string& descricao) override;

  // Operations by name ("Instalar", "DefinirDescricao", ...) that throw EOSError("Acesso negado").
  std::set<std::string> recusar;
  // Each call as "<operation> <service name>", in order.
  std::vector<std::string> chamadas;
  std::map<std::string, Servico> servicos;

private:
  Servico& Instalado(const std::string& operacao, const std::string& nome);
  void Registrar(const std::string& operacao, const std::string& nome);
};

} // namespace sondex::testing
