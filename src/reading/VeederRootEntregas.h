// The delivery report of the Veeder-Root console (function 202), walked record by record.
#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sondex {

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
  // record cut after it (a report the link cut short) still counts. Throws EConvertError for a
  // field count that is not hexadecimal or a start or end that is not a valid date and time.
  bool Proxima(TEntregaVeeder& entrega);

private:
  std::string ecoEnviado_;
  std::string ecoLido_;
  std::string restante_;
};

// "YYMMDDHHmm" as the date-time day/month/year hour:minute:00 in the regional date order.
// Throws EConvertError.
TDateTime DataHoraVeeder(std::string_view yymmddhhmm);

} // namespace sondex
