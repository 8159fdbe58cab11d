// Recorded gauge exchanges replayed through each family's real reader over the scripted link, with
// the back office in this process; what reached the back office and the diagnostic log are
// compared with the trace's golden file.
#include "gauges/Familias.h"
#include "gauges/MedTestProtocolo.h"
#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "support/BackOfficeSupport.h"
#include "support/EnlaceRoteirizado.h"
#include "support/ServidorRoteirizado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sondex {
namespace {

namespace fs = std::filesystem;

const fs::path kPastaTraces = fs::path(SONDEX_SOURCE_DIR) / "tests" / "traces";

// Every trace as "<family folder>/<name>".
std::vector<std::string> Traces() {
  std::vector<std::string> nomes;
  for (const auto& entrada : fs::recursive_directory_iterator(kPastaTraces)) {
    if (entrada.path().extension() == ".trace") {
      const fs::path relativo = fs::relative(entrada.path(), kPastaTraces);
      nomes.push_back((relativo.parent_path() / relativo.stem()).generic_string());
    }
  }
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

// Header keys every trace carries. "Protocol" names the dispatch row that reads it, "Tanks" the
// gauge numbers of the back office's tank list (tank code 10 + its place, reference = the number),
// "Config" keys of the configuration file ("KEY=value; SECTION/KEY=value"), "Cycles" how many
// reading cycles run (default 1). A trace whose "Link" is "https" is served by a scripted HTTPS
// peer instead ("> METHOD /path[ body]", "< STATUS body"), whose address goes under the key of
// ENDERECOS that "Service" names; it shows as "https://<service>" in the golden.
constexpr const char* kCabecalhos[] = {"Gauge", "Link",     "Source", "Date",
                                       "Notes", "Protocol", "Tanks"};

// Families that read through a serial device of their own, kept in the reading thread's connection
// slot instead of the cycle's serial port: the replay puts there a device that is the scripted
// link.
std::unique_ptr<TConexaoMedidor> DispositivoProprio(std::string_view protocolo,
                                                    TEnlaceSerial& enlace) {
  if (protocolo == "MEDTEST") {
    return std::make_unique<TConexaoMedTest>(std::make_unique<testing::EnlaceEmprestado>(enlace));
  }
  return nullptr;
}

class TracesTest : public testing::BackOfficeTest,
                   public ::testing::WithParamInterface<std::string> {
protected:
  std::string Replay(const testing::Roteiro& roteiro) {
    const auto& cabecalho = roteiro.Cabecalho;
    IniciarSimulador();
    std::vector<nlohmann::ordered_json> lista;
    const std::vector<std::string> tanques = SepararTexto(' ', cabecalho.at("Tanks"));
    auto json = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < tanques.size(); ++i) {
      json.push_back(Tanque(static_cast<int>(11 + i), tanques[i], tanques[i]));
    }
    sim_->DefinirTanques(json);
    std::unique_ptr<testing::ServidorRoteirizado> servico;
    if (cabecalho.at("Link").starts_with("https")) {
      const auto chave = cabecalho.find("Service");
      EXPECT_NE(chave, cabecalho.end()) << "an https trace names its Service";
      if (chave == cabecalho.end()) {
        return {};
      }
      servico = std::make_unique<testing::ServidorRoteirizado>(roteiro.Passos, Raiz());
      EscreverEnderecos(sim_->Base(), "", servico->Certificado().Certificado.string());
      TIniFile(PastaConf() / "SondexWeb.ini")
          .WriteString("ENDERECOS", chave->second, servico->Base());
    }
    std::unique_ptr<Tdm_veeder> dm = CriarModuloComToken();

    TIniFile ini(ArquivoConfiguracaoVeeder());
    ini.WriteString("CONFIGURACAO", "PROTOCOLO", cabecalho.at("Protocol"));
    ini.WriteInteger("CONFIGURACAO", "TEMPO", 100);
    if (const auto config = cabecalho.find("Config"); config != cabecalho.end()) {
      std::istringstream itens(config->second);
      for (std::string item; std::getline(itens >> std::ws, item, ';');) {
        const auto igual = item.find('=');
        EXPECT_NE(igual, std::string::npos) << "Config item without '=': " << item;
        if (igual == std::string::npos) {
          continue;
        }
        // "KEY=value" is a key of CONFIGURACAO; "SECTION/KEY=value" names its section.
        const std::string chave = item.substr(0, igual);
        const auto barra = chave.find('/');
        ini.WriteString(barra == std::string::npos ? "CONFIGURACAO" : chave.substr(0, barra),
                        chave.substr(barra == std::string::npos ? 0 : barra + 1),
                        item.substr(igual + 1));
      }
    }
    const TFamiliaMedidor* familia = FamiliaDoProtocolo(TabelaFamilias(), cabecalho.at("Protocol"));
    EXPECT_NE(familia, nullptr) << "no reader for " << cabecalho.at("Protocol");
    if (familia == nullptr) {
      return {};
    }

    testing::EnlaceRoteirizado enlace(servico ? std::vector<testing::PassoRoteiro>{}
                                              : roteiro.Passos);
    enlace.Aberto = false;
    testing::RedeRoteirizada rede(enlace);
    std::unique_ptr<TConexaoMedidor> conexao = DispositivoProprio(cabecalho.at("Protocol"), enlace);
    TContextoLeitura contexto{ini, enlace, rede, *dm, Relogio(), conexao};
    sim_->LimparRegistro();
    const std::size_t linhasAntes = testing::MensagensDiagnostico().size();
    if (familia->conectar != nullptr) {
      familia->conectar(contexto);
    }
    const auto ciclos = cabecalho.find("Cycles");
    const int total = ciclos == cabecalho.end() ? 1 : std::atoi(ciclos->second.c_str());
    std::string erro;
    for (int ciclo = 0; ciclo < total && erro.empty(); ++ciclo) {
      // A reader's error ends the cycle as the dispatcher would; the golden shows its line.
      try {
        familia->ler(contexto);
      } catch (const Exception& e) {
        erro = e.ClassName() + " Erro: " + e.Message();
      }
      enlace.Fechar();
    }
    EXPECT_TRUE(enlace.Concluido() && (!servico || servico->Concluido()))
        << "the reader did not make every recorded request";

    std::ostringstream saida;
    const auto log = testing::MensagensDiagnostico();
    for (std::size_t i = linhasAntes; i < log.size(); ++i) {
      std::string linha = log[i];
      if (servico) {
        for (auto pos = linha.find(servico->Base()); pos != std::string::npos;
             pos = linha.find(servico->Base())) {
          linha.replace(pos, servico->Base().size(), "https://<service>");
        }
      }
      saida << "log: " << testing::Escapar(linha) << "\n";
    }
    if (!erro.empty()) {
      saida << "error: " << testing::Escapar(erro) << "\n";
    }
    for (const auto& r : sim_->Requisicoes()) {
      if (r.Caminho.starts_with("/TANQUE_MEDIDA/")) {
        saida << "sent: " << r.Metodo << " " << r.Caminho << " " << testing::Escapar(r.Corpo)
              << "\n";
      }
    }
    return saida.str();
  }
};

TEST_P(TracesTest, ReplayThroughTheReaderMatchesTheGolden) {
  const fs::path trace = kPastaTraces / (GetParam() + ".trace");
  const fs::path golden = kPastaTraces / (GetParam() + ".chk");
  const testing::Roteiro roteiro = testing::LerRoteiro(trace);
  for (const char* chave : kCabecalhos) {
    ASSERT_TRUE(roteiro.Cabecalho.count(chave)) << "header without " << chave;
  }
  ASSERT_FALSE(roteiro.Passos.empty());
  const std::string resultado = Replay(roteiro);
  if (std::getenv("SONDEX_REGENERATE_GOLDENS") != nullptr) {
    std::ofstream(golden, std::ios::binary) << resultado;
    GTEST_SKIP() << "golden rewritten: " << golden;
  }
  EXPECT_EQ(resultado, Ler(golden)) << "golden " << golden;
}

INSTANTIATE_TEST_SUITE_P(Gauges, TracesTest, ::testing::ValuesIn(Traces()),
                         [](const ::testing::TestParamInfo<std::string>& caso) {
                           std::string nome = caso.param;
                           std::replace_if(
                               nome.begin(), nome.end(),
                               [](char c) { return c == '-' || c == '/'; }, '_');
                           return nome;
                         });

} // namespace
} // namespace sondex
