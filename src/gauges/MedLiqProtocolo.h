// The MEDLIQ gauge's one text command, its acknowledgement and the comma-separated answer that
// holds every tank's volume, plus the exchange and the reader.
#pragma once

#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "reading/ContextoLeitura.h"
#include "reading/Enlace.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sondex {

// Sent as is, without terminator.
inline constexpr std::string_view kComandoMedLiq = "C67B185A55E7DD";
// The gauge's first answer, exactly.
inline constexpr std::string_view kConfirmacaoMedLiq = "?*";
// Most characters one read takes.
inline constexpr std::size_t kMaximoLeituraMedLiq = 200;
// An answer shorter than this holds no data.
inline constexpr std::size_t kMinimoRespostaMedLiq = 11;
// After the acknowledgement the answer is read once a second, at most this many times (three
// minutes); a gauge that has said nothing by then has no data for this cycle.
inline constexpr int kMaximoLeiturasRespostaMedLiq = 180;
// The hold at the end of every cycle.
inline constexpr std::int64_t kEsperaProximaLeituraMedLiq = 300000;

// The volume item of the tank whose number on the gauge is n: item n + 2 of the answer's items
// (counted from 0); nothing when the answer has no such item.
std::optional<std::string> ItemTanqueMedLiq(const std::vector<std::string>& itens, int numero);

// Whether the answer is long enough to hold data (at least 11 characters).
bool RespostaMedLiqComDados(std::string_view resposta);

// The exchange: logs "[Envio]" + command and sends it, waits "TEMPO" ms (default 3000), reads and
// logs "Retorno->" + text. Anything but exactly "?*" writes "NÃO FOI POSSIVEL LER STRING NA PORTA"
// and restarts the process (should the restart return, EInOutError). Then reads once a second
// until text comes (logged "Retorno->" + text, the answer) or the reads run out (empty answer).
// Link failures are raised.
std::string getDadosMEDLIQ_V1(const TIniFile& ini, TRelogio& relogio, TEnlace& porta);

// One reading cycle over the data module's serial port: the exchange, the tank list, one measure
// per tank from its item, the upload, and the five-minute hold. A tank number or a present item
// that is not an integer raises EConvertError (nothing of the cycle is sent).
void LeituraTanquesMEDLIQ_V1(TContextoLeitura& contexto);

} // namespace sondex
