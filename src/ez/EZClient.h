// TEZClient: the binding of the EZ forecourt controller's client library (EZClient), loaded from
// one of two fixed places and bound by export name into typed function pointers.
#pragma once

#include "platform/Bstr.h"
#include "platform/IniFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace sondex {

// Calling convention of the library's exports: stdcall where the platform has one (32-bit
// Windows), the C convention elsewhere.
#if defined(_WIN32) && !defined(_WIN64)
#define SONDEX_EZ_API __stdcall
#else
#define SONDEX_EZ_API
#endif

// The exports this program calls. Every one answers a result code: 0 is success.
using TDllVersion = std::int32_t(SONDEX_EZ_API*)(BSTR* pName);
using TClientLogonEx = std::int32_t(SONDEX_EZ_API*)(std::int32_t ClientID, std::int16_t ClientType,
                                                    BSTR ServerName, std::uint16_t CallPortNo,
                                                    std::uint16_t EventsPortNo,
                                                    std::int32_t CallTimeout, std::int64_t Event,
                                                    std::int64_t hWnd, std::int64_t wMsg);
using TClientLogoff = std::int32_t(SONDEX_EZ_API*)();
using TGetPumpsCount = std::int32_t(SONDEX_EZ_API*)(std::int32_t* pCount);
using TGetTanksCount = std::int32_t(SONDEX_EZ_API*)(std::int32_t* pCount);
using TGetTankByOrdinal = std::int32_t(SONDEX_EZ_API*)(std::int32_t Index, std::int32_t* pID);
using TGetTankProperties = std::int32_t(SONDEX_EZ_API*)(
    std::int32_t ID, std::int32_t* pNumber, BSTR* pName, std::int32_t* pGradeID,
    std::int16_t* pType, double* pCapacity, double* pDiameter, double* pTheoVolume,
    double* pGaugeVolume, double* pGaugeTCVolume, double* pGaugeUllage, double* pGaugeTemperature,
    double* pGaugeLevel, double* pGaugeWaterVolume, double* pGaugeWaterLevel,
    std::int32_t* pGaugeID, std::int16_t* pProbeNo);
using TGetLogEventCount = std::int32_t(SONDEX_EZ_API*)(
    std::int32_t* pID, std::int16_t DeviceType, std::int32_t DeviceID, std::int16_t EventLevel,
    std::int16_t EventType, std::int32_t ClearedBy, std::int32_t AckedBy);
using TGetLogEventByOrdinal = std::int32_t(SONDEX_EZ_API*)(
    std::int32_t Index, std::int32_t* pID, std::int16_t DeviceType, std::int32_t DeviceID,
    std::int16_t EventLevel, std::int16_t EventType, std::int32_t ClearedBy, std::int32_t AckedBy);
// pGeneratedDT is an OLE date.
using TGetLogEventProperties = std::int32_t(SONDEX_EZ_API*)(
    std::int32_t ID, std::int16_t* pDeviceType, std::int32_t* pDeviceID,
    std::int32_t* pDeviceNumber, BSTR* pDeviceName, std::int16_t* pEventLevel,
    std::int16_t* pEventType, BSTR* pEventDesc, double* pGeneratedDT, std::int32_t* pClearedDT,
    std::int32_t* pClearedBy, std::int32_t* pAckedBy, double* pVolume, double* pValue,
    double* pProductVolume, double* pProductLevel, double* pWaterLevel, double* pTemperature);
using TClearLogEvent = std::int32_t(SONDEX_EZ_API*)(std::int32_t ID, std::int32_t ClientID);

// The library's file as the station names it on each path; the second path maps under the
// station root, the first under the drive root (TALVORA_DRIVE_ROOT).
inline constexpr std::string_view kCaminho1EzClient = "C:\\EZForecourt\\EZClient.dll";
inline constexpr std::string_view kCaminho2EzClient = "C:\\Talvora\\Interface\\EZClient.dll";

class TEZClient {
public:
  static constexpr std::size_t kTotalExportacoes = 187;
  // Every export in the order it is resolved.
  static const std::array<std::string_view, kTotalExportacoes> kExportacoes;

  // Loads the library (LoadDll with the gauge configuration file) and sets DllLoaded; a failure
  // logs "Erro carregando EZClient.dll". Never throws for an unusable library.
  explicit TEZClient(const TIniFile& ini);
  static std::unique_ptr<TEZClient> Create(const TIniFile& ini) {
    return std::make_unique<TEZClient>(ini);
  }
  TEZClient(const TEZClient&) = delete;
  TEZClient& operator=(const TEZClient&) = delete;

  // Loads the library from path 1, else path 2, and resolves the exports in order; the four
  // log-event exports only when LER_DESCARGA reads exactly "YES". True when the last export,
  // GetPumpStatusEx, was resolved. The library is never unloaded.
  bool LoadDll(const TIniFile& ini);

  // The resolved address of an export by name; nullptr when it was not resolved (or unknown).
  void* Exportacao(std::string_view nome) const;

  bool DllLoaded = false;

  TDllVersion DllVersion = nullptr;
  TClientLogonEx ClientLogonEx = nullptr;
  TClientLogoff ClientLogoff = nullptr;
  TGetPumpsCount GetPumpsCount = nullptr;
  TGetTanksCount GetTanksCount = nullptr;
  TGetTankByOrdinal GetTankByOrdinal = nullptr;
  TGetLogEventByOrdinal GetLogEventByOrdinal = nullptr;
  TGetLogEventCount GetLogEventCount = nullptr;
  TClearLogEvent ClearLogEvent = nullptr;
  TGetLogEventProperties GetLogEventProperties = nullptr;
  TGetTankProperties GetTankProperties = nullptr;

private:
  void AtribuirTipados();

  std::array<void*, kTotalExportacoes> enderecos_{};
};

} // namespace sondex
