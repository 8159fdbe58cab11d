// Fixture for one family's reading cycle run in this process: the back office simulator with a
// tank list, the data module, the configuration file and the context a reader gets.
#pragma once

#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "reading/ContextoLeitura.h"
#include "support/BackOfficeSupport.h"
#include "support/EnlaceRoteirizado.h"

#include <memory>
#include <string>
#include <vector>

namespace sondex::testing {

class CicloMedidorTest : public BackOfficeTest {
protected:
  // The back office lists one tank per gauge number (code 10 + its place, reference = the
  // number), with nothing received yet.
  void Preparar(const std::vector<std::string>& numeros) {
    if (!sim_) {
      IniciarSimulador();
    }
    auto tanques = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < numeros.size(); ++i) {
      tanques.push_back(Tanque(static_cast<int>(11 + i), numeros[i], numeros[i]));
    }
    sim_->DefinirTanques(tanques);
    if (!dm_) {
      dm_ = CriarModuloComToken();
    }
    sim_->LimparRegistro();
  }

  // The configuration file of the test's station root.
  TIniFile& Ini() {
    if (!ini_) {
      ini_ = std::make_unique<TIniFile>(ArquivoConfiguracaoVeeder());
    }
    return *ini_;
  }

  // The context of a cycle whose serial port is that link.
  TContextoLeitura Contexto(TEnlaceSerial& serial) {
    return TContextoLeitura{Ini(), serial, rede_, *dm_, Relogio(), conexao_};
  }

  // The bodies of the measure uploads the back office received.
  std::vector<std::string> Medidas() const {
    std::vector<std::string> corpos;
    for (const auto& r : sim_->RequisicoesPara("/TANQUE_MEDIDA/ATUALIZAR")) {
      corpos.push_back(r.Corpo);
    }
    return corpos;
  }

  std::unique_ptr<Tdm_veeder> dm_;
  std::unique_ptr<TConexaoMedidor> conexao_;

private:
  std::unique_ptr<TIniFile> ini_;
  EnlaceRoteirizado semRede_{std::vector<PassoRoteiro>{}};
  RedeRoteirizada rede_{semRede_};
};

} // namespace sondex::testing
