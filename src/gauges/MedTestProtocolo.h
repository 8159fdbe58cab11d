// The MEDTEST gauge's 32-byte blocks: requests, the acceptance rule, the block text, the tank
// table and the value decoding, plus the reading thread's own MEDTEST device and its reader.
#pragma once

#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "reading/ComPort.h"
#include "reading/ContextoLeitura.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace sondex {

inline constexpr std::size_t kTamanhoBlocoMedTest = 32;
using TBlocoMedTest = std::array<std::uint8_t, kTamanhoBlocoMedTest>;

// First byte of a request block.
inline constexpr std::uint8_t kPedidoMedidaMedTest = 0x37; // measure every tank
inline constexpr std::uint8_t kPedidoBlocoMedTest = 0x33;  // send the next data block

// Block types (first byte of a data block) and the tanks each one carries.
inline constexpr std::uint8_t kBlocoTanques1a6 = 0x33;
inline constexpr std::uint8_t kBlocoTanques7a13 = 0x34;
inline constexpr std::uint8_t kBlocoTanques14a16 = 0x38;

// How many data blocks one cycle asks for at most: a gauge that keeps answering with full blocks
// would otherwise be polled for ever. Well above the three block types, rejected blocks included.
inline constexpr int kMaximoPedidosBlocoMedTest = 24;

// A request: the given first byte, the other 31 bytes 0.
TBlocoMedTest PedidoMedTest(std::uint8_t comando);

// A data block is accepted when byte 0 is a block type (0x33, 0x34, 0x38), byte 1 is 0 or 1 and
// byte 31 is not 0.
bool BlocoMedTestAceito(const TBlocoMedTest& bloco);

// The 32 bytes in decimal, each followed by ";" ("51;0;...;").
std::string TextoBlocoMedTest(const TBlocoMedTest& bloco);

// Four bytes of a value, lowest first, as a signed 32-bit integer.
std::int32_t FormataMedidaMEDTEST(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2,
                                  std::uint8_t b3);

// Where tank n's value sits: its block type and the block's byte its four bytes start at.
struct TPosicaoTanqueMedTest {
  std::uint8_t tipo = 0;
  std::size_t inicio = 0;
  bool operator==(const TPosicaoTanqueMedTest&) const = default;
};

// Tanks 1-6 in 0x33 blocks from byte 7, 7-13 in 0x34 blocks from byte 2, 14-16 in 0x38 blocks
// from byte 2, four bytes each; nothing for any other tank number.
std::optional<TPosicaoTanqueMedTest> PosicaoTanqueMedTest(int numero);

// The blocks kept in one cycle: the first accepted block of each type.
class TBlocosMedTest {
public:
  // Keeps the block unless one of its type is already kept; true when it was kept.
  bool Guardar(const TBlocoMedTest& bloco);
  // Tank n's value; nothing when n has no place in the table or its block type never came.
  std::optional<std::int32_t> Valor(int numero) const;

private:
  std::array<std::optional<TBlocoMedTest>, 3> blocos_;
};

// The reading thread's MEDTEST device (vComPort, apart from the data module's serial port) and its
// two 32-byte buffers, kept in the thread's connection slot for the thread's life.
class TConexaoMedTest final : public TConexaoMedidor {
public:
  explicit TConexaoMedTest(std::unique_ptr<TEnlaceSerial> dispositivo);

  // Points the device at "PORTA" (default "Com3") with the fixed line: 9600 bit/s, 8 data bits,
  // no parity, 1 stop bit, no flow control. A device that cannot be activated writes "Erro ao Abrir
  // Porta serial:" + port name and restarts the process; should the restart return, EInOutError.
  void AbrePortaComMedTest(const TIniFile& ini);
  // Orders a measurement of every tank, logs "Medida solicitada, aguarde 3 min", waits 180 s and
  // reads (and drops) up to 32 bytes. A failure is logged and the cycle goes on.
  void SolicitaMedidaMedTeste(TRelogio& relogio);
  // Asks for data blocks (0x33, then 2 s) until one is accepted; every full block's text is logged.
  // Nothing when a poll draws fewer than 32 bytes, the link fails (its message is logged) or the
  // cycle's requests (pedidosRestantes, counted down) run out. Ends by logging the accepted block's
  // text, or an empty line.
  std::optional<TBlocoMedTest> getDadosMEDTEST(TRelogio& relogio, int& pedidosRestantes);
  // Switches the device off; never throws.
  void Desativar() noexcept { vComPort_->Fechar(); }

  TEnlaceSerial& vComPort() { return *vComPort_; }
  TBlocoMedTest Send_Buf{};
  TBlocoMedTest Rec_Buf{};

private:
  void EnviarSendBuf(std::uint8_t comando);
  // Up to 32 bytes into Rec_Buf (zeroed first); how many came.
  std::size_t ReceberRecBuf();

  std::unique_ptr<TEnlaceSerial> vComPort_;
};

// The thread's MEDTEST device: the one in the connection slot, or a new one on the serial port
// component put there (replacing whatever another family left).
TConexaoMedTest& ConexaoMedTest(std::unique_ptr<TConexaoMedidor>& conexao);

// One reading cycle: opens the device, orders the measurement, asks for the tank list, polls the
// data blocks, measures each tank from the first block of its type, uploads and switches the
// device off. A tank number that is not an integer raises EConvertError.
void LeituraTanquesMEDTEST(TContextoLeitura& contexto);

} // namespace sondex
