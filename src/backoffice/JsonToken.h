// TJsonToken: the station's codes and the current access token the back office admits requests by.
#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>

namespace sondex {

// An access token and how long it is used. An empty FAccessToken means there is none.
struct TAccessToken {
  std::int32_t FExpiresIn = 0;
  TDateTime FValidoAte;
  std::string FAccessToken;
};

// The properties store their value and do nothing else, so they are plain members.
class TJsonToken {
public:
  explicit TJsonToken(std::string nome = "Token") : Name(std::move(nome)) {}

  std::string Name;
  std::int32_t usuario = 0;
  std::string nome_usuario;
  std::int32_t unidade_negocio = 0;
  std::string nome_unidade;
  std::int32_t rede = 0;
  std::string nome_rede;
  std::int32_t perfil = 0;
  std::string origemAuditoria;
  std::string nome_perfil;
  bool depuracao = false;
  bool ramal = false;
  std::int32_t servidor_perfil = 0;
  std::string timezone_offset;
  std::int32_t db = 0;
  std::int32_t maquina = 0;
  TAccessToken access_token;
  std::string refresh_token;

  // The compact JSON text that identifies the station when an access token is asked for.
  std::string ToString() const;
};

// "+hhmm" / "-hhmm" for an offset east of UTC in minutes (-180 gives "-0300").
std::string TextoDeslocamento(int minutos);
// The local offset from UTC now.
std::string TimezoneOffset();

} // namespace sondex
