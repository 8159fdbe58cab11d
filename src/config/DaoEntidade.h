// TDaoEntidade: the statements of the generic data-access object, built from an entity class's
// mapping attributes and property values, and run on a database connection it is given.
#pragma once

#include "config/GenericEntity.h"
#include "database/ConexaoBanco.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sondex {

// Debug mode of the data-access objects: the process flag, or a command-line word "DEBUG".
void DefinirModoDebug(bool ligado);
bool ModoDebug();

class TDaoEntidade {
public:
  TDaoEntidade(TConexaoBanco& conexao, const TClasseEntidade& classe, bool valorZeradoComoNull);
  virtual ~TDaoEntidade() = default;
  TDaoEntidade(const TDaoEntidade&) = delete;
  TDaoEntidade& operator=(const TDaoEntidade&) = delete;

  bool ValorZeradoComoNull = false;
  void SetValorZeradoComoNull(bool valor) { ValorZeradoComoNull = valor; }

  // The SQL literal of a property's value, followed by "," with the comma switch. Either
  // zero-as-null switch writes an integer 0 as " null"; an empty text is null; texts are always
  // quoted literals. Throws GeneralError "Type not Supported".
  static std::string FormatarValorSql(const TPropriedade& propriedade,
                                      const TGenericEntity& entidade, bool virgula,
                                      bool zeroComoNull, bool zeroComoNull2, int casasDecimais);

  // The new key from the class's GeneratedQry ("" without one); "SQL-GETKEY: " + query to the
  // system log in debug mode. Each call advances a sequence behind it.
  std::string GetKeyGenerateValue();
  // The INSERT; stores the new key into the entity's key property.
  std::string getSqlInsert(TGenericEntity& objeto, bool valorZeradoComoNull);
  std::string getSqlUpdate(const TGenericEntity& objeto, bool valorZeradoComoNull) const;
  std::string getSqlDelete(const TGenericEntity& objeto) const;
  std::string getSqlRead(const std::string& valorChave) const;

  // Each logs "SQL-INSERT: ", "SQL-UPDATE: " or "SQL-DELETE: " + the statement to the system log,
  // runs it, and answers whether a row was affected. Database errors (EDatabaseError) reach the
  // caller.
  bool incluirEntidade(TGenericEntity& objeto, bool valorZeradoComoNull);
  bool alterarEntidade(const TGenericEntity& objeto, bool valorZeradoComoNull);
  bool excluirEntidade(const TGenericEntity& objeto);
  // The entity read by key; a missing key gives an entity with empty texts and zero numbers.
  std::unique_ptr<TGenericEntity> ReadEntidade(const std::string& valorChave);
  std::unique_ptr<TGenericEntity> ReadObjectEntidade(const std::string& sql, bool traduzirClasses);
  // One new entity per row, in row order (class names translated first).
  std::vector<std::unique_ptr<TGenericEntity>> readListEntidades(const std::string& sql);

  // A new entity from a row of a query: each mapped property from the column of its FieldName
  // by the column's type (text trimmed, int4, bool, float and numeric, dates and times; other
  // types leave the property unset; null gives the empty value). A missing column throws
  // EDatabaseError "Field '<column>' not found". A row past the end reads as an empty row.
  std::unique_ptr<TGenericEntity> desmontaObj(const TResultadoConsulta& consulta,
                                              std::size_t linha = 0) const;
  // Copies the first row of the query into the entity: missing columns are skipped, a value that
  // does not convert is set from the column's text.
  void atualizaObj(const std::string& sql, TGenericEntity& objeto);
  std::unique_ptr<TGenericEntity> CreateInstance() const;

  // First column of the first row as text ("" for none or null).
  std::string GetFieldSql(const std::string& sql);
  TResultadoConsulta executaNativa(const std::string& sql);
  // Class names translated, logged when asked, then opened.
  TResultadoConsulta executaSql(const std::string& sql, bool log);
  // First column of the first row, nothing for none or null.
  std::optional<std::string> getConteudoCampo(const std::string& sql);
  bool executaInsertUpdate(const std::string& sql);
  bool executaInsertUpdateSqlNativo(const std::string& sql);
  // Logs "SQL-UPDATE-INSERT: " + the translated text and runs it.
  void executaUpdateInsert(const std::string& sql);

  void IniciaTransacao();
  void CancelaTransacao();
  void ConfirmaTransacao();

  TConexaoBanco& conexao() { return conexao_; }
  const TClasseEntidade& ClasseEntidade() const { return classe_; }

protected:
  // The properties that take part in statements: those with a FieldName, in order.
  std::vector<const TPropriedade*> Mapeadas() const;
  // The key condition ("WHERE k = v", " AND k2 = v2" for further keys), "" without a key column.
  std::string CondicaoChave(const TGenericEntity& objeto) const;

private:
  TConexaoBanco& conexao_;
  const TClasseEntidade& classe_;
};

} // namespace sondex
