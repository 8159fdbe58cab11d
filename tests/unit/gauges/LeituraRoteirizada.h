// Fixture for one family's reader run over the scripted link, with the back office in this
// process: what went over the link, what reached the back office and what the log got.
#pragma once

#include "gauges/Familias.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "support/BackOfficeSupport.h"
#include "support/EnlaceRoteirizado.h"
#include "support/LogTeste.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sondex::testing {

class LeituraRoteirizadaTest : public BackOfficeTest {
protected:
  // Starts the back office with these gauge numbers as its tank list (tank code 10 + place,
  // reference = the number) and writes the configuration file for the family.
  void Preparar(const std::string& protocolo, const std::vector<std::string>& tanques) {
    IniciarSimulador();
    auto lista = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < tanques.size(); ++i) {
      lista.push_back(Tanque(static_cast<int>(11 + i), tanques[i], tanques[i]));
    }
    sim_->DefinirTanques(lista);
    dm_ = CriarModuloComToken();
    TIniFile ini = Ini();
    ini.WriteString("CONFIGURACAO", "PROTOCOLO", protocolo);
    ini.WriteInteger("CONFIGURACAO", "TEMPO", 100);
    protocolo_ = protocolo;
  }

  static TIniFile Ini() { return TIniFile(ArquivoConfiguracaoVeeder()); }

  // Runs the family's reader once over a link that plays the script; the log lines it wrote
  // are kept in Linhas.
  void Ler(EnlaceRoteirizado& enlace) {
    const TFamiliaMedidor* familia = FamiliaDoProtocolo(TabelaFamilias(), protocolo_);
    ASSERT_NE(familia, nullptr);
    enlace.Aberto = false;
    RedeRoteirizada rede(enlace);
    TIniFile ini = Ini();
    std::unique_ptr<TConexaoMedidor> conexao;
    TContextoLeitura contexto{ini, enlace, rede, *dm_, Clock(), conexao};
    sim_->LimparRegistro();
    const std::size_t antes = MensagensDiagnostico().size();
    const auto coletar = [&] {
      const auto todas = MensagensDiagnostico();
      Linhas.assign(todas.begin() + static_cast<std::ptrdiff_t>(antes), todas.end());
    };
    // Whatever the reader raises is the caller's to check; the lines so far are kept either way.
    try {
      familia->ler(contexto);
    } catch (...) {
      coletar();
      throw;
    }
    coletar();
  }

  // Bodies the back office received on that path during the last reading.
  std::vector<std::string> Corpos(const std::string& caminho) const {
    std::vector<std::string> corpos;
    for (const auto& r : sim_->Requisicoes()) {
      if (r.Caminho == caminho) {
        corpos.push_back(r.Corpo);
      }
    }
    return corpos;
  }

  std::vector<std::string> Linhas;

private:
  std::string protocolo_;
  std::unique_ptr<Tdm_veeder> dm_;
};

} // namespace sondex::testing
