// TEZClient: loading the EZ client library and resolving its exports.
#include "ez/EZClient.h"

#include "platform/ConfiguracaoVeeder.h"
#include "platform/DynamicLibrary.h"
#include "platform/Exception.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/UnidadeRaiz.h"

#include <algorithm>
#include <optional>
#include <string>

namespace sondex {

// Each name's position here is its slot in enderecos_, which LoadDll fills and Exportacao reads,
// so inserting or reordering names moves slots. LoadDll resolves in this order and stops at the
// first failure; the last entry, GetPumpStatusEx, decides success. The std::array type rejects
// more than kTotalExportacoes names at compile time.
const std::array<std::string_view, TEZClient::kTotalExportacoes> TEZClient::kExportacoes = {
    // Logon, status and library.
    "DllVersion",
    "ServerVersion",
    "ClientLogon",
    "ClientLogonEx",
    "ClientLogoff",
    "ClientStatus",
    "GetLicenseType",
    "FireClientEvent",
    "TestConnection",
    // Event queue.
    "ProcessEvents",
    "GetEventsCount",
    "GetNextEventType",
    "DiscardNextEvent",
    "GetNextPumpEvent",
    "GetNextDeliveryEvent",
    "GetNextServerEvent",
    "GetNextClientEvent",
    "GetNextDBLogEvent",
    "GetNextDBClearDeliveryEvent",
    "GetNextDBStackDeliveryEvent",
    "GetNextDBHoseETotalsEvent",
    "GetNextDBTriggerEvent",
    "GetNextDBAttendantLogonEvent",
    "GetNextDBAttendantLogoffEvent",
    "GetNextDBTankStatusEvent",
    // Pumps and pump operations.
    "GetPumpsCount",
    "GetPumpByNumber",
    "GetPumpByName",
    "GetPumpByOrdinal",
    "GetPumpProperties",
    "SetPumpProperties",
    "DeletePump",
    "GetPumpHosesCount",
    "GetPumpHoseByNumber",
    "GetPumpStatus",
    "GetPumpDeliveryProperties",
    "GetPumpDeliveryPropertiesEx",
    "GetPumpDeliveryPropertiesEx2",
    "PrepayReserve",
    "PrepayCancel",
    "PrepayAuthorise",
    "PreauthReserve",
    "PreauthCancel",
    "PreauthAuthorise",
    "LoadPreset",
    "LoadPresetWithPrice",
    "TagAuthorise",
    "AttendantAuthorise",
    "Authorise",
    "CancelAuthorise",
    "TempStop",
    "ReAuthorise",
    "TerminateDelivery",
    "StackCurrentDelivery",
    "GetDensity",
    // Hoses.
    "GetHosesCount",
    "GetHoseByOrdinal",
    "GetHoseProperties",
    "SetHoseProperties",
    "GetHoseSummary",
    "DeleteHose",
    // Deliveries.
    "GetDeliveriesCount",
    "GetDeliveryByOrdinal",
    "GetAllDeliveriesCount",
    "GetAllDeliveryByOrdinal",
    "AckDeliveryDBLog",
    "GetDeliveryIDByOrdinalNotLogged",
    "GetDeliveriesCountNotLogged",
    "AckDeliveryVolLog",
    "GetDeliveryIDByOrdinalNotVolLogged",
    "GetDeliveriesCountNotVolLogged",
    "GetDeliveryProperties",
    "GetDeliveryPropertiesEx",
    "GetDeliveryPropertiesEx2",
    "SetDeliveryProperties",
    "SetDeliveryPropertiesEx",
    "SetDeliveryPropertiesEx2",
    "GetDeliverySummary",
    "GetDeliverySummaryEx",
    "LockDelivery",
    "UnlockDelivery",
    "ClearDelivery",
    "LockAndClearDelivery",
    "GetDuration",
    // Grades.
    "GetGradesCount",
    "GetGradeByNumber",
    "GetGradeByName",
    "GetGradeByOrdinal",
    "GetGradeProperties",
    "SetGradeProperties",
    "DeleteGrade",
    "SetGradePrice",
    "GetGradePrice",
    // Tanks, with the four conditional log-event exports in their place.
    "GetTanksCount",
    "GetTankByNumber",
    "GetTankByName",
    "GetTankByOrdinal",
    "GetLogEventByOrdinal",
    "GetLogEventCount",
    "ClearLogEvent",
    "GetLogEventProperties",
    "GetTankProperties",
    "SetTankProperties",
    "GetTankSummary",
    "TankDrop",
    "DeleteTank",
    // Ports.
    "GetPortsCount",
    "GetPortByNumber",
    "GetPortByName",
    "GetPortByOrdinal",
    "GetPortProperties",
    "SetPortProperties",
    "DeletePort",
    // Attendants.
    "GetAttendantsCount",
    "GetAttendantByNumber",
    "GetAttendantByName",
    "GetAttendantByOrdinal",
    "GetAttendantProperties",
    "SetAttendantProperties",
    "DeleteAttendant",
    "AttendantLogon",
    "AttendantLogoff",
    // Forecourt-wide operations, server settings and code texts.
    "AllStop",
    "AllAuthorise",
    "AllReAuthorise",
    "AllStopIfIdle",
    "ReadAllTanks",
    "GetAllPumpStatuses",
    "GetIniValue",
    "SetIniValue",
    "SetNextDeliveryID",
    "RemovePort",
    "LicenseStatus",
    "CheckSocketClosed",
    "ResultString",
    "PumpStateString",
    "DeliveryStateString",
    "DeliveryTypeString",
    "ReserveTypeString",
    // Extended events.
    "GetNextPumpEventEx",
    "GetNextDeliveryEventEx",
    "GetNextDeliveryEventEx2",
    "GetNextDBHoseETotalsEventEx",
    "GetNextDBTankStatusEventEx",
    // ZigBee devices.
    "GetZigBeeCount",
    "GetZigBeeByNumber",
    "GetZigBeeByName",
    "GetZigBeeByOrdinal",
    "GetZigBeeProperties",
    "SetZigBeeProperties",
    "DeleteZigBee",
    // Extended hose and pump properties, device details, totals, prices, clock.
    "GetHosePropertiesEx",
    "SetHosePropertiesEx",
    "SetPumpPropertiesEx",
    "GetPumpPropertiesEx",
    "GetDeviceDetails",
    "SetHoseETotals",
    "GetNextZeroDeliveryEvent",
    "SetHosePrices",
    "GetHosePrices",
    "SetDateTime",
    "GetNextDeliveryEventEx3",
    // Card reads and card clients.
    "GetNextCardReadEvent",
    "GetCardReadsCount",
    "GetCardReadByNumber",
    "GetCardReadByName",
    "GetCardReadByOrdinal",
    "GetCardReadProperties",
    "SetCardReadProperties",
    "DeleteCardRead",
    "GetCardClientsCount",
    "GetCardClientByNumber",
    "GetCardClientByName",
    "GetCardClientByOrdinal",
    "GetCardClientProperties",
    "SetCardClientProperties",
    "DeleteCardClient",
    // Extended summaries and properties.
    "GetDeliverySummaryEx2",
    "SetDeliveryPropertiesEx3",
    "GetDeliveryPropertiesEx3",
    "GetAttendantPropertiesEx",
    "SetAttendantPropertiesEx",
    "GetHosePropertiesEx2",
    "SetHosePropertiesEx2",
    "GetHoseSummaryEx",
    "GetNextPumpEventEx2",
    "GetPumpStatusEx",
};

namespace {

// Resolved only with delivery reading on, right after GetTankByOrdinal.
constexpr std::array<std::string_view, 4> kExportacoesDescarga = {
    "GetLogEventByOrdinal", "GetLogEventCount", "ClearLogEvent", "GetLogEventProperties"};

// Linear search over the four names; true for the log-event exports that LoadDll skips when
// LER_DESCARGA is off.
bool ExportacaoDescarga(std::string_view nome) {
  return std::find(kExportacoesDescarga.begin(), kExportacoesDescarga.end(), nome) !=
         kExportacoesDescarga.end();
}

// Turns a load failure (an Exception from TDynamicLibrary) into nullopt so LoadDll can try the
// second path; other exception types still propagate.
std::optional<TDynamicLibrary> Carregar(const std::filesystem::path& arquivo) {
  try {
    return TDynamicLibrary(arquivo);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

// Converts a looked-up address into the member's typed pointer. A nullptr address leaves the
// member nullptr, which callers such as the event reader test before calling.
template <typename T>
void Atribuir(T& campo, void* endereco) {
  campo = reinterpret_cast<T>(endereco);
}

} // namespace

// DllLoaded becomes true only when LoadDll returned true. A partly resolved binding keeps whatever
// pointers it got but reports itself as not loaded.
TEZClient::TEZClient(const TIniFile& ini) {
  DllLoaded = false;
  if (LoadDll(ini)) {
    DllLoaded = true;
  } else {
    GravarLog("Erro carregando EZClient.dll");
  }
}

bool TEZClient::LoadDll(const TIniFile& ini) {
  GravarLog("LoadDll");
  GravarLog("Caminho 1:" + std::string(kCaminho1EzClient));
  // First attempt: the file under RaizUnidade()/EZForecourt. kCaminho1EzClient only appears in the
  // log line above.
  std::optional<TDynamicLibrary> biblioteca =
      Carregar(RaizUnidade() / "EZForecourt" / "EZClient.so");
  if (!biblioteca) {
    GravarLog("Não foi possivel carregar no caminho 1");
    // Second attempt: kCaminho2EzClient mapped through CaminhoTalvora. Its log line is written
    // after the attempt, not before.
    biblioteca = Carregar(CaminhoTalvora(kCaminho2EzClient));
    GravarLog("Caminho 2:" + std::string(kCaminho2EzClient));
    if (!biblioteca) {
      GravarLog("Não foi possivel carregar no caminho 2");
      return false;
    }
  }
  // The library stays for the life of the process: the pointers below keep pointing into it.
  biblioteca->NuncaDescarregar();

  // Read once per load, so a binding keeps this choice until a new TEZClient is created.
  const bool lerDescarga =
      veeder_ini::Ligado(ini, veeder_ini::kConfiguracao, veeder_ini::kLerDescarga);
  bool completa = true;
  // Skipped log-event slots stay nullptr. The first export that fails to resolve ends the loop
  // with completa false, and every export after it also stays nullptr.
  for (std::size_t i = 0; i < kExportacoes.size(); ++i) {
    const std::string_view nome = kExportacoes[i];
    const bool descarga = ExportacaoDescarga(nome);
    if (descarga && !lerDescarga) {
      continue;
    }
    enderecos_[i] = biblioteca->Simbolo(std::string(nome));
    if (enderecos_[i] == nullptr) {
      // Both branches write the same advice. An unresolved export outside the four log-event ones
      // gets no message of its own; it only marks the binding incomplete.
      if (nome == "GetLogEventByOrdinal") {
        GravarLog("Não foi possivel carregar as funçoes para leitura de descarga de tanque, "
                  "favor desbailitar a chave LER_DESCARGA ou atualizar o ezclient");
      } else if (descarga) {
        GravarLog("Não foi possivel carregar as funoes para leitura de descarga de tanque, "
                  "favor desbailitar a chave LER_DESCARGA ou atualizar o ezclient");
      }
      completa = false;
      break;
    }
  }
  // Runs for an incomplete binding too, so typed pointers resolved before the failure are set and
  // the rest remain nullptr.
  AtribuirTipados();
  // Example: with LER_DESCARGA off and every other export resolved, the four log-event slots are
  // nullptr, yet this still returns true.
  return completa && enderecos_.back() != nullptr;
}

// Linear search by name over all entries. An unknown name and a skipped or unresolved export both
// answer nullptr.
void* TEZClient::Exportacao(std::string_view nome) const {
  const auto it = std::find(kExportacoes.begin(), kExportacoes.end(), nome);
  return it == kExportacoes.end() ? nullptr
                                  : enderecos_[static_cast<std::size_t>(it - kExportacoes.begin())];
}

// Only these eleven exports get typed pointers; every other export is reachable only as a raw
// address through Exportacao.
void TEZClient::AtribuirTipados() {
  Atribuir(DllVersion, Exportacao("DllVersion"));
  Atribuir(ClientLogonEx, Exportacao("ClientLogonEx"));
  Atribuir(ClientLogoff, Exportacao("ClientLogoff"));
  Atribuir(GetPumpsCount, Exportacao("GetPumpsCount"));
  Atribuir(GetTanksCount, Exportacao("GetTanksCount"));
  Atribuir(GetTankByOrdinal, Exportacao("GetTankByOrdinal"));
  Atribuir(GetLogEventByOrdinal, Exportacao("GetLogEventByOrdinal"));
  Atribuir(GetLogEventCount, Exportacao("GetLogEventCount"));
  Atribuir(ClearLogEvent, Exportacao("ClearLogEvent"));
  Atribuir(GetLogEventProperties, Exportacao("GetLogEventProperties"));
  Atribuir(GetTankProperties, Exportacao("GetTankProperties"));
}

} // namespace sondex
