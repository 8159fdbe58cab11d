// One reading cycle as the reading thread hands it over: the dispatch by "PROTOCOLO", the end of
// the cycle (its time stored, the links closed) and the error path that waits a minute and
// restarts the process.
#include "database/Aplicacao.h"
#include "platform/Clock.h"
#include "platform/Parada.h"
#include "unit/reading/CicloVeeder.h"

#include <gtest/gtest.h>

#include <ostream>

namespace sondex {
namespace {

using testing::CicloVeederTest;
using testing::EnlaceConsole;
using testing::Momento;
using testing::Mostrar;
using testing::PosicaoSequencia;

// Each test runs whole cycles through TServicoThread::Executa against the console simulator,
// started by Preparar with a single tank line, and the back-office simulator. Results are judged
// from the tail of the diagnostic log, the HORA_ULTIMA_LEITURA key, the thread's link objects and
// the sleeps the test clock records. Restart is judged by whether Executa throws
// ProcessRestartRequested. The console and back-office records build up across calls within a
// test, so later checks count from earlier totals.
constexpr const char* kConsole = "tank 01 volume=8502\n";

class ExecutaTest : public CicloVeederTest {
protected:
  // Every test calls this first. The one tank, code 11 on console tank 01, makes a Veeder-Root
  // cycle send exactly one console command, i20101.
  void Preparar(EnlaceConsole enlace) {
    IniciarConsole(kConsole, enlace);
    Configurar();
    DefinirTanques({Tanque(11, "01", "01")});
  }
  // Matches whole log lines only, so a line carrying extra text does not count.
  bool Registrou(const std::string& linha) {
    const auto linhas = LinhasDiagnostico();
    return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
  }
};

TEST_F(ExecutaTest, AProtocolNoReaderAnswersToIsLoggedAndReadsNothing) {
  Preparar(EnlaceConsole::Tcp);
  // Each of these values, the upper-case name and the empty string included, is one the dispatch
  // does not answer to; only a missing key, as in the next test, selects the Veeder-Root reader.
  for (const char* protocolo : {"VEEDER_ROOT", "veeder_root", "vedeer_root", ""}) {
    SCOPED_TRACE(protocolo);
    Ini().WriteString("CONFIGURACAO", "PROTOCOLO", protocolo);
    // Dropping the key every round makes the check below prove that this round wrote it.
    Ini().DeleteKey("LEITURA", "HORA_ULTIMA_LEITURA");
    Thread().Executa();
    const auto linhas = LinhasDiagnostico();
    EXPECT_EQ(std::vector<std::string>(linhas.end() - 3, linhas.end()),
              (std::vector<std::string>{"Inicia Leitura", "Protocolo não configurado",
                                        "Voltou para a Thread"}))
        << Mostrar(linhas);
    // The cycle still counts as done.
    EXPECT_EQ(Ini().ReadString("LEITURA", "HORA_ULTIMA_LEITURA", ""), "09:05:03");
  }
  // Across all four rounds the tank list was never queried and no command reached the console.
  EXPECT_TRUE(sim_->RequisicoesPara("/TANQUE/CONSULTAR").empty());
  EXPECT_TRUE(console_->ComandosRecebidos().empty());
}

class ExecutaPorEnlace : public ExecutaTest, public ::testing::WithParamInterface<EnlaceConsole> {};

TEST_P(ExecutaPorEnlace, TheCycleStoresItsEndTimeAndClosesTheLinks) {
  Preparar(GetParam());
  // Without the key the reader is the Veeder-Root one.
  Ini().DeleteKey("CONFIGURACAO", "PROTOCOLO");
  TServicoThread& thread = Thread();
  // 14:22:10.500 is stored below as "14:22:10", so the milliseconds are dropped.
  Clock().Ajustar(Momento(2025, 3, 7, 14, 22, 10, 500));

  thread.Executa();

  EXPECT_EQ(console_->ComandosRecebidos(), std::vector<std::string>{"i20101"});
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR").size(), 1u);
  EXPECT_EQ(Ini().ReadString("LEITURA", "HORA_ULTIMA_LEITURA", ""), "14:22:10");
  // The thread stamps the moment of its own update from the same adjusted clock.
  EXPECT_EQ(thread.ultima_atualizacao, Now());
  // Both links are checked closed whatever link the test ran on.
  EXPECT_FALSE(thread.enlaces.ClientSocket1.Active());
  EXPECT_FALSE(thread.enlaces.ComPort1.Connected());
  const auto linhas = LinhasDiagnostico();
  const auto inicio = PosicaoSequencia(linhas, {"Inicia Leitura", "Leitura de Tanques VeederRoot"});
  ASSERT_NE(inicio, std::string::npos) << Mostrar(linhas);
  // The volume line must come after the start lines found above.
  const auto volume = PosicaoSequencia(linhas, {"TANQUE 01 VOLUME: 8502"});
  EXPECT_GT(volume, inicio);
  EXPECT_EQ(linhas.back(), "Voltou para a Thread");
  if (GetParam() == EnlaceConsole::Tcp) {
    // Only the TCP link logs this disconnect line, with its two spaces, just before the return
    // line.
    EXPECT_EQ(linhas[linhas.size() - 2], "Socket  Disconnect") << Mostrar(linhas);
  }

  // The next cycle opens the link again.
  thread.Executa();
  // Two commands in all: the console's record is not cleared between cycles.
  EXPECT_EQ(console_->ComandosRecebidos(), (std::vector<std::string>{"i20101", "i20101"}));
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Enlaces, ExecutaPorEnlace,
                         ::testing::Values(EnlaceConsole::Tcp, EnlaceConsole::Serial),
                         testing::NomeEnlace);

// What breaks after the thread has its token.
enum class Quebra { BackOfficeFora, ConsoleFora };

// Serves both as the suffix of the parameterised test names and, through PrintTo, which googletest
// finds by argument-dependent lookup, as the readable value in failure messages.
const char* NomeQuebra(Quebra q) {
  return q == Quebra::BackOfficeFora ? "BackOfficeRefuses" : "ConsoleRefuses";
}
void PrintTo(Quebra q, std::ostream* os) {
  *os << NomeQuebra(q);
}

class ErroNoLeitor : public ExecutaTest, public ::testing::WithParamInterface<Quebra> {};

TEST_P(ErroNoLeitor, WaitsAMinuteAndRestarts) {
  Preparar(EnlaceConsole::Tcp);
  TServicoThread& thread = Thread();
  std::string inicioDaLinha;
  if (GetParam() == Quebra::BackOfficeFora) {
    // Only the start of the error line is compared. The rest comes from the failed connection.
    inicioDaLinha = "Exception Erro: Erro de comunicação com " + sim_->Base() + ": ";
    sim_->Parar();
  } else {
    inicioDaLinha = "ESocketError Erro: Socket error: ";
    console_->Parar();
  }

  EXPECT_THROW(thread.Executa(), ProcessRestartRequested);

  const auto linhas = LinhasDiagnostico();
  ASSERT_GE(linhas.size(), 3u);
  EXPECT_EQ((std::vector<std::string>(linhas.end() - 2, linhas.end())),
            (std::vector<std::string>{"Aguarda 60s para reiniciar", "Reinicia Processo!"}))
      << Mostrar(linhas);
  // rfind from position 0 is a starts-with test on the line before the final two.
  EXPECT_EQ(linhas[linhas.size() - 3].rfind(inicioDaLinha, 0), 0u) << Mostrar(linhas);
  ASSERT_FALSE(Clock().Sonos().empty());
  // 60000 ms is the minute's wait logged just before the restart.
  EXPECT_EQ(Clock().Sonos().back(), 60000);
  EXPECT_FALSE(Registrou("Voltou para a Thread"));
  // A failed cycle never stores its end time.
  EXPECT_FALSE(Ini().ValueExists("LEITURA", "HORA_ULTIMA_LEITURA"));
}

INSTANTIATE_TEST_SUITE_P(Falhas, ErroNoLeitor,
                         ::testing::Values(Quebra::BackOfficeFora, Quebra::ConsoleFora),
                         [](const ::testing::TestParamInfo<Quebra>& p) {
                           return NomeQuebra(p.param);
                         });

TEST_F(ExecutaTest, AFailedCycleOfAServiceBeingStoppedEndsWithoutTheRestart) {
  Preparar(EnlaceConsole::Tcp);
  TServicoThread& thread = Thread();
  console_->Parar();
  const std::vector<std::string> fim{"Aguarda 60s para reiniciar",
                                     "Servico em parada: leitura encerrada sem reiniciar"};

  // The stop comes during the minute's wait: the wait ends and nothing restarts.
  Clock().AoDormir = [](std::int64_t ms) {
    if (ms == 60000) {
      PedirParada();
    }
  };
  // With the stop pending, the cycle returns instead of throwing for a restart.
  EXPECT_NO_THROW(thread.Executa());
  auto linhas = LinhasDiagnostico();
  EXPECT_EQ(std::vector<std::string>(linhas.end() - 2, linhas.end()), fim) << Mostrar(linhas);

  // Asked before the failure: there is no wait at all.
  Clock().AoDormir = nullptr;
  // The stop asked in the first half is still pending, so an unchanged sleep count proves no wait
  // happened.
  const std::size_t sonos = Clock().Sonos().size();
  EXPECT_NO_THROW(thread.Executa());
  linhas = LinhasDiagnostico();
  EXPECT_EQ(linhas.back(), fim.back()) << Mostrar(linhas);
  EXPECT_EQ(Clock().Sonos().size(), sonos);
  EXPECT_FALSE(Registrou("Reinicia Processo!"));
}

TEST_F(ExecutaTest, ABackOfficeReportOrAForegroundRunRestartsWithoutWaiting) {
  Preparar(EnlaceConsole::Tcp);
  TServicoThread& thread = Thread();

  // Every report of the connection ends the running instance, a success with a message too.
  sim_->Programar("/TANQUE_MEDIDA/ATUALIZAR", {200, R"({"RET":0,"MEN":"Medidas recebidas."})"});
  // A successful reply that carries a message is enough to throw.
  EXPECT_THROW(thread.Executa(), ProcessRestartRequested);
  auto linhas = LinhasDiagnostico();
  EXPECT_NE(PosicaoSequencia(linhas, {"Medidas recebidas.", "Reinicia Processo!"}),
            std::string::npos)
      << Mostrar(linhas);

  // The foreground run ends after its one cycle.
  DefinirArgumentosLinhaComando({"executa"});
  // The "executa" argument makes even a normal cycle end with the restart, right after the return
  // line.
  EXPECT_THROW(thread.Executa(), ProcessRestartRequested);
  linhas = LinhasDiagnostico();
  EXPECT_EQ(std::vector<std::string>(linhas.end() - 2, linhas.end()),
            (std::vector<std::string>{"Voltou para a Thread", "Reinicia Processo!"}))
      << Mostrar(linhas);

  // Neither restart in this test waited the minute.
  for (const auto sono : Clock().Sonos()) {
    EXPECT_NE(sono, 60000);
  }
  EXPECT_FALSE(Registrou("Aguarda 60s para reiniciar"));
}

} // namespace
} // namespace sondex
