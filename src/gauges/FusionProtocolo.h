// The Fusion forecourt controller's interop server: its class and interface, the three calls the
// reader makes, the volume text, and the family's connection and reader.
#pragma once

#include "platform/Com.h"
#include "reading/ContextoLeitura.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sondex {

// CoFusionInterop and _FusionInterop.
inline constexpr GUID CLSID_FusionInterop = {
    0x86E69455, 0x7FDD, 0x3A4F, {0x90, 0x02, 0x74, 0x73, 0xCD, 0xBB, 0xEA, 0x81}};
inline constexpr GUID IID_FusionInteropInterface = {
    0x02295F4A, 0x966D, 0x35ED, {0x8B, 0x2E, 0xE9, 0x43, 0x1F, 0xB9, 0xC2, 0xE1}};

// Places of the calls in the interface's table (IUnknown and IDispatch included).
inline constexpr int kSlotConectar = 12;
inline constexpr int kSlotEstadoConexao = 49;
inline constexpr int kSlotDadosTanque = 54;

// The connection state that means "not connected" (-2 as a signed byte).
inline constexpr std::uint8_t kFusionNaoConectado = 0xFE;
// The tank-data status whose data are valid.
inline constexpr std::int32_t kFusionDadosValidos = 1;

// What the tank-data call gives back; a null string reads as empty.
struct TDadosTanqueFusion {
  std::int32_t valor = 0;
  std::array<std::string, 11> textos;
  std::int32_t status = 0;
  // The fifth string: the product volume.
  const std::string& Volume() const { return textos[4]; }
};

// The interop object. Every call raises EOleSysError for a failure HRESULT.
class TFusionInterop {
public:
  explicit TFusionInterop(TObjetoCom objeto) : objeto_(std::move(objeto)) {}
  // Created through the loader from the class's library.
  static TFusionInterop Criar();

  void Conectar(std::string_view endereco);
  std::uint8_t EstadoConexao();
  // The caller owns the strings the server hands out: they are freed here, whatever the result.
  TDadosTanqueFusion DadosTanque(std::int32_t tanque);

private:
  TObjetoCom objeto_;
};

// The volume text, a decimal number written with "." whatever the regional settings ("12345.67",
// "-3", "1.5E3"). Throws EConvertError "'<texto>' is not a valid floating point value" for any
// other text, an empty one included.
double VolumeFusion(std::string_view texto);

// The tank number the controller knows: the tank's reference as an integer. Throws EConvertError
// "'<referencia>' is not a valid integer value".
std::int32_t NumeroTanqueFusion(std::string_view referencia);

// One-time connection: creates the interop object, connects it to the controller at the address
// and logs its state; the object stays in contexto.conexao for the thread's life.
void ConectaNoFusion(TContextoLeitura& contexto, const std::string& endereco);
// One reading cycle through the object ConectaNoFusion made.
void LeituraTanquesFusion(TContextoLeitura& contexto);

} // namespace sondex
