// TGenericDAO<T>: stores entities of class T in the station database and reads them back.
#pragma once

#include "config/DaoEntidade.h"

#include <memory>
#include <string>
#include <vector>

namespace sondex {

template <class T>
class TGenericDAO : public TDaoEntidade {
public:
  TGenericDAO(TConexaoBanco& conexao, bool valorZeradoComoNull)
      : TDaoEntidade(conexao, T::ClasseEntidade(), valorZeradoComoNull) {}

  // True when the INSERT affected a row; the entity receives the new key.
  virtual bool incluir(T& objeto, bool valorZeradoComoNull) {
    return incluirEntidade(objeto, valorZeradoComoNull);
  }
  // True when the UPDATE (by key; every row for a class without key column) affected a row.
  virtual bool alterar(T& objeto, bool valorZeradoComoNull) {
    return alterarEntidade(objeto, valorZeradoComoNull);
  }
  virtual bool excluir(T& objeto) { return excluirEntidade(objeto); }
  // Never null: a missing key gives an empty entity.
  virtual std::unique_ptr<T> Read(const std::string& valorChave) {
    return Converter(ReadEntidade(valorChave));
  }
  std::unique_ptr<T> ReadReference(const std::string& valorChave) { return Read(valorChave); }
  // The entity from the first row of the query (an empty one without rows).
  std::unique_ptr<T> ReadObject(const std::string& sql, bool traduzirClasses) {
    return Converter(ReadObjectEntidade(sql, traduzirClasses));
  }
  std::vector<std::unique_ptr<T>> readList(const std::string& sql) {
    std::vector<std::unique_ptr<T>> lista;
    for (auto& e : readListEntidades(sql)) {
      lista.push_back(Converter(std::move(e)));
    }
    return lista;
  }

private:
  static std::unique_ptr<T> Converter(std::unique_ptr<TGenericEntity> entidade) {
    return std::unique_ptr<T>(static_cast<T*>(entidade.release()));
  }
};

} // namespace sondex
