// The EZ client library binding against builds of the stand-in library: which path wins, the log
// lines of each outcome, the delivery switch and an export missing at the end.
#include "ez/EZClient.h"

#include "support/LogTeste.h"
#include "unit/ez/EstacaoEz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sondex {
namespace {

using testing::EstacaoEzTest;
using testing::kEzCompleto;
using testing::kEzSemContagemEventos;
using testing::kEzSemDescarga;
using testing::kEzSemStatusEx;
using testing::MensagensDiagnostico;
using Linhas = std::vector<std::string>;

const std::string kCaminho1 = "Caminho 1:C:\\EZForecourt\\EZClient.dll";
const std::string kCaminho2 = "Caminho 2:C:\\Talvora\\Interface\\EZClient.dll";
const std::string kFuncoesCedilha =
    "Não foi possivel carregar as funçoes para leitura de descarga de tanque, favor desbailitar a "
    "chave LER_DESCARGA ou atualizar o ezclient";
const std::string kFuncoesSemCedilha =
    "Não foi possivel carregar as funoes para leitura de descarga de tanque, favor desbailitar a "
    "chave LER_DESCARGA ou atualizar o ezclient";

class EZClientTest : public EstacaoEzTest {
protected:
  TEZClient Carregar(const std::string& lerDescarga) {
    ConfigurarEz(lerDescarga);
    return TEZClient(Ini());
  }
};

TEST_F(EZClientTest, TheFirstPathWinsAndTheSecondIsTriedOnlyWhenItFails) {
  // Path 2 holds a build that would not bind completely: only path 1's copy can give true.
  InstalarBiblioteca(kEzCompleto, 1);
  InstalarBiblioteca(kEzSemStatusEx, 2);
  const TEZClient primeiro = Carregar("NO");
  EXPECT_TRUE(primeiro.DllLoaded);
  EXPECT_EQ(MensagensDiagnostico(), (Linhas{"LoadDll", kCaminho1}));
}

TEST_F(EZClientTest, TheSecondPathIsLoggedAfterItsAttempt) {
  InstalarBiblioteca(kEzCompleto, 2);
  const TEZClient cliente = Carregar("NO");
  EXPECT_TRUE(cliente.DllLoaded);
  EXPECT_EQ(MensagensDiagnostico(),
            (Linhas{"LoadDll", kCaminho1, "Não foi possivel carregar no caminho 1", kCaminho2}));
  EXPECT_NE(cliente.GetTankProperties, nullptr);
}

TEST_F(EZClientTest, NoLoadableLibraryOnEitherPathLeavesEveryExportUnbound) {
  // Nothing on path 1; on path 2 a file that is not a shared object.
  std::filesystem::create_directories(Raiz() / "Interface");
  Escrever(Raiz() / "Interface" / "EZClient.so", "MZ not an ELF file\n");
  const TEZClient cliente = Carregar("YES");
  EXPECT_FALSE(cliente.DllLoaded);
  EXPECT_EQ(MensagensDiagnostico(),
            (Linhas{"LoadDll", kCaminho1, "Não foi possivel carregar no caminho 1", kCaminho2,
                    "Não foi possivel carregar no caminho 2", "Erro carregando EZClient.dll"}));
  for (const std::string_view nome : TEZClient::kExportacoes) {
    EXPECT_EQ(cliente.Exportacao(nome), nullptr) << nome;
  }
  EXPECT_EQ(cliente.DllVersion, nullptr);
}

TEST_F(EZClientTest, TheLogEventExportsFollowTheDeliverySwitchExactly) {
  const struct {
    const char* biblioteca;
    const char* lerDescarga;
    bool carregada;
    bool eventos;            // the four log-event exports bound
    const char* mensagem;    // logged before "Erro carregando EZClient.dll"; "" when none
    bool tanquePropriedades; // the export right after the four is bound
  } casos[] = {
      {kEzCompleto, "YES", true, true, "", true},
      {kEzCompleto, "yes", true, false, "", true},
      {kEzCompleto, "NO", true, false, "", true},
      {kEzSemDescarga, "NO", true, false, "", true},
      {kEzSemDescarga, "YES", false, false, kFuncoesCedilha.c_str(), false},
      {kEzSemContagemEventos, "YES", false, false, kFuncoesSemCedilha.c_str(), false},
  };
  int caso = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.biblioteca) + " LER_DESCARGA=" + c.lerDescarga);
    std::filesystem::remove_all(Raiz() / "LOG");
    // A library stays loaded for the life of the process: each case gets a drive of its own.
    const testing::VariavelAmbiente unidade(
        "TALVORA_DRIVE_ROOT", (Raiz() / ("unidade" + std::to_string(++caso))).string());
    InstalarBiblioteca(c.biblioteca, 1);
    const TEZClient cliente = Carregar(c.lerDescarga);
    EXPECT_EQ(cliente.DllLoaded, c.carregada);
    EXPECT_EQ(cliente.GetLogEventCount != nullptr, c.eventos);
    EXPECT_EQ(cliente.GetLogEventProperties != nullptr, c.eventos);
    EXPECT_EQ(cliente.ClearLogEvent != nullptr, c.eventos);
    EXPECT_EQ(cliente.GetTankProperties != nullptr, c.tanquePropriedades);
    EXPECT_NE(cliente.GetTankByOrdinal, nullptr);
    Linhas esperadas{"LoadDll", kCaminho1};
    if (*c.mensagem != '\0') {
      esperadas.emplace_back(c.mensagem);
    }
    if (!c.carregada) {
      esperadas.emplace_back("Erro carregando EZClient.dll");
    }
    EXPECT_EQ(MensagensDiagnostico(), esperadas);
  }
}

TEST_F(EZClientTest, ALibraryWithoutTheLastExportIsNotLoadedButKeepsEveryEarlierOne) {
  InstalarBiblioteca(kEzSemStatusEx, 1);
  const TEZClient cliente = Carregar("YES");
  EXPECT_FALSE(cliente.DllLoaded);
  EXPECT_EQ(MensagensDiagnostico(), (Linhas{"LoadDll", kCaminho1, "Erro carregando EZClient.dll"}));
  ASSERT_EQ(TEZClient::kExportacoes.back(), "GetPumpStatusEx");
  for (std::size_t i = 0; i + 1 < TEZClient::kExportacoes.size(); ++i) {
    EXPECT_NE(cliente.Exportacao(TEZClient::kExportacoes[i]), nullptr)
        << TEZClient::kExportacoes[i];
  }
  EXPECT_EQ(cliente.Exportacao("GetPumpStatusEx"), nullptr);
}

} // namespace
} // namespace sondex
