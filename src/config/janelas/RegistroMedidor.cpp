// The gauge record as the configuration window reads and saves it.
#include "config/janelas/RegistroMedidor.h"

#include "config/MedidorTanqueDao.h"

namespace sondex {

bool LerRegistroMedidor(TConexaoBanco& conexao) {
  TMedidorTanqueDao dao(conexao, false);
  return dao.Read("0") != nullptr;
}

void GravarRegistroMedidor(TConexaoBanco& conexao, const std::string& linhaJson) {
  TMedidorTanqueDao dao(conexao, false);
  // When the table yields no record, a fresh one is made, so the JSON fills a new record.
  std::unique_ptr<TMedidorTanque> registro = dao.ReadObject("SELECT * FROM MEDIDOR_TANQUE", true);
  if (!registro) {
    registro = std::make_unique<TMedidorTanque>();
  }
  registro->loadJSONString(linhaJson);
  // The key after loading the JSON decides the action. 0 or less inserts a new row, and a positive
  // key updates that row.
  if (registro->med_cd_medidor <= 0) {
    dao.incluir(*registro, false);
  } else {
    dao.alterar(*registro, false);
  }
}

} // namespace sondex
