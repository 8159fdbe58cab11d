// When a reading is due: the decisions of the reading thread's schedule loop.
#include "reading/Agenda.h"

#include "platform/ConfiguracaoVeeder.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"

#include <fmt/format.h>

namespace sondex {

bool HorarioDevido(const std::vector<std::string>& horarios, TDateTime ultimaHora,
                   TDateTime horaAtual) {
  for (const std::string& item : horarios) {
    if (item.empty()) {
      continue;
    }
    const TDateTime horario = StrToTime(item);
    // The strict ">" stops the time already stored as the last reading from firing again. For
    // example, with {"08:00","12:00"}, last 08:00 and now 12:30, 08:00 is skipped and 12:00 is
    // due.
    if (horario > ultimaHora && horario <= horaAtual) {
      return true;
    }
  }
  return false;
}

bool IntervaloDevido(TDateTime ultimaAtualizacao, TDateTime agora, std::int64_t intervaloSegundos,
                     bool ativaSleep) {
  // Whole seconds must exceed the interval: with 300 s, 300 elapsed is not due and 301 is.
  return !ativaSleep || SecondsBetween(agora, ultimaAtualizacao) > intervaloSegundos;
}

std::int64_t IntervaloEmSegundos(const std::string& minutos) {
  int valor = 0;
  if (!TryStrToInt(minutos, valor)) {
    throw EConvertError(fmt::format("'{}' is not a valid integer value", minutos));
  }
  // The product is taken in 64 bits, so a large minute count cannot overflow int: "5" gives 300.
  return static_cast<std::int64_t>(valor) * 60;
}

bool PassoHorarios(TIniFile& ini, const std::vector<std::string>& horarios, TDateTime agora) {
  namespace k = veeder_ini;
  const TDateTime hoje = agora.DatePart();
  // The sentinel default marks a missing key. Writing today first makes the next check see no new
  // day, so a first run does not reset the hour.
  if (ini.ReadDate(k::kLeitura, k::kDataUltimaLeitura, k::DataSentinela()) == k::DataSentinela()) {
    ini.WriteDate(k::kLeitura, k::kDataUltimaLeitura, hoje);
  }
  if (ini.ReadDate(k::kLeitura, k::kDataUltimaLeitura, hoje) != hoje) {
    ini.WriteDate(k::kLeitura, k::kDataUltimaLeitura, hoje);
    ini.WriteTime(k::kLeitura, k::kHoraUltimaLeitura, k::HoraInicialDoDia());
  }
  const TDateTime ultima = ini.ReadTime(k::kLeitura, k::kHoraUltimaLeitura, k::HoraInicialDoDia());
  // Only times of day are compared. This pass never writes "HORA_ULTIMA_LEITURA", so a due time
  // stays due until that key moves past it.
  return HorarioDevido(horarios, ultima, agora.TimePart());
}

} // namespace sondex
