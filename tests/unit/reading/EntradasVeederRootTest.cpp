// The delivery pass of Veeder-Root cycles against the console and back-office simulators: one tank
// per cycle in rotation, the stored end time per tank, the delivery body and refused uploads.
#include "unit/reading/CicloVeeder.h"

#include <gtest/gtest.h>

namespace sondex {
namespace {

using testing::CicloVeederTest;
using testing::EnlaceConsole;
using testing::Momento;
using testing::Mostrar;
using testing::PosicaoSequencia;

constexpr const char* kConsole =
    "clock 2503070905\n"
    "tank 01 volume=8502\n"
    "tank 02 volume=3200\n"
    "delivery 01 start=2503060800 end=2503060830 from=1000 to=5000\n"
    "delivery 01 start=2503062330 end=2503070000 from=4500 to=9000.75\n"
    "delivery 02 start=2503070600 end=2503070615 from=200 to=3200.5\n";

// The three deliveries as the back office receives them (volumes truncated to whole litres; an
// end at midnight shows no time).
const std::string kEntrada1 =
    R"([{"TAE_CD_TANQUE":11,"TAE_TS_INICIO":"06/03/2025 08:00:00","TAE_TS_FIM":"06/03/2025 08:30:00",)"
    R"("TAE_VL_VOLUME_INICIO":1000,"TAE_VL_VOLUME_FIM":5000,"TAE_VL_ENTRADA":4000}])";
const std::string kEntrada2 =
    R"([{"TAE_CD_TANQUE":11,"TAE_TS_INICIO":"06/03/2025 23:30:00","TAE_TS_FIM":"07/03/2025",)"
    R"("TAE_VL_VOLUME_INICIO":4500,"TAE_VL_VOLUME_FIM":9000,"TAE_VL_ENTRADA":4500}])";
const std::string kEntrada3 =
    R"([{"TAE_CD_TANQUE":12,"TAE_TS_INICIO":"07/03/2025 06:00:00","TAE_TS_FIM":"07/03/2025 06:15:00",)"
    R"("TAE_VL_VOLUME_INICIO":200,"TAE_VL_VOLUME_FIM":3200,"TAE_VL_ENTRADA":3000}])";

using ListaCorpos = std::vector<std::string>;
using ListaComandos = std::vector<std::string>;

class EntradasVeederRootTest : public CicloVeederTest {
protected:
  void Preparar(EnlaceConsole enlace, const std::vector<nlohmann::ordered_json>& tanques) {
    IniciarConsole(kConsole, enlace);
    Configurar();
    Ini().WriteString("CONFIGURACAO", "LER_DESCARGA", "YES");
    DefinirTanques(tanques);
  }
  // Runs one cycle and returns the console commands and delivery bodies it produced.
  std::pair<ListaComandos, ListaCorpos> Ciclo() {
    sim_->LimparRegistro();
    const std::size_t antes = console_->ComandosRecebidos().size();
    Thread().Executa();
    const auto todos = console_->ComandosRecebidos();
    return {ListaComandos(todos.begin() + static_cast<std::ptrdiff_t>(antes), todos.end()),
            CicloVeederTest::Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA")};
  }
  int Posicao() { return Ini().ReadInteger("LEITURA_ENTRADA", "POSICAO", -1); }
  TDateTime Ultima(const char* tanque) {
    return Ini().ReadDateTime("LEITURA_ENTRADA", std::string("ULTIMA_ENTRADA_TANQUE_") + tanque,
                              TDateTime());
  }
  bool TemUltima(const char* tanque) {
    return Ini().ValueExists("LEITURA_ENTRADA", std::string("ULTIMA_ENTRADA_TANQUE_") + tanque);
  }
};

TEST_F(EntradasVeederRootTest, OneTankPerCycleInRotationAndARowPastTheListStartsOver) {
  Preparar(EnlaceConsole::Tcp, {Tanque(11, "01", "01"), Tanque(12, "02", "02")});
  Ini().WriteInteger("LEITURA_ENTRADA", "POSICAO", 3);

  // Row 3 of two tanks: back to the first, whose deliveries go out; the next row is stored.
  auto [comandos, corpos] = Ciclo();
  EXPECT_EQ(comandos, (ListaComandos{"i20101", "i20102", "i20201"}));
  EXPECT_EQ(corpos, (ListaCorpos{kEntrada1, kEntrada2}));
  EXPECT_EQ(Posicao(), 2);
  EXPECT_EQ(Ultima("01"), Momento(2025, 3, 7));
  EXPECT_FALSE(TemUltima("02"));

  std::tie(comandos, corpos) = Ciclo();
  EXPECT_EQ(comandos, (ListaComandos{"i20101", "i20102", "i20202"}));
  EXPECT_EQ(corpos, ListaCorpos{kEntrada3});
  EXPECT_EQ(Posicao(), 3);
  EXPECT_EQ(Ultima("02"), Momento(2025, 3, 7, 6, 15));

  // Tank 1 again: both deliveries are behind the stored end time (a midnight one included).
  std::tie(comandos, corpos) = Ciclo();
  EXPECT_EQ(comandos, (ListaComandos{"i20101", "i20102", "i20201"}));
  EXPECT_TRUE(corpos.empty());
  EXPECT_EQ(Posicao(), 2);
  EXPECT_EQ(Ultima("01"), Momento(2025, 3, 7));
}

class EntradasPorEnlace : public EntradasVeederRootTest,
                          public ::testing::WithParamInterface<EnlaceConsole> {};

TEST_P(EntradasPorEnlace, OnlyDeliveriesEndingAfterTheStoredTimeAreSent) {
  Preparar(GetParam(), {Tanque(11, "01", "01")});
  struct Caso {
    const char* guardada; // nullptr: no key yet
    ListaCorpos enviadas;
    TDateTime depois;
  };
  const Caso casos[] = {
      // Without a stored time the first record always goes, then the later one.
      {nullptr, {kEntrada1, kEntrada2}, Momento(2025, 3, 7)},
      {"06/03/2025 08:29:00", {kEntrada1, kEntrada2}, Momento(2025, 3, 7)},
      // An end equal to the stored one is not sent again.
      {"06/03/2025 08:30:00", {kEntrada2}, Momento(2025, 3, 7)},
      {"07/03/2025", {}, Momento(2025, 3, 7)},
      {"08/03/2025 10:00:00", {}, Momento(2025, 3, 8, 10)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.guardada == nullptr ? "(none)" : c.guardada);
    if (c.guardada == nullptr) {
      Ini().DeleteKey("LEITURA_ENTRADA", "ULTIMA_ENTRADA_TANQUE_01");
    } else {
      Ini().WriteString("LEITURA_ENTRADA", "ULTIMA_ENTRADA_TANQUE_01", c.guardada);
    }
    const auto [comandos, corpos] = Ciclo();
    EXPECT_EQ(comandos, (ListaComandos{"i20101", "i20201"}));
    EXPECT_EQ(corpos, c.enviadas);
    EXPECT_EQ(Ultima("01"), c.depois);
  }

  // The exchange as logged: the whole report was read, whatever the link.
  const std::string resposta = RespostaConsole("i20201");
  std::string lido = resposta;
  if (GetParam() == EnlaceConsole::Tcp) {
    std::erase_if(lido, [](char ch) { return ch == '\x01' || ch == '\x03'; });
  }
  const std::vector<std::string> esperadas{"Leitura das Entradas", "[Envio]\x01i20201",
                                           "[String Lida na Porta]" + lido, "SEnvio: i20201",
                                           "StrLida: i20201"};
  const auto linhas = LinhasDiagnostico();
  EXPECT_NE(PosicaoSequencia(linhas, esperadas), std::string::npos)
      << Mostrar(esperadas) << "\nin\n"
      << Mostrar(linhas);
}

INSTANTIATE_TEST_SUITE_P(Enlaces, EntradasPorEnlace,
                         ::testing::Values(EnlaceConsole::Tcp, EnlaceConsole::Serial),
                         testing::NomeEnlace);

TEST_F(EntradasVeederRootTest, ARefusalWithoutAReportIsPassedAndTheLaterDeliveryStillGoesOut) {
  Preparar(EnlaceConsole::Tcp, {Tanque(11, "01", "01")});
  sim_->Programar("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA",
                  {200, R"({"RET":2,"MEN":"Entrada duplicada"})"});
  auto [comandos, corpos] = Ciclo();
  // The first delivery is refused; the walk goes on and the second one is accepted.
  EXPECT_EQ(corpos, (ListaCorpos{kEntrada1, kEntrada2}));
  EXPECT_EQ(Ultima("01"), Momento(2025, 3, 7));

  // The refused one is not offered again at the tank's next turn.
  std::tie(comandos, corpos) = Ciclo();
  EXPECT_EQ(comandos, (ListaComandos{"i20101", "i20201"}));
  EXPECT_TRUE(corpos.empty());
  EXPECT_EQ(Ultima("01"), Momento(2025, 3, 7));
}

TEST_F(EntradasVeederRootTest, AServerErrorSettlesNothingAndTheDeliveryIsOfferedAgain) {
  Preparar(EnlaceConsole::Tcp, {Tanque(11, "01", "01")});
  // A 5xx whose body is a refusal without a report: nothing is recorded, the later delivery
  // waits behind the first one.
  sim_->Programar("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA", {500, R"({"RET":7})"});
  auto [comandos, corpos] = Ciclo();
  EXPECT_EQ(corpos, ListaCorpos{kEntrada1});
  EXPECT_FALSE(TemUltima("01"));
  EXPECT_NE(
      PosicaoSequencia(LinhasDiagnostico(),
                       {"Entrada de tanque sem resposta do servidor; sera enviada novamente"}),
      std::string::npos);

  std::tie(comandos, corpos) = Ciclo();
  EXPECT_EQ(corpos, (ListaCorpos{kEntrada1, kEntrada2}));
  EXPECT_EQ(Ultima("01"), Momento(2025, 3, 7));
}

TEST_F(EntradasVeederRootTest, ARefusalWithAReportEndsTheProcessBeforeTheDeliveryIsRecorded) {
  Preparar(EnlaceConsole::Tcp, {Tanque(11, "01", "01")});
  struct Caso {
    const char* nome;
    TRespostaProgramada recusa;
    const char* linhaDoErro; // what the log shows of it
  };
  const Caso casos[] = {
      {"refused with a report", {200, R"({"RET":3,"MEN":"Entrada recusada"})"}, "Entrada recusada"},
      {"server error", {500, "Falha interna", "text/plain"}, "Falha interna"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Ini().DeleteKey("LEITURA_ENTRADA", "ULTIMA_ENTRADA_TANQUE_01");
    sim_->Programar("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA", c.recusa);
    sim_->LimparRegistro();
    EXPECT_THROW(Thread().Executa(), ProcessRestartRequested);
    const auto linhas = LinhasDiagnostico();
    EXPECT_NE(PosicaoSequencia(linhas, {c.linhaDoErro, "Reinicia Processo!"}), std::string::npos)
        << Mostrar(linhas);
    EXPECT_EQ(CicloVeederTest::Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA"),
              ListaCorpos{kEntrada1});
    EXPECT_FALSE(TemUltima("01"));

    // The restarted process offers both again at the tank's next turn.
    const auto [comandos, corpos] = Ciclo();
    EXPECT_EQ(corpos, (ListaCorpos{kEntrada1, kEntrada2}));
    EXPECT_EQ(Ultima("01"), Momento(2025, 3, 7));
  }
}

TEST_F(EntradasVeederRootTest, ASkippedTankStillMovesTheRotationOn) {
  Preparar(EnlaceConsole::Tcp, {Tanque(11, "01", "01"), Tanque(12, "02", "02")});
  const gauge_sim::veeder::FalhasSimuladas semFalhas;
  gauge_sim::veeder::FalhasSimuladas ecoErrado;
  ecoErrado.EcoErrado = true;
  struct Caso {
    const char* nome;
    const char* filtro;
    gauge_sim::veeder::FalhasSimuladas falhas;
    ListaComandos comandos;
  };
  const Caso casos[] = {
      // The row's tank is outside the filter: no delivery report is asked for.
      {"outside the filter", "02", semFalhas, {"i20102"}},
      // The report echoes another tank: nothing of it is used.
      {"wrong echo", "", ecoErrado, {"i20101", "i20102", "i20201"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Ini().WriteString("TANQUES", "REFERENCIA", c.filtro);
    Ini().WriteInteger("LEITURA_ENTRADA", "POSICAO", 1);
    console_->DefinirFalhas(c.falhas);
    const auto [comandos, corpos] = Ciclo();
    EXPECT_EQ(comandos, c.comandos);
    EXPECT_TRUE(corpos.empty());
    EXPECT_EQ(Posicao(), 2);
    EXPECT_FALSE(TemUltima("01"));
  }
  const auto linhas = LinhasDiagnostico();
  EXPECT_NE(PosicaoSequencia(linhas, {"SEnvio: i20201", "StrLida: i20202"}), std::string::npos)
      << Mostrar(linhas);
}

} // namespace
} // namespace sondex
