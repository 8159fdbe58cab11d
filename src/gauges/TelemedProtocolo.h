// The Telemed gauges: the serial frames of both generations, the answer decoding, the openers, the
// exchanges, and the second generation's HTTP interface.
#pragma once

#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "reading/ComPort.h"
#include "reading/ContextoLeitura.h"
#include "reading/Enlace.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sondex {

inline constexpr char kStxTelemed = '\x02';
inline constexpr char kEtxTelemed = '\x03';
// How much one read takes: a first-generation answer, a second-generation chunk.
inline constexpr std::size_t kMaximoRespostaTelemed_V1 = 41;
inline constexpr std::size_t kMaximoRespostaTelemed_V2 = 200;
// Shorter answers are not decoded: the tank gets the "STRING INEXISTENTE TANQUE " line.
inline constexpr std::size_t kMinimoRespostaTelemed = 11;
// The second generation answers slowly: reads of a tank's answer, and the pause before the first
// and after each empty one.
inline constexpr int kLeiturasTelemed_V2 = 60;
inline constexpr int kEsperaTelemed_V2 = 5000;
// The HTTP interface: port and password when the file has none, and each request's time-out.
inline constexpr int kPortaTelemedRedePadrao = 6001;
inline constexpr std::string_view kSenhaTelemedPadrao = "582947";
inline constexpr int kTimeoutTelemedRede = 10000;

// XOR of the codes of every character of the text, starting from 0.
unsigned char CalcularLCRTelemed(std::string_view texto);

// First generation: "*2" + tank number + "*", nothing else.
std::string QuadroTelemed_V1(std::string_view tanque);
// Second generation: STX + body + ETX + the checksum of body + ETX ("ID01", "LM" + tank).
std::string QuadroTelemed_V2(std::string_view corpo);
// The read-all command: STX, "MA" and the checksum of an empty text (0x00), without ETX.
std::string QuadroLerTodosTelemed_V2();

// What an answer says about the tank asked for.
struct TRespostaTelemed {
  // The tank number field as the answer has it (two characters, three for the second
  // generation).
  std::string codigoRetorno;
  // False when the answer is another tank's; the volume is then not read.
  bool tanqueConfere = false;
  int volume = 0;
};

// First generation. The answer is taken from the first occurrence of the tank number written
// without leading zeros (from its start when there is none), at most its length minus one
// characters: the first two are the tank number, blanks trimmed; the volume is the 6 characters
// at position 9 (position 10 for tank 10 and above), blanks trimmed. Throws EConvertError when the
// asked or the returned tank number or the volume is not an integer.
TRespostaTelemed DecodificarTelemed_V1(std::string_view resposta, std::string_view tanque);

// Second generation. The answer is taken from its first "LM" in the same way: characters 3-5 are
// the tank number, the volume is the 6 characters at position 18 when that text is shorter than
// 46 characters, at position 33 otherwise. Throws EConvertError as the first generation.
TRespostaTelemed DecodificarTelemed_V2(std::string_view resposta, std::string_view tanque);

// The decoders above as the readers use them: the volume, or -1 after the lines
// "Codigo envio tanque:" + asked number and "Codigo retorno tanque:" + returned field when the
// answer is another tank's.
int formataMedidaTelemed_V1(std::string_view resposta, std::string_view tanque);
int formataMedidaTelemed_V2(std::string_view resposta, std::string_view tanque);

// First generation: configures the port ("BITSPORSEGUNDO" default "9600") with RTS and DTR held
// on and opens it, retrying at once; every failure writes "Erro ao Abrir Porta serial:" + port
// name, and the 22nd in a row restarts the process (should the restart return, EInOutError).
void AbrePortaComTelemed_V1(const TIniFile& ini, TEnlaceSerial& porta);

// Second generation: configures the port as the first generation but leaves RTS and DTR as they
// are, opens it and sends the "ID01" frame ("Envio->" + frame), sleeps "TEMPO" ms and reads the
// answer ("Retorno->" + answer). Failures are retried as the first generation's. An answer
// without "ID" writes "Não foi possivel comunica com o equipamento" and restarts the process.
void AbrePortaComTelemed_V2(const TIniFile& ini, TRelogio& relogio, TEnlaceSerial& porta);

// First generation: sends the tank's frame ("[Envio]" + frame), sleeps "TEMPO" ms and reads the
// answer (at most 41 characters; empty when none came).
std::string getDadosTelemed_V1(const TIniFile& ini, TRelogio& relogio, TEnlace& porta,
                               std::string_view tanque);

// Second generation: sends the tank's "LM" frame, sleeps 5 s, then reads chunks of at most 200
// characters until one holds "LM", which is the answer. An empty read writes its count +
// " Aguardando Retorno... Pode demorar até 5 min..." and sleeps 5 s; a chunk without "LM" is
// logged and dropped. After 60 reads the answer is empty.
std::string getDadosTelemed_V2(TRelogio& relogio, TEnlace& porta, std::string_view tanque);

// Sends the read-all command ("Ler Todos os tanques", "[Envio]" + frame) and, when
// "INVERVALO_ENTRE_LEITURAS" reads exactly "0" (a missing key included), writes "10" there.
void lerTodosTanquesTelemed_V2(TIniFile& ini, TEnlace& porta);

// The answer to "/OP/": true when the gauge refused the password (a member "Erro"). Throws
// EJSONException for a body that is not a JSON object.
bool RecusaTelemedRede(std::string_view corpo);

// The answer to "/MT/": nothing when the gauge refused (a member "Erro"); otherwise
// "LeituraTanque"[0]."VolumeMedido", a JSON number as it is or a text in the regional number
// format. Throws EJSONException for a body that is not a JSON object or has no such member, and
// EConvertError for a text that is not a number.
std::optional<double> VolumeTelemedRede(std::string_view corpo);

// One tank over the gauge's HTTP interface ("IP", "PORTA_SOCKET", "SENHA"): POST "/CL/", then
// "/OP/?ID=" + password, then "/MT/?tanque=" + tank number, each with a 10 s time-out. The
// volume, or 0 when the gauge refused or answered "/MT/" with a status other than 200. Transport
// failures raise ERESTClientError; a body that cannot be read raises as VolumeTelemedRede.
double LeituraTanquesTelemed_V2EmRede(const TIniFile& ini, std::string_view tanque);

// The readers. First generation: opens the port, reads every tank of the back office's list,
// uploads the measures and closes the port. Second generation: the tank list, then with "REDE"
// "YES" every tank over the HTTP interface, otherwise the port with its handshake, every tank,
// the read-all command and the port closed; then the upload.
void LeituraTanquesTelemed_V1(TContextoLeitura& contexto);
void LeituraTanquesTelemed_V2(TContextoLeitura& contexto);

} // namespace sondex
