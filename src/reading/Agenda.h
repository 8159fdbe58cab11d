// When a reading is due: the decisions of the reading thread's schedule loop, pure functions of
// the settings, the stored keys and "now", and the schedule-mode pass that keeps those keys.
#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sondex {

// Schedule mode: walks the reading times in list order, skipping empty items, and answers true at
// the first time later than ultimaHora and not later than horaAtual (both times of day). Items
// after the due one are not looked at; an item before it that is not a time throws EConvertError.
bool HorarioDevido(const std::vector<std::string>& horarios, TDateTime ultimaHora,
                   TDateTime horaAtual);

// Interval mode: due when the whole seconds since the end of the last cycle are strictly more than
// the interval, or when no cycle has run yet (ativaSleep false).
bool IntervaloDevido(TDateTime ultimaAtualizacao, TDateTime agora, std::int64_t intervaloSegundos,
                     bool ativaSleep);

// The interval of "INVERVALO_ENTRE_LEITURAS" in seconds; a text that is not an integer throws
// EConvertError ("'x' is not a valid integer value").
std::int64_t IntervaloEmSegundos(const std::string& minutos);

class TIniFile;

// One schedule-mode pass over the configuration file: stores today's date in
// "DATA_ULTIMA_LEITURA" when it is missing; on a new day stores the date and resets
// "HORA_ULTIMA_LEITURA" to 00:00:01; then decides with HorarioDevido against the stored time.
bool PassoHorarios(TIniFile& ini, const std::vector<std::string>& horarios, TDateTime agora);

} // namespace sondex
