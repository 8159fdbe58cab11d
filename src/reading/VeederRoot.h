// The Veeder-Root console exchanges over a link and the decoding of its inventory reply.
#pragma once

#include "platform/IniFile.h"
#include "reading/Enlace.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace sondex {

inline constexpr char kSoh = '\x01';
inline constexpr char kEtx = '\x03';
// Length of a one-tank inventory reply with seven data fields, SOH and ETX included.
inline constexpr std::size_t kTamanhoRespostaInventario = 89;
// How much of a delivery report a serial exchange reads: a report lists several records, and a cut
// at 89 characters would leave only the oldest one.
inline constexpr std::size_t kMaximoRespostaEntregas = 4096;

// SOH + function ("i201", "i202") + the tank number with blanks trimmed.
std::string ComandoVeeder(std::string_view funcao, std::string_view tanque);

// The six characters starting at the first "i" of the text (from its start when there is none):
// the echo "i201" + tank that the console repeats in its reply.
std::string EcoVeeder(std::string_view texto);

// Exchange over the serial port: clears the buffers, sends the command, sleeps "TEMPO" ms and
// reads what has arrived, at most 89 characters (SOH and ETX included). The reply also becomes
// the last reply text. A closed port ("Porta serial não pode ser inicializada !"), a failed write
// ("[Erro ao escrever na porta serial]" + command) or a failed read ("[Erro ao ler a porta") is
// logged and restarts the process; should the restart return, the error is raised (EInOutError).
// The delivery report is read with maximo = kMaximoRespostaEntregas.
std::string getDadosVeederCom(const TIniFile& ini, TEnlace& porta, std::string_view comando,
                              std::size_t maximo = kTamanhoRespostaInventario);

// Exchange over the socket: drops what is waiting from an earlier exchange, sends the command,
// sleeps "TEMPO" ms and receives what has arrived.
// A reply holding "i201" is returned from its first "i201"; any other has every SOH and ETX
// removed. The reply also becomes the last reply text. Socket errors are raised (ESocketError).
std::string getDadosVeederSocket(const TIniFile& ini, TEnlace& socket, std::string_view comando);

// Decodes the seven data fields of an inventory reply (its first 89 characters) at the field
// positions shifted by the process-wide offset into the process-wide values; the first is the
// volume (VolumeVeeder()). A reply whose echo "i201" does not sit at the offset, or that ends
// before the volume field does, writes "2-Erro decompomdo string veeder->" + reply and gives
// false. A field that is missing or cannot be decoded counts as 0.
bool DecompoeStringVeeder(std::string_view resposta);

} // namespace sondex
