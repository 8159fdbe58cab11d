// UtilsSQL: SQL written with entity classes and properties (TMedidorTanque.med_ds_ip) rewritten
// with table and column names.
#pragma once

#include <string>
#include <string_view>

namespace sondex {

class UtilsSQL {
public:
  UtilsSQL() = delete;

  // One word with the blank or comma that follows it: "TClasse" gives the table, "TClasse.*"
  // table.*, "TClasse.propriedade" table.column (the column alone with atualizacao); then ", "
  // when the word ended in a comma, else two blanks. A word naming no entity class is returned as
  // given.
  static std::string BuscaCampoBD(std::string_view palavra, bool atualizacao);
  // Every word starting with "T" translated; columns after UPDATE ... SET (before WHERE) alone.
  // The text gets one blank at its end.
  static std::string ConverteClasseToSQL(std::string_view sql);
  // The same with the update form unless the text holds "FROM"; with an object name, only words
  // holding it are translated, and a text without it is returned unchanged.
  static std::string ConverteClasseToSQL_2(std::string_view sql, std::string_view objeto = {});
};

} // namespace sondex
