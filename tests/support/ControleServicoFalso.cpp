// An in-memory service manager for tests.
#include "support/ControleServicoFalso.h"

#include "platform/Exception.h"

namespace sondex::testing {

void ControleServicoFalso::Registrar(const std::string& operacao, const std::string& nome) {
  // The call is recorded before the refusal check, so a refused operation still appears in
  // chamadas.
  chamadas.push_back(operacao + " " + nome);
  if (recusar.count(operacao) != 0) {
    throw EOSError("Acesso negado");
  }
}

ControleServicoFalso::Servico& ControleServicoFalso::Instalado(const std::string& operacao,
                                                               const std::string& nome) {
  Registrar(operacao, nome);
  // Refusal is checked first, so a refused operation on a missing service throws "Acesso negado",
  // not the not-installed error.
  const auto it = servicos.find(nome);
  if (it == servicos.end()) {
    throw EOSError("O serviço " + nome + " não está instalado.");
  }
  // The reference points into servicos and stays valid until that entry is erased.
  return it->second;
}

void ControleServicoFalso::Instalar(const DefinicaoServico& servico) {
  Registrar("Instalar", servico.nome);
  // Installing a name that already exists replaces its entry: the state goes back to Parado, and
  // the description and delay come from the new definition.
  servicos[servico.nome] =
      Servico{servico, EstadoServico::Parado, servico.descricao, servico.atrasoReinicioMs};
}

void ControleServicoFalso::Desinstalar(const std::string& nome) {
  Instalado("Desinstalar", nome);
  servicos.erase(nome);
}

void ControleServicoFalso::Iniciar(const std::string& nome) {
  // Starting a running service, or stopping a stopped one, sets the state again without error.
  Instalado("Iniciar", nome).estado = EstadoServico::Executando;
}

void ControleServicoFalso::Parar(const std::string& nome) {
  Instalado("Parar", nome).estado = EstadoServico::Parado;
}

EstadoServico ControleServicoFalso::Consultar(const std::string& nome) {
  Registrar("Consultar", nome);
  const auto it = servicos.find(nome);
  // Unlike the other operations, a missing service is not an error here; only a refusal throws.
  return it == servicos.end() ? EstadoServico::NaoInstalado : it->second.estado;
}

void ControleServicoFalso::DefinirAcoesFalha(const std::string& nome, int atrasoMs) {
  Instalado("DefinirAcoesFalha", nome).atrasoReinicioMs = atrasoMs;
}

void ControleServicoFalso::DefinirDescricao(const std::string& nome, const std::string& descricao) {
  Instalado("DefinirDescricao", nome).descricao = descricao;
}

} // namespace sondex::testing
