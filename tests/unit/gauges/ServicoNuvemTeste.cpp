// Fixture of the families read from a vendor's web service.
#include "ServicoNuvemTeste.h"

#include "gauges/ServicosWeb.h"
#include "platform/Paths.h"
#include "support/LogTeste.h"

namespace sondex::testing {

// The base back office is set up first, and only then is the web service timeout lowered to 1500
// ms.
void ServicoNuvemTest::SetUp() {
  BackOfficeTest::SetUp();
  // A slow answer fails the test in a second instead of the readers' twenty.
  DefinirTimeoutServicoWeb(1500);
}

// simulador_ is null when Iniciar never ran, so it is only stopped if it exists. Tests that rerun
// TearDown and SetUp per case rely on this. The default timeout is restored before the base
// teardown.
void ServicoNuvemTest::TearDown() {
  if (simulador_) {
    simulador_->Parar();
  }
  DefinirTimeoutServicoWeb(kTimeoutServicoWeb);
  BackOfficeTest::TearDown();
}

// Steps run in this order: the back office starts with tanks coded 11 plus their place, and a test
// certificate is made and written as the CA. The service module is then moved into a simulator on
// a free loopback port, and its HTTPS address is written under the given ENDERECOS key.
void ServicoNuvemTest::Iniciar(std::unique_ptr<gauge_sim::nuvem::ModuloServico> servico,
                               std::string_view chave, const std::vector<std::string>& medidores) {
  IniciarSimulador();
  auto tanques = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < medidores.size(); ++i) {
    tanques.push_back(Tanque(static_cast<int>(11 + i), medidores[i], medidores[i]));
  }
  sim_->DefinirTanques(tanques);
  certificado_ = GerarCertificadoTeste(Raiz());
  EscreverEnderecos(sim_->Base(), "", certificado_.Certificado.string());

  // The raw pointer is taken before ownership moves into the simulator.
  servico_ = servico.get();
  simulador_ =
      std::make_unique<gauge_sim::SimuladorMedidor>(std::move(servico), gauge_sim::FalhasComuns{});
  porta_ = simulador_->OuvirHttp(0, certificado_.Certificado.string(), certificado_.Chave.string());
  simulador_->Iniciar();
  TIniFile(PastaConf() / "SondexWeb.ini").WriteString("ENDERECOS", chave, EnderecoServico());

  dm_ = CriarModuloComToken();
  ini_ = std::make_unique<TIniFile>(ArquivoConfiguracaoVeeder());
  enlaces_ = std::make_unique<TEnlacesMedidor>();
  contexto_ = std::make_unique<TContextoLeitura>(TContextoLeitura{
      *ini_, enlaces_->ComPort1, enlaces_->ClientSocket1, *dm_, Clock(), conexao_});
  // The back office record is cleared and the log length is saved last, so setup traffic and setup
  // messages are left out of Medidas and LinhasNovas.
  sim_->LimparRegistro();
  linhasAntes_ = MensagensDiagnostico().size();
}

std::string ServicoNuvemTest::EnderecoServico() const {
  return "https://127.0.0.1:" + std::to_string(porta_);
}

TIniFile ServicoNuvemTest::Ini() const {
  return TIniFile(ArquivoConfiguracaoVeeder());
}

std::vector<std::string> ServicoNuvemTest::LinhasNovas() const {
  const auto todas = MensagensDiagnostico();
  // std::min keeps the start inside the log if it has fewer messages than were counted at Iniciar.
  return {todas.begin() + static_cast<std::ptrdiff_t>(std::min(linhasAntes_, todas.size())),
          todas.end()};
}

std::vector<std::string> ServicoNuvemTest::Medidas() const {
  std::vector<std::string> corpos;
  for (const auto& r : sim_->RequisicoesPara("/TANQUE_MEDIDA/ATUALIZAR")) {
    corpos.push_back(r.Corpo);
  }
  return corpos;
}

} // namespace sondex::testing
