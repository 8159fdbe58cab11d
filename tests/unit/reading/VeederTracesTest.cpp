// Recorded console exchanges replayed through the scripted link into the exchanges, the inventory
// decoding and the delivery walk; each result is compared with its golden file.
#include "platform/DateTime.h"
#include "platform/Paths.h"
#include "reading/EstadoLeitura.h"
#include "reading/VeederRoot.h"
#include "reading/VeederRootEntregas.h"
#include "support/EnlaceRoteirizado.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sondex {
namespace {

namespace fs = std::filesystem;

// Replays each recorded console exchange stored as a .trace file in this folder and compares the
// transcript with the .chk file of the same stem. Traces supplies the sorted stems as test
// parameters. Replay sends each scripted request through the serial or the socket exchange, chosen
// by the Link header, and decodes the answer as inventory or as deliveries. It also appends any
// diagnostic log lines that the step added. Replay sets the process-wide field offset, so the test
// sets it back to 0 afterwards.
const fs::path kPasta = fs::path(SONDEX_SOURCE_DIR) / "tests" / "traces" / "veeder";

// Only .trace files count, and each is listed by its stem, so a-b.trace gives a-b. Directory order
// is unspecified, so sorting keeps the set of cases and their order the same on every run.
std::vector<std::string> Traces() {
  std::vector<std::string> nomes;
  for (const auto& entrada : fs::directory_iterator(kPasta)) {
    if (entrada.path().extension() == ".trace") {
      nomes.push_back(entrada.path().stem().string());
    }
  }
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

class VeederTracesTest : public testing::StationTest,
                         public ::testing::WithParamInterface<std::string> {
protected:
  // The field offset the link's header gives: "POSICAO=n" on a serial link, 0 on the network.
  static int Posicao(const std::string& link) {
    const auto p = link.find("POSICAO=");
    // Eight is the length of "POSICAO=". A header ending "POSICAO=12" gives atoi("12") = 12, and a
    // header without the key gives 0.
    return p == std::string::npos ? 0 : std::atoi(link.c_str() + p + 8);
  }

  static std::string Replay(const testing::Roteiro& roteiro) {
    const std::string link = roteiro.Cabecalho.at("Link");
    // A prefix test: only a Link value that starts with "serial" uses the serial exchange, and any
    // other value goes over the socket exchange.
    const bool serial = link.rfind("serial", 0) == 0;
    // The decoder reads this offset as global state. The test resets it to 0 once the replay ends,
    // so later cases start from 0.
    DefinirPosicaoCamposVeeder(Posicao(link));
    // The scripted link answers each exchange with the next recorded step, so the requests must be
    // sent in the trace's own order.
    testing::EnlaceRoteirizado enlace(roteiro.Passos);
    const TIniFile ini(ArquivoConfiguracaoVeeder());
    std::ostringstream saida;
    // Counts the diagnostic messages already written, so each step prints only the lines its own
    // exchange added.
    std::size_t linhasDeLog = 0;
    for (const auto& passo : roteiro.Passos) {
      const std::string& comando = passo.Pedido;
      // The serial exchange reads as much as the reader asks for: a whole delivery report.
      const bool relatorio = comando.find("i202") != std::string::npos;
      const std::string resposta =
          serial
              ? getDadosVeederCom(ini, enlace, comando,
                                  relatorio ? kMaximoRespostaEntregas : kTamanhoRespostaInventario)
              : getDadosVeederSocket(ini, enlace, comando);
      saida << testing::Escapar(comando) << ": ";
      // An empty reply is written as "no reply", and neither decoder runs.
      if (resposta.empty()) {
        saida << "no reply\n";
      } else if (relatorio) {
        TEntregasVeeder entregas(comando, resposta);
        saida << "echo " << testing::Escapar(entregas.EcoEnviado()) << "/"
              << testing::Escapar(entregas.EcoLido()) << "\n";
        TEntregaVeeder e;
        // Proxima fills e and returns false once the report has no further delivery, so a report
        // with no deliveries writes only its echo line.
        while (entregas.Proxima(e)) {
          saida << "  delivery " << DateTimeToStr(e.Inicio) << " - " << DateTimeToStr(e.Fim) << " "
                << e.VolumeInicio << " -> " << e.VolumeFim << "\n";
        }
      } else {
        // VolumeVeeder is read only after a successful decomposition, because it reports what that
        // call decoded.
        const bool decomposta = DecompoeStringVeeder(resposta);
        saida << "echo " << testing::Escapar(EcoVeeder(comando)) << "/"
              << testing::Escapar(EcoVeeder(resposta))
              << (decomposta ? " volume " + std::to_string(VolumeVeeder()) : " not decoded")
              << "\n";
      }
      const auto log = testing::MensagensDiagnostico();
      for (; linhasDeLog < log.size(); ++linhasDeLog) {
        saida << "  log: " << testing::Escapar(log[linhasDeLog]) << "\n";
      }
    }
    // Fails when scripted steps are left unconsumed.
    EXPECT_TRUE(enlace.Concluido());
    return saida.str();
  }
};

TEST_P(VeederTracesTest, ReplayMatchesTheGolden) {
  // Written before the replay, which reads TEMPO from this file.
  Escrever(ArquivoConfiguracaoVeeder(), "[CONFIGURACAO]\r\nTEMPO=100\r\n");
  const fs::path trace = kPasta / (GetParam() + ".trace");
  const fs::path golden = kPasta / (GetParam() + ".chk");
  const testing::Roteiro roteiro = testing::LerRoteiro(trace);
  // EXPECT rather than ASSERT, so every missing header key is reported in one run and the replay
  // still goes ahead.
  for (const char* chave : {"Gauge", "Link", "Source", "Date", "Notes"}) {
    EXPECT_TRUE(roteiro.Cabecalho.count(chave)) << "header without " << chave;
  }
  ASSERT_FALSE(roteiro.Passos.empty());
  const std::string resultado = Replay(roteiro);
  DefinirPosicaoCamposVeeder(0);
  // With the variable set, the golden file is rewritten in binary mode so line endings stay byte
  // for byte, and the comparison is skipped.
  if (std::getenv("SONDEX_REGENERATE_GOLDENS") != nullptr) {
    std::ofstream(golden, std::ios::binary) << resultado;
    GTEST_SKIP() << "golden rewritten: " << golden;
  }
  EXPECT_EQ(resultado, Ler(golden)) << "golden " << golden;
}

// Parameter names may hold only letters, digits and underscores, so a stem a-b becomes the case
// name a_b.
INSTANTIATE_TEST_SUITE_P(Veeder, VeederTracesTest, ::testing::ValuesIn(Traces()),
                         [](const ::testing::TestParamInfo<std::string>& caso) {
                           std::string nome = caso.param;
                           std::replace(nome.begin(), nome.end(), '-', '_');
                           return nome;
                         });

} // namespace
} // namespace sondex
