// Sections, keys and defaults of the gauge configuration file, and its typed reads with the "YES"
// rule.
#include "platform/ConfiguracaoVeeder.h"

namespace sondex::veeder_ini {

TDateTime DataSentinela() {
  return TDateTime::EncodeDate(1988, 1, 1);
}

TDateTime HoraInicialDoDia() {
  return TDateTime::EncodeTime(0, 0, 1, 0);
}

bool Ligado(const TIniFile& ini, std::string_view secao, std::string_view chave,
            std::string_view padrao) {
  return ini.ReadString(secao, chave, padrao) == kSim;
}

} // namespace sondex::veeder_ini
