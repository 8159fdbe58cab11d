// The Veeder-Root console's computer format (functions 201 and 202): requests, exchanges over a
// link, the inventory and delivery decoding, and the family's reader.
#pragma once

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/IniFile.h"
#include "reading/ContextoLeitura.h"
#include "reading/Enlace.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sondex {

inline constexpr char kSoh = '\x01';
inline constexpr char kEtx = '\x03';
// Length of a one-tank inventory reply with seven data fields, SOH and ETX included.
inline constexpr std::size_t kTamanhoRespostaInventario = 89;
// How much of a delivery report an exchange reads at most: the whole report up to its ETX, with a
// cap against a console that never stops.
inline constexpr std::size_t kMaximoRespostaEntregas = std::size_t{64} * 1024;

// SOH + function ("i201", "i202") + the tank number with blanks trimmed.
std::string ComandoVeeder(std::string_view funcao, std::string_view tanque);

// The six characters starting at the first "i" of the text (from its start when there is none):
// the echo "i201" + tank that the console repeats in its reply.
std::string EcoVeeder(std::string_view texto);

// Whether what was received is a whole reply: SOH, the text, "&&", four hexadecimal digits whose
// checksum verifies (the 16-bit two's complement of the sum of every byte from SOH through "&&"),
// ETX; or the console's "unsupported" answer SOH "9999FF1B" ETX. Bytes around it do not matter.
bool RespostaCompletaVeeder(std::string_view recebido);

struct TChecksumVeeder {
  std::string esperado;
  std::string lido;
};

// The checksum a framed reply should carry and the one it carries, when no framed reply in what
// was received verifies; nothing when one does, or when none is whole.
std::optional<TChecksumVeeder> ChecksumDivergenteVeeder(std::string_view recebido);

// Both exchanges clear what is waiting, send the command and receive until the reply is whole
// (RespostaCompletaVeeder) or "TEMPO" ms have passed on the clock. A reply whose frame never
// verified writes "Checksum inválido: esperado XXXX, lido YYYY" and sets *checksumConfere false.

// Exchange over the serial port, reading at most maximo characters (SOH and ETX included). A closed
// port ("Porta serial não pode ser inicializada !"), a failed write ("[Erro ao escrever na porta
// serial]" + command) or a failed read ("[Erro ao ler a porta") is logged and restarts the
// process; should the restart return, the error is raised (EInOutError).
std::string getDadosVeederCom(const TIniFile& ini, TRelogio& relogio, TEnlace& porta,
                              std::string_view comando,
                              std::size_t maximo = kTamanhoRespostaInventario,
                              bool* checksumConfere = nullptr);

// Exchange over the socket. A reply holding "i201" is returned from its first "i201"; any other has
// every SOH and ETX removed. Socket errors are raised (ESocketError).
std::string getDadosVeederSocket(const TIniFile& ini, TRelogio& relogio, TEnlace& socket,
                                 std::string_view comando, bool* checksumConfere = nullptr);

// Each upper-case hexadecimal digit becomes its four base-2 digits, most significant first; any
// other character is left as it is.
std::string ConverteHexBinario(std::string_view hexadecimal);

// Sum of each character's decimal value times 2 to the power of its distance from the end.
// Throws EConvertError for a character that is not a decimal digit or a result beyond 32 bits.
std::int32_t ConverteBinarioInteiro(std::string_view binario);

// The value of eight upper-case hexadecimal digits (sign, 8-bit exponent, 23-bit mantissa),
// truncated toward zero; nothing for anything else (another length, a lower-case or
// non-hexadecimal digit, a value beyond 32 bits, infinity or NaN).
std::optional<std::int32_t> ValorFloatVeeder(std::string_view hexadecimal);

// ValorFloatVeeder, with a value it cannot give written to the diagnostic log as "erro - calculo
// retorno veeder" and counted as 0.
std::int32_t ConverteFloatVeeder(std::string_view hexadecimal);

// The seven data fields of an inventory reply; the first is the volume.
struct TValoresVeeder {
  std::array<std::int32_t, 7> campos{};
  // Fields present in the reply that could not be decoded (each counted as 0).
  int camposInvalidos = 0;

  std::int32_t Volume() const { return campos[0]; }
};

// Decodes the data fields of an inventory reply (its first 89 characters) at the field positions
// shifted by the offset ("POSICAO": 1 when the reply keeps its leading SOH). Nothing when the echo
// "i201" does not sit at the offset or the reply ends before the volume field does. A field
// missing at the end counts as 0.
std::optional<TValoresVeeder> DecompoeStringVeeder(std::string_view resposta, int deslocamento);

struct TEntregaVeeder {
  TDateTime Inicio;
  TDateTime Fim;
  std::int32_t VolumeInicio = 0;
  std::int32_t VolumeFim = 0;
  // The record as the console wrote it.
  std::string Registro;
};

// Walks a delivery reply in the console's order. The reply is taken from its first "i" with its
// last character (ETX) dropped; the six characters from there are the echo to compare with the
// command's. The records start after the 21-character header and end at "&&".
class TEntregasVeeder {
public:
  TEntregasVeeder(std::string_view comando, std::string_view resposta);

  const std::string& EcoEnviado() const { return ecoEnviado_; }
  const std::string& EcoLido() const { return ecoLido_; }
  bool EcoConfere() const { return ecoEnviado_ == ecoLido_; }

  // The next record; false when the report has no more. A record cut before the end of its
  // ending volume (data field 5), or declaring fewer than five data fields, ends the walk; a
  // record cut after it (a report the link cut short) still counts. Throws EConvertError, with
  // the record in entrega.Registro, for a start or end that is not a valid date and time (the
  // walk goes on after that record) or a field count that is not hexadecimal (the walk ends).
  bool Proxima(TEntregaVeeder& entrega);

private:
  std::string ecoEnviado_;
  std::string ecoLido_;
  std::string restante_;
};

// "YYMMDDHHmm" as the date-time day/month/year hour:minute:00 in the regional date order.
// Throws EConvertError.
TDateTime DataHoraVeeder(std::string_view yymmddhhmm);

// The reader: inventory of every gauged tank over the serial port or the socket ("REDE"), one
// measure upload, and with "LER_DESCARGA" one tank's deliveries per cycle. With a reference, the
// walk stops at that tank and its volume is the answer (nothing is uploaded); otherwise 0.
double LeituraTanquesVeederRoot(TContextoLeitura& contexto, std::string_view referencia);

} // namespace sondex
