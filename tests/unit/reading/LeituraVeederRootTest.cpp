// Whole Veeder-Root inventory cycles against the console and back-office simulators: what the
// back office receives, byte for byte, the lines the diagnostic log gets, the tank filter, the
// delivery switch and an empty tank list.
#include "unit/reading/CicloVeeder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace sondex {
namespace {

using testing::CicloVeederTest;
using testing::EnlaceConsole;
using testing::kDataHoraCiclo;
using testing::Mostrar;
using testing::PosicaoSequencia;

// Runs whole Veeder-Root cycles with Thread().Executa() against a console simulator started from a
// text script and a tank list set by DefinirTanques. Each Tanque entry carries the back-office
// code, the console tank number and the filter reference. The console number becomes the command
// "i201" plus that number. Expected upload bodies are rebuilt with CorpoMedidas from code and
// whole-litre pairs. Expected "read" log lines come from LidoNaPorta, applied to the simulator's
// own reply, so the checks follow the link under test. Because the console's command record grows
// across cycles, loops slice it from a saved size and clear the back-office record each round.
struct Medida {
  int codigo;
  int volume;
};

// The measures body as the back office receives it.
std::string CorpoMedidas(const std::vector<Medida>& medidas, bool calcularDescarga) {
  // Only "[" precedes the first object, so size greater than 1 puts a comma before every later
  // one. {{11, 8502}} with true gives
  // [{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":8502,"TAM_BL_CALCULAR_DESCARGA":true}]; an empty list
  // gives "[]". fmt writes the bool as true or false.
  std::string corpo = "[";
  for (const auto& m : medidas) {
    corpo +=
        fmt::format(R"({}{{"TAM_CD_TANQUE":{},"TAM_VL_VOLUME":{},"TAM_BL_CALCULAR_DESCARGA":{}}})",
                    corpo.size() > 1 ? "," : "", m.codigo, m.volume, calcularDescarga);
  }
  return corpo + "]";
}

class LeituraVeederRootTest : public CicloVeederTest {
protected:
  // What the reader logs as read from the link: the socket cuts the reply at its "i201", or
  // strips SOH and ETX when it has none; the serial port keeps every byte of the first 89.
  std::string LidoNaPorta(const std::string& resposta) const {
    // 89 bytes of the reply are kept on serial even when they include control bytes or leading
    // noise.
    if (enlace_ == EnlaceConsole::Serial) {
      return resposta.substr(0, 89);
    }
    // Anything ahead of the echo, such as a leading SOH or injected noise, is dropped.
    if (const auto i = resposta.find("i201"); i != std::string::npos) {
      return resposta.substr(i);
    }
    // Reached only when the reply carries no "i201" echo at all.
    std::string sem = resposta;
    std::erase_if(sem, [](char c) { return c == '\x01' || c == '\x03'; });
    return sem;
  }
};

class LeituraVeederRootPorEnlace : public LeituraVeederRootTest,
                                   public ::testing::WithParamInterface<EnlaceConsole> {};

TEST_P(LeituraVeederRootPorEnlace, ReadableTanksGoOutInOneBodyAndTheOthersAreLogged) {
  IniciarConsole("clock 2503070905\n"
                 "tank 01 volume=8502\n"
                 "tank 02 volume=1234.7 product=2\n"
                 "tank 03 volume=0\n"
                 "tank 04 volume=-100\n",
                 GetParam());
  Configurar();
  // Tank 09 is unknown to the console; " 02" reaches it trimmed.
  DefinirTanques({Tanque(11, "01", "01"), Tanque(12, " 02", "02"), Tanque(13, "03", "03"),
                  Tanque(14, "04", "04"), Tanque(19, "09", "09")});

  Thread().Executa();

  // Volume 1234.7 goes out truncated to 1234. Tank 03's zero, tank 04's negative volume and
  // unknown tank 09 are left out of the body and appear in the log as invalid instead.
  const std::string corpo = CorpoMedidas({{11, 8502}, {12, 1234}}, true);
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR"), std::vector<std::string>{corpo});
  // The true TAM_BL_CALCULAR_DESCARGA flag and the absence of delivery uploads both match a setup
  // without LER_DESCARGA set to "YES".
  EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA").empty());
  // A command still goes out for every listed tank, 09 included, and " 02" is sent trimmed.
  EXPECT_EQ(console_->ComandosRecebidos(),
            (std::vector<std::string>{"i20101", "i20102", "i20103", "i20104", "i20109"}));

  const auto linhas = LinhasDiagnostico();
  const std::string invalida = std::string("STRING INVÁLIDA TANQUE ");
  // For the unknown tank the StrLida line shows only the first six characters of what was read.
  const std::string desconhecido = LidoNaPorta(RespostaConsole("i20109"));
  const std::vector<std::vector<std::string>> esperadas = {
      {"Leitura de Tanques VeederRoot"},
      {"[Envio]\x01i20101", "[String Lida na Porta]" + LidoNaPorta(RespostaConsole("i20101")),
       "SEnvio: i20101", "StrLida: i20101", "TANQUE 01 VOLUME: 8502"},
      {"[Envio]\x01i20102", "[String Lida na Porta]" + LidoNaPorta(RespostaConsole("i20102")),
       "SEnvio: i20102", "StrLida: i20102", "TANQUE 02 VOLUME: 1234"},
      {"SEnvio: i20103", "StrLida: i20103", invalida + "03 " + kDataHoraCiclo},
      {"SEnvio: i20104", "StrLida: i20104", invalida + "04 " + kDataHoraCiclo},
      {"[Envio]\x01i20109", "[String Lida na Porta]" + desconhecido, "SEnvio: i20109",
       "StrLida: " + desconhecido.substr(0, 6), invalida + "09 " + kDataHoraCiclo},
      // The batch as sent, then the end of the cycle.
      {corpo},
      {"Voltou para a Thread"},
  };
  // Each group must appear in order within itself. Groups may not start before the previous
  // group's start; equal starts pass.
  std::size_t anterior = 0;
  for (const auto& trecho : esperadas) {
    const std::size_t posicao = PosicaoSequencia(linhas, trecho);
    ASSERT_NE(posicao, std::string::npos) << Mostrar(trecho) << "\nin\n" << Mostrar(linhas);
    EXPECT_GE(posicao, anterior) << Mostrar(trecho) << "\nout of order in\n" << Mostrar(linhas);
    anterior = posicao;
  }
  // The tank list as the back office sent it goes to the log too.
  EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [](const std::string& l) {
    // The raw tank list in the log keeps the reference untrimmed, leading space included.
    return l.find(R"("tan_ds_veeder_root":" 02")") != std::string::npos;
  })) << Mostrar(linhas);
}

INSTANTIATE_TEST_SUITE_P(Enlaces, LeituraVeederRootPorEnlace,
                         ::testing::Values(EnlaceConsole::Tcp, EnlaceConsole::Serial),
                         testing::NomeEnlace);

TEST_P(LeituraVeederRootPorEnlace, ConsoleFaultsSkipTheTankWithTheirOwnLines) {
  IniciarConsole("clock 2503070905\ntank 01 volume=8502\n", GetParam());
  Configurar();
  DefinirTanques({Tanque(11, "01", "01")});
  const bool serial = GetParam() == EnlaceConsole::Serial;
  using Falhas = gauge_sim::veeder::FalhasSimuladas;
  Falhas silencio;
  silencio.Silencio = true;
  Falhas ecoErrado;
  ecoErrado.EcoErrado = true;
  Falhas ruido;
  ruido.Ruido = "@@##";
  // Silence logs INEXISTENTE; a reply that is there but unusable logs INVÁLIDA.
  const std::string inexistente = std::string("STRING INEXISTENTE TANQUE 01 ") + kDataHoraCiclo;
  const std::string invalida = std::string("STRING INVÁLIDA TANQUE 01 ") + kDataHoraCiclo;
  struct Caso {
    const char* nome;
    Falhas falhas;
    std::vector<std::string> depoisDaLeitura; // the lines after "[String Lida na Porta]..."
    bool enviada;
  };
  const std::vector<Caso> casos = {
      {"silence", silencio, {inexistente}, false},
      {"wrong echo", ecoErrado, {"SEnvio: i20101", "StrLida: i20102", invalida}, false},
      // Noise ahead of the reply: the socket drops it; on the serial line the fields are no
      // longer where "POSICAO" says.
      {"noise", ruido,
       serial ? std::vector<std::string>{"SEnvio: i20101", "StrLida: i20101",
                                         "2-Erro decompomdo string veeder->" +
                                             ("@@##" + RespostaConsole("i20101")).substr(0, 89),
                                         invalida}
              : std::vector<std::string>{"SEnvio: i20101", "StrLida: i20101",
                                         "TANQUE 01 VOLUME: 8502"},
       !serial},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    console_->DefinirFalhas(c.falhas);
    sim_->LimparRegistro();
    Thread().Executa();

    // The expected read comes from the simulator's own responder with the same faults applied.
    // Silence reads nothing.
    auto configuracao = configuracaoConsole_;
    configuracao.Falhas = c.falhas;
    const std::string lido =
        c.falhas.Silencio
            ? ""
            : LidoNaPorta(gauge_sim::veeder::ResponderComando(configuracao, "i20101"));
    // These two lines open every case's sequence whatever the fault.
    std::vector<std::string> esperadas{"[Envio]\x01i20101", "[String Lida na Porta]" + lido};
    esperadas.insert(esperadas.end(), c.depoisDaLeitura.begin(), c.depoisDaLeitura.end());
    const auto linhas = LinhasDiagnostico();
    EXPECT_NE(PosicaoSequencia(linhas, esperadas), std::string::npos)
        << Mostrar(esperadas) << "\nin\n"
        << Mostrar(linhas);
    // Only noise over TCP still gets the measure uploaded.
    EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
              c.enviada ? std::vector<std::string>{CorpoMedidas({{11, 8502}}, true)}
                        : std::vector<std::string>{});
  }
}

TEST_F(LeituraVeederRootTest, ReferenceFilterReadsTanksWhoseReferenceOccursInIt) {
  IniciarConsole("tank 01 volume=101\ntank 02 volume=102\ntank 03 volume=103\n"
                 "tank 04 volume=104\ntank 05 volume=105\ntank 06 volume=106\n",
                 EnlaceConsole::Tcp);
  Configurar();
  // References "1", "0" and "" test the substring match. With filter "03", tank 24's "0" and tank
  // 26's "03" occur in it, while "1" does not.
  DefinirTanques({Tanque(21, "01", "01"), Tanque(22, "02", "02"), Tanque(23, "03", "1"),
                  Tanque(24, "04", "0"), Tanque(25, "05", ""), Tanque(26, "06", "03")});
  struct Caso {
    const char* filtro;
    std::vector<std::string> comandos;
    std::vector<Medida> medidas;
  };
  const std::vector<Caso> casos = {
      // A substring test: "1" and "0" occur in "01,02"; a tank without a reference never does.
      {"01,02",
       {"i20101", "i20102", "i20103", "i20104"},
       {{21, 101}, {22, 102}, {23, 103}, {24, 104}}},
      {"03", {"i20104", "i20106"}, {{24, 104}, {26, 106}}},
      // No filter: every tank, the one without a reference too, and the batch still goes out.
      {"",
       {"i20101", "i20102", "i20103", "i20104", "i20105", "i20106"},
       {{21, 101}, {22, 102}, {23, 103}, {24, 104}, {25, 105}, {26, 106}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.filtro);
    Ini().WriteString("TANQUES", "REFERENCIA", c.filtro);
    sim_->LimparRegistro();
    // Commands of earlier rounds stay in the record, so only those after this size belong to this
    // round.
    const std::size_t antes = console_->ComandosRecebidos().size();
    Thread().Executa();
    const auto todos = console_->ComandosRecebidos();
    EXPECT_EQ(
        std::vector<std::string>(todos.begin() + static_cast<std::ptrdiff_t>(antes), todos.end()),
        c.comandos);
    EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
              std::vector<std::string>{CorpoMedidas(c.medidas, true)});
  }
}

TEST_F(LeituraVeederRootTest, OnlyAnExactYesReadsDeliveriesAndLeavesThemToTheBackOfficeOtherwise) {
  IniciarConsole("clock 2503070905\ntank 01 volume=8502\n"
                 "delivery 01 start=2503060800 end=2503060830 from=1000 to=5000\n",
                 EnlaceConsole::Tcp);
  Configurar();
  DefinirTanques({Tanque(11, "01", "01")});
  struct Caso {
    const char* valor; // nullptr: no key
    bool lerDescarga;
  };
  // The exact "YES" last: its delivery is then stored and the rows before it stay unaffected.
  const Caso casos[] = {
      {nullptr, false}, {"NO", false}, {"yes", false}, {"SIM", false}, {"YES", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor == nullptr ? "(none)" : c.valor);
    TIniFile ini = Ini();
    if (c.valor == nullptr) {
      ini.DeleteKey("CONFIGURACAO", "LER_DESCARGA");
    } else {
      ini.WriteString("CONFIGURACAO", "LER_DESCARGA", c.valor);
    }
    sim_->LimparRegistro();
    const std::size_t antes = console_->ComandosRecebidos().size();
    const auto linhasAntes = LinhasDiagnostico().size();
    Thread().Executa();

    EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
              std::vector<std::string>{CorpoMedidas({{11, 8502}}, !c.lerDescarga)});
    const auto todos = console_->ComandosRecebidos();
    const std::vector<std::string> novos(todos.begin() + static_cast<std::ptrdiff_t>(antes),
                                         todos.end());
    const std::vector<std::string> esperados = c.lerDescarga
                                                   ? std::vector<std::string>{"i20101", "i20201"}
                                                   : std::vector<std::string>{"i20101"};
    EXPECT_EQ(novos, esperados);
    // The one scripted delivery is uploaded only on the exact "YES".
    EXPECT_EQ(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA").size(), c.lerDescarga ? 1u : 0u);
    const auto linhas = LinhasDiagnostico();
    // The log also builds up, so the delivery pass's line is searched for only among this round's
    // lines.
    const bool passouEntradas = std::find(linhas.begin() + static_cast<std::ptrdiff_t>(linhasAntes),
                                          linhas.end(), "Leitura das Entradas") != linhas.end();
    EXPECT_EQ(passouEntradas, c.lerDescarga);
  }
}

TEST_F(LeituraVeederRootTest, AnEmptyTankListUploadsNothingAndAsksTheConsoleNothing) {
  IniciarConsole("tank 01 volume=8502\ndelivery 01 start=2503060800 end=2503060830 from=1 to=9\n",
                 EnlaceConsole::Tcp);
  Configurar();
  Ini().WriteString("CONFIGURACAO", "LER_DESCARGA", "YES");
  // The rotation row is set to 2 so the check below shows that neither case moves it.
  Ini().WriteInteger("LEITURA_ENTRADA", "POSICAO", 2);
  DefinirTanques({Tanque(11, "01", "01")});
  struct Caso {
    const char* nome;
    bool listaVazia;
    const char* respostaConsulta; // a reply refusing the query without a report, or none
  };
  const Caso casos[] = {{"no tanks", true, nullptr},
                        {"query refused", false, R"({"RET":2,"MEN":"Consulta recusada"})"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.listaVazia) {
      DefinirTanques({});
    } else {
      DefinirTanques({Tanque(11, "01", "01")});
      // The tank list stays non-empty, but the query is refused without a report, so the reader
      // gets no tanks to work on.
      sim_->Programar("/TANQUE/CONSULTAR", {200, c.respostaConsulta});
    }
    sim_->LimparRegistro();
    EXPECT_NO_THROW(Thread().Executa());
    // Both cases still query the tank list exactly once.
    EXPECT_EQ(sim_->RequisicoesPara("/TANQUE/CONSULTAR").size(), 1u);
    EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/ATUALIZAR").empty());
    EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA").empty());
    EXPECT_TRUE(console_->ComandosRecebidos().empty());
    EXPECT_EQ(Ini().ReadInteger("LEITURA_ENTRADA", "POSICAO", 0), 2);
    const auto linhas = LinhasDiagnostico();
    // The delivery pass still logs its start and the socket is still closed, though the console
    // was asked nothing.
    EXPECT_NE(PosicaoSequencia(linhas, {"Leitura das Entradas", "Socket  Disconnect"}),
              std::string::npos)
        << Mostrar(linhas);
    EXPECT_EQ(linhas.back(), "Voltou para a Thread");
  }
}

} // namespace
} // namespace sondex
