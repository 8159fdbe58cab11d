// The EZ reader through the real binding and the stand-in library: logon, result texts, tank
// volumes, delivery log events with their ULTIMO_ID bookkeeping, refused calls, an incomplete
// binding, odd values from the library, and the log-off at the thread's end.
#include "ez/EzTech.h"

#include "platform/FormatSettings.h"
#include "unit/ez/EstacaoEz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sondex {
namespace {

using testing::EstacaoEzTest;
using testing::kEzCompleto;
using testing::kEzSemStatusEx;
using testing::Mostrar;
using testing::PosicaoSequencia;
using Linhas = std::vector<std::string>;

// These filter arguments follow every event count and event ordinal call; 117 is also the
// EventType logged for the events.
const std::string kFiltro = " -1 -1 -1 117 -2 -2";

// Four EZ tanks: 1 read, 2 with volume 0, 3 unknown to the back office, 4 negative.
const std::string kTanques =
    "tank id=11 number=1 name=\"Gasolina Comum\" grade=3 type=1 capacity=15000 diameter=2.5 "
    "theo=0.1234567890123456 volume=8000.5 tcvolume=7990.125 ullage=6999.5 temperature=21.5 "
    "level=1234.5 watervolume=0 waterlevel=0.1 gauge=7 probe=2\n"
    "tank id=12 number=2 name=Diesel volume=0\n"
    "tank id=13 number=3 name=Etanol volume=500\n"
    "tank id=14 number=4 name=Aditivada volume=-3\n";

// dispositivo is the device number of the event, which is matched to an EZ tank number. The volume
// text becomes the delivery amount.
std::string Evento(int id, int dispositivo, const std::string& volume = "4000.5") {
  return "event id=" + std::to_string(id) +
         " devicetype=3 deviceid=12 device=" + std::to_string(dispositivo) +
         " devicename=\"Tanque 1\" level=2 desc=\"Entrega detectada\" "
         "generated=2025-03-07T06:45:30 clearedby=-1 ackedby=-1 volume=" +
         volume + " product=8000.25 productlevel=1100.5 temperature=20.75\n";
}

// The delivery that one event on device 1 produces goes to back-office tank 21. The start volume
// is product minus delivery, 8000.25 − 4000.5 = 3999.75, and both timestamps are the event's
// generated time.
const std::string kEntrada =
    R"([{"TAE_CD_TANQUE":21,"TAE_TS_INICIO":"07/03/2025 06:45:30","TAE_TS_FIM":"07/03/2025 )"
    R"(06:45:30","TAE_VL_VOLUME_INICIO":3999.75,"TAE_VL_VOLUME_FIM":8000.25,)"
    R"("TAE_VL_ENTRADA":4000.5}])";

class EzTechTest : public EstacaoEzTest {
protected:
  void SetUp() override {
    EstacaoEzTest::SetUp();
    // The default caminho puts the full build on path 2.
    InstalarBiblioteca(kEzCompleto);
    // Back-office tanks 21, 22 and 24 are EZ tanks 1, 2 and 4; EZ tank 3 has none.
    DefinirTanques({Tanque(21, "1", "01"), Tanque(22, "2", "02"), Tanque(24, "4", "04")});
  }

  // The thread's one-time connection, then one reading cycle; the calls of the cycle only.
  Linhas UmCiclo() {
    Thread().ConectarNoMedidor();
    // Clearing the record after connecting leaves only the cycle's own calls.
    EsquecerChamadas();
    Thread().Executa();
    return Chamadas();
  }

  // -999 means the key was never written.
  int UltimoId() { return Ini().ReadInteger("LEITURA_ENTRADA", "ULTIMO_ID", -999); }

  ::testing::AssertionResult Registrou(const Linhas& esperadas) {
    const Linhas linhas = LinhasDiagnostico();
    // The expected lines must appear one after another somewhere in the diagnostic log.
    if (PosicaoSequencia(linhas, esperadas) != std::string::npos) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "wanted in a row:\n"
                                         << Mostrar(esperadas) << "log:\n"
                                         << Mostrar(linhas);
  }
};

TEST_F(EzTechTest, ResultCodesLogTheirTextAndUnknownCodesAnEmptyOne) {
  const struct {
    int codigo;
    const char* linha;
  } casos[] = {
      {-20, "        *** Error: (-20) CLIENT_NOT_CONNECTED: O cliente não está atualmente "
            "conectado / logado no servidor."},
      {26, "        *** Error: (26) NO_DELIVERY_AVAILABLE_RESULT: A entrega solicitada não "
           "existe."},
      {39, "        *** Error: (39) DELIVERY_CANNOT_BE_CLEARED_AS_THIS_TYP: E_RESULT O tipo "
           "original da entrega não permite que seja apagado como este tipo."},
      {63, "        *** Error: (63) "},
      {-24, "        *** Error: (-24) "},
  };
  Linhas esperadas;
  for (const auto& c : casos) {
    EXPECT_FALSE(GoodResult(c.codigo));
    esperadas.emplace_back(c.linha);
  }
  EXPECT_TRUE(GoodResult(0));
  EXPECT_EQ(LinhasDiagnostico(), esperadas);
  // Every code of the library has an identifier and a description; none outside them.
  for (int codigo = -23; codigo <= 62; ++codigo) {
    const std::string texto = TextoResultadoEz(codigo);
    EXPECT_EQ(codigo == 0, texto.empty()) << codigo;
    EXPECT_EQ(codigo == 0, texto.find(": ") == std::string::npos) << codigo;
  }
}

TEST_F(EzTechTest, TheConnectionLogsOnWithTheFixedValuesAndTellsTheOutcome) {
  ConfigurarEz("NO", "10.1.2.3");
  Roteiro("");
  Thread().ConectarNoMedidor();
  // The host comes from ConfigurarEz, and every other logon argument is fixed. Version and pump
  // count follow the logon.
  EXPECT_EQ(Chamadas(), (Linhas{"DllVersion", "ClientLogonEx 26 1 10.1.2.3 5123 5124 10000 0 0 0",
                                "GetPumpsCount"}));
  EXPECT_TRUE(Registrou({"LoadDll", "Caminho 1:C:\\EZForecourt\\EZClient.dll"}));
  EXPECT_TRUE(Registrou({"Conectado"}));

  // A refused logon is logged; the pump count alone decides the outcome line.
  Roteiro("fail ClientLogonEx 9\nfail GetPumpsCount 8\n");
  Thread().ConectarNoMedidor();
  EXPECT_TRUE(Registrou({"        *** Error: (9) ALREADY_LOGGED_ON_RESULT: Um cliente com este ID "
                         "de cliente já está conectado.",
                         "        *** Error: (8) NOT_LOGGED_ON_RESULT: O cliente não está "
                         "conectado no momento.",
                         "Não conectado"}));
}

TEST_F(EzTechTest, AnEmptyTankListEndsTheReadingBeforeAnyLibraryCall) {
  ConfigurarEz("YES");
  Roteiro(kTanques + Evento(501, 1));
  DefinirTanques({});
  // With no back-office tanks the cycle makes no library call at all, not even the tank count.
  EXPECT_EQ(UmCiclo(), Linhas{});
  EXPECT_TRUE(Registrou({"Leitura de Tanques EzTech", "Voltou para a Thread"}));
  EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/ATUALIZAR").empty());
}

TEST_F(EzTechTest, TanksWithABackOfficeTankAndAVolumeAreUploadedWithDeliveriesToCalculate) {
  ConfigurarEz("NO");
  Roteiro(kTanques);
  // The regional settings of the tests are the station's: a comma before the decimals.
  ASSERT_EQ(FormatSettings().DecimalSeparator, ',');

  const Linhas chamadas = UmCiclo();

  EXPECT_EQ(
      Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
      Linhas{R"([{"TAM_CD_TANQUE":21,"TAM_VL_VOLUME":8000.5,"TAM_BL_CALCULAR_DESCARGA":true}])"});
  EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA").empty());
  // Every tank is still read, by ordinal then by its id, even those that are not uploaded.
  EXPECT_EQ(chamadas,
            (Linhas{"GetTanksCount", "GetTankByOrdinal 1", "GetTankProperties 11",
                    "GetTankByOrdinal 2", "GetTankProperties 12", "GetTankByOrdinal 3",
                    "GetTankProperties 13", "GetTankByOrdinal 4", "GetTankProperties 14"}));
  // Decimals use the comma, and TheoVolume is shown to 15 significant digits: 0.1234567890123456
  // becomes 0,123456789012346.
  EXPECT_TRUE(Registrou(
      {"Leitura de Tanques EzTech", "Ler Tanques", "Idx:1",
       "     Tanque: 1, Nome: Gasolina Comum, Produto: 3, Tipo: 1, Capacidade: 15000, Diametro: "
       "2,5, TheoVolume: 0,123456789012346, GaugeVolume: 8000,5, GaugeTCVolume: 7990,125, "
       "GaugeUllage: 6999,5, GaugeTemperature: 21,5, GaugeLevel: 1234,5, GaugeWaterVolume: 0, "
       "GaugeWaterLevel: 0,1, GaugeID: 7, ProbeNo: 2, GaugeAlarmsMask: 0",
       "Idx:2"}));
  // Properties the script leaves out are logged as 0.
  EXPECT_TRUE(Registrou({"Idx:4",
                         "     Tanque: 4, Nome: Aditivada, Produto: 0, Tipo: 0, Capacidade: 0, "
                         "Diametro: 0, TheoVolume: 0, GaugeVolume: -3, GaugeTCVolume: 0, "
                         "GaugeUllage: 0, GaugeTemperature: 0, GaugeLevel: 0, GaugeWaterVolume: "
                         "0, GaugeWaterLevel: 0, GaugeID: 0, ProbeNo: 0, GaugeAlarmsMask: 0",
                         "Voltou para a Thread"}));
}

TEST_F(EzTechTest, EventsAboveUltimoIdBecomeOneUploadEachAndMoveIt) {
  ConfigurarEz("YES");
  Ini().WriteInteger("LEITURA_ENTRADA", "ULTIMO_ID", 500);
  Roteiro(kTanques + Evento(498, 1) + Evento(499, 1) + Evento(500, 1) + Evento(501, 1) +
          Evento(502, 1));

  // 498, 499 and 500 are not above ULTIMO_ID 500, so they are read by ordinal but their properties
  // are never asked for.
  const Linhas chamadas = UmCiclo();

  EXPECT_EQ(
      Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
      Linhas{R"([{"TAM_CD_TANQUE":21,"TAM_VL_VOLUME":8000.5,"TAM_BL_CALCULAR_DESCARGA":false}])"});
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA"), (Linhas{kEntrada, kEntrada}));
  EXPECT_EQ(UltimoId(), 502);
  // The first nine calls are the tank count plus four pairs of ordinal and properties calls.
  const Linhas eventos(chamadas.begin() + 9, chamadas.end());
  EXPECT_EQ(eventos, (Linhas{"GetLogEventCount" + kFiltro, "GetLogEventByOrdinal 1" + kFiltro,
                             "GetLogEventByOrdinal 2" + kFiltro, "GetLogEventByOrdinal 3" + kFiltro,
                             "GetLogEventByOrdinal 4" + kFiltro, "GetLogEventProperties 501",
                             "GetLogEventByOrdinal 5" + kFiltro, "GetLogEventProperties 502"}));
  EXPECT_TRUE(Registrou(
      {"Novos Registros 5", "Proximo ID498", "Proximo ID499", "Proximo ID500", "Proximo ID501",
       "     Id: 501, DeviceType: 3, DeviceId: 12, DeviceNumber: 1, DeviceName: Tanque 1, "
       "EventLevel: 2, EventType: 117, EventDesc: Entrega detectada, GeneratedDt: 07/03/2025 "
       "06:45:30, ClearedDt: 0, ClearedBy: -1, AckedBy: -1, Volume: 4000,5, Value: 0, "
       "ProductVolume: 8000,25, ProductLevel: 1100,5, WaterLevel: 0, Temperature: 20,75"}));
}

TEST_F(EzTechTest, EveryHandledEventMovesUltimoIdButOnlyDeliveriesToAKnownTankGoOut) {
  ConfigurarEz("YES");
  // 501 has volume 0, 503 a device without a back-office tank, 505's properties are refused,
  // 504 is a delivery and 502 comes after it.
  Roteiro(kTanques + Evento(501, 1, "0") + Evento(503, 9) + Evento(505, 1) + Evento(504, 1) +
          Evento(502, 1) + "fail GetLogEventProperties -7 arg=505\n");

  // No ULTIMO_ID is set here. 501 (volume 0) and 503 (no tank) move it without an upload, and
  // 505's refusal leaves it at 503. 504 is uploaded and moves it to 504, so 502 is then at or
  // below it and is skipped.
  UmCiclo();

  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA"), Linhas{kEntrada});
  EXPECT_EQ(UltimoId(), 504);
  EXPECT_TRUE(Registrou({"Proximo ID505",
                         "        *** Error: (-7) INVALID_OBJECT_ID: O identificador do objeto "
                         "não é válido.",
                         "Proximo ID504"}));
  EXPECT_TRUE(Registrou({"Proximo ID502", "Voltou para a Thread"}));
}

TEST_F(EzTechTest, AServerErrorKeepsUltimoIdSoTheDeliveryIsOfferedAgain) {
  ConfigurarEz("YES");
  Ini().WriteInteger("LEITURA_ENTRADA", "ULTIMO_ID", 500);
  Roteiro(kTanques + Evento(501, 1) + Evento(502, 1));
  // The programmed answer makes the first delivery upload fail. 502 is never sent in this cycle,
  // since only one body arrives.
  sim_->Programar("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA", {502, R"({"RET":7})"});

  UmCiclo();
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA"), Linhas{kEntrada});
  EXPECT_EQ(UltimoId(), 500);
  EXPECT_TRUE(Registrou({"Entrada de tanque sem resposta do servidor; sera enviada novamente",
                         "Voltou para a Thread"}));

  // The next cycle offers 501 again and moves ULTIMO_ID to 502.
  UmCiclo();
  EXPECT_EQ(UltimoId(), 502);
}

TEST_F(EzTechTest, DeliveriesAreOnOnlyForAnUpperCaseYes) {
  ConfigurarEz("yes");
  Roteiro(kTanques + Evento(501, 1));
  // The switch is compared case-sensitively, so "yes" behaves like NO: no log-event calls, the
  // flag is true and ULTIMO_ID is untouched.
  const Linhas chamadas = UmCiclo();
  EXPECT_EQ(
      Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
      Linhas{R"([{"TAM_CD_TANQUE":21,"TAM_VL_VOLUME":8000.5,"TAM_BL_CALCULAR_DESCARGA":true}])"});
  for (const std::string& c : chamadas) {
    EXPECT_EQ(c.find("LogEvent"), std::string::npos) << c;
  }
  EXPECT_EQ(UltimoId(), -999);
}

TEST_F(EzTechTest, ARefusedTankCountLogsOffAndConnectsAgainWithoutUploading) {
  ConfigurarEz("YES", "10.9.8.7");
  // The tank count fails only once. Within the same cycle the thread logs off and logs on again
  // with the configured host, and nothing is uploaded.
  Roteiro(kTanques + Evento(501, 1) + "fail GetTanksCount -14 once\n");

  const Linhas chamadas = UmCiclo();

  EXPECT_EQ(chamadas,
            (Linhas{"GetTanksCount", "ClientLogoff", "DllVersion",
                    "ClientLogonEx 26 1 10.9.8.7 5123 5124 10000 0 0 0", "GetPumpsCount"}));
  EXPECT_TRUE(Registrou({"Ler Tanques",
                         "        *** Error: (-14) CONNECTION_BROKEN: A conexão com o servidor foi "
                         "interrompida.",
                         "Nenhum tanque configurado", "LoadDll"}));
  EXPECT_TRUE(Registrou({"Conectado", "Voltou para a Thread"}));
  EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/ATUALIZAR").empty());

  // The next cycle reads through the new connection.
  EsquecerChamadas();
  Thread().Executa();
  // One tank update and one delivery through the new connection.
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR").size(), 1u);
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA"), Linhas{kEntrada});
}

TEST_F(EzTechTest, ARefusedOrdinalEndsTheCycleAndARefusedTankIsSkipped) {
  ConfigurarEz("YES");
  // Ordinal 3 is refused. Tanks 1 and 2 were already read, yet nothing is uploaded and no events
  // are read.
  Roteiro(kTanques + Evento(501, 1) + "fail GetTankByOrdinal 2 arg=3\n");
  UmCiclo();
  EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/ATUALIZAR").empty());
  EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA").empty());
  EXPECT_EQ(UltimoId(), -999);

  // Tank 11's properties are refused, so tank 1 is skipped and reading goes on. The added tank
  // numbered 4 with volume 77 is the only upload, as back-office tank 24.
  Roteiro(kTanques + "tank id=15 number=4 volume=77\nfail GetTankProperties 2 arg=11\n");
  EsquecerChamadas();
  Thread().Executa();
  EXPECT_EQ(
      Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
      Linhas{R"([{"TAM_CD_TANQUE":24,"TAM_VL_VOLUME":77,"TAM_BL_CALCULAR_DESCARGA":false}])"});
  EXPECT_TRUE(Registrou({"Idx:1",
                         "        *** Error: (2) OBJECT_DOES_NOT_EXIST_RESULT: O objeto "
                         "referenciado não existe.",
                         "Erro no GetTankProperties", "Idx:2"}));
}

TEST_F(EzTechTest, AnIncompleteBindingNeverLogsOnAndReadsNothing) {
  // Emptying path 2 leaves only the build without the last export, which loads but does not bind
  // completely.
  std::filesystem::remove_all(Raiz() / "Interface");
  InstalarBiblioteca(kEzSemStatusEx);
  ConfigurarEz("YES");
  Roteiro(kTanques + Evento(501, 1));

  // An incomplete binding records no call, since it never logs on.
  EXPECT_EQ(UmCiclo(), Linhas{});
  EXPECT_TRUE(Registrou({"Ler Tanques", "Nenhum tanque configurado", "LoadDll"}));
  EXPECT_TRUE(Registrou({"Erro carregando EZClient.dll", "Voltou para a Thread"}));
  EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/ATUALIZAR").empty());
}

TEST_F(EzTechTest, OddAnswersOfTheLibraryAreReadWithoutHarm) {
  ConfigurarEz("YES");
  // A ULTIMO_ID that is not a number is left exactly as written, since no delivery goes out.
  Ini().WriteString("LEITURA_ENTRADA", "ULTIMO_ID", "abc");
  // Null and broken texts, an event with a date off the calendar, a negative event count.
  Roteiro("tank id=11 number=1 name=@null volume=10\n"
          "tank id=12 number=2 name=@surrogate volume=20\n"
          "event id=7 device=1 devicename=@null desc=@surrogate generated=1e300 volume=5\n");
  UmCiclo();
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR").size(), 1u);
  EXPECT_TRUE(Registrou({"     Tanque: 1, Nome: , Produto: 0, Tipo: 0, Capacidade: 0, Diametro: "
                         "0, TheoVolume: 0, GaugeVolume: 10, GaugeTCVolume: 0, GaugeUllage: 0, "
                         "GaugeTemperature: 0, GaugeLevel: 0, GaugeWaterVolume: 0, "
                         "GaugeWaterLevel: 0, GaugeID: 0, ProbeNo: 0, GaugeAlarmsMask: 0"}));
  // The broken text is logged with the bytes shown between x and y instead of being dropped.
  EXPECT_TRUE(Registrou({"Idx:2", "     Tanque: 2, Nome: x\xEF\xBF\xBDy, Produto: 0, Tipo: 0, "
                                  "Capacidade: 0, Diametro: 0, TheoVolume: 0, GaugeVolume: 20, "
                                  "GaugeTCVolume: 0, GaugeUllage: 0, GaugeTemperature: 0, "
                                  "GaugeLevel: 0, GaugeWaterVolume: 0, GaugeWaterLevel: 0, "
                                  "GaugeID: 0, ProbeNo: 0, GaugeAlarmsMask: 0"}));
  EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA").empty());
  EXPECT_EQ(Ini().ReadString("LEITURA_ENTRADA", "ULTIMO_ID", ""), "abc");

  // Negative counts read nothing; a count above what exists ends at the first refused ordinal.
  Roteiro("tank id=11 number=1 volume=10\ncount GetTanksCount -5\ncount GetLogEventCount -1\n");
  EsquecerChamadas();
  Thread().Executa();
  EXPECT_EQ(Chamadas(), (Linhas{"GetTanksCount", "GetLogEventCount" + kFiltro}));
  // The largest int count does not loop that far: with one tank, reading stops at ordinal 2, the
  // first one the library refuses.
  Roteiro("tank id=11 number=1 volume=10\ncount GetTanksCount 2147483647\n");
  EsquecerChamadas();
  Thread().Executa();
  EXPECT_EQ(Chamadas(), (Linhas{"GetTanksCount", "GetTankByOrdinal 1", "GetTankProperties 11",
                                "GetTankByOrdinal 2"}));
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR").size(), 1u);
}

TEST_F(EzTechTest, TheThreadLogsOffWhenItEnds) {
  ConfigurarEz("NO");
  Roteiro("");
  Thread().ConectarNoMedidor();
  EsquecerChamadas();
  // Destroying the thread logs off through the library, with ClientLogoff as its only call and
  // "Logoff" as the last log line.
  thread_.reset();
  EXPECT_EQ(Chamadas(), Linhas{"ClientLogoff"});
  EXPECT_EQ(LinhasDiagnostico().back(), "Logoff");
}

} // namespace
} // namespace sondex
