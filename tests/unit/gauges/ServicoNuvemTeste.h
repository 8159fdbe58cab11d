// Fixture of the families read from a vendor's web service: the back office in this process, the
// service's simulator module over HTTPS on loopback with a certificate made for the test, and a
// reading context on them.
#pragma once

#include "SimuladorMedidor.h"
#include "modulos/Nuvem.h"
#include "reading/ContextoLeitura.h"
#include "support/BackOfficeSupport.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sondex::testing {

class ServicoNuvemTest : public BackOfficeTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the back office with the tanks (code 11 + place; gauge number and reference as given)
  // and the service's simulator, and points the ENDERECOS key at it, with the test CA.
  void Iniciar(std::unique_ptr<gauge_sim::nuvem::ModuloServico> servico, std::string_view chave,
               const std::vector<std::string>& medidores);
  gauge_sim::nuvem::ModuloServico& Servico() { return *servico_; }
  gauge_sim::SimuladorMedidor& Simulador() { return *simulador_; }
  std::string EnderecoServico() const;
  TIniFile Ini() const;
  TContextoLeitura& Contexto() { return *contexto_; }

  // The diagnostic log's messages written since Iniciar.
  std::vector<std::string> LinhasNovas() const;
  // Bodies of the measure uploads the back office received.
  std::vector<std::string> Medidas() const;

private:
  gauge_sim::nuvem::ModuloServico* servico_ = nullptr;
  std::unique_ptr<gauge_sim::SimuladorMedidor> simulador_;
  int porta_ = 0;
  std::unique_ptr<Tdm_veeder> dm_;
  std::unique_ptr<TIniFile> ini_;
  std::unique_ptr<TEnlacesMedidor> enlaces_;
  std::unique_ptr<TConexaoMedidor> conexao_;
  std::unique_ptr<TContextoLeitura> contexto_;
  std::size_t linhasAntes_ = 0;
};

} // namespace sondex::testing
