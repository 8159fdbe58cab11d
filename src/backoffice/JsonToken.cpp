// TJsonToken: the station's codes and the current access token the back office admits requests by.
#include "backoffice/JsonToken.h"

#include "backoffice/UtilsJson.h"
#include "platform/Clock.h"
#include "platform/LocalTime.h"

#include <fmt/format.h>

#include <cstdlib>

namespace sondex {

// Builds an object holding only what is set: a zero code or an empty text leaves its member out,
// so a token with only usuario 5 gives the members TOK_CD_USUARIO 5 and TOK_FL_LOG "N".
std::string TJsonToken::ToString() const {
  TJson j = TJson::object();
  if (usuario != 0) {
    j["TOK_CD_USUARIO"] = usuario;
  }
  if (unidade_negocio != 0) {
    j["TOK_CD_UNIDADE_NEGOCIO"] = unidade_negocio;
  }
  if (!timezone_offset.empty()) {
    j["TOK_DS_TIMEZONE_OFFSET"] = timezone_offset;
  }
  if (rede != 0) {
    j["TOK_CD_REDE"] = rede;
  }
  if (perfil != 0) {
    j["TOK_CD_PERFIL"] = perfil;
  }
  // TOK_FL_LOG is the one member always written, as "S" or "N" from depuracao.
  j["TOK_FL_LOG"] = depuracao ? "S" : "N";
  if (maquina != 0) {
    j["TOK_CD_MAQUINA"] = maquina;
  }
  if (!origemAuditoria.empty()) {
    j["ORIGEM_AUDITORIA"] = origemAuditoria;
  }
  if (!refresh_token.empty()) {
    j["TOK_DS_REFRESH_TOKEN"] = refresh_token;
  }
  return DumpJson(j);
}

std::string TextoDeslocamento(int minutos) {
  const int absoluto = std::abs(minutos);
  // Hours and minutes come from the absolute value, so the sign is written once: -330 gives
  // "-0530" and 90 gives "+0130".
  return fmt::format("{}{:02d}{:02d}", minutos >= 0 ? "+" : "-", absoluto / 60, absoluto % 60);
}

std::string TimezoneOffset() {
  // Offset of the current local time, in the same "+hhmm" form.
  return TextoDeslocamento(DeslocamentoUtcMinutos(Now()));
}

} // namespace sondex
