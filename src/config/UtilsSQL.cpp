// UtilsSQL: class-based SQL rewritten with table and column names.
#include "config/UtilsSQL.h"

#include "config/ClasseEntidade.h"
#include "platform/Text.h"

#include <vector>

namespace sondex {
namespace {

// The text with one blank appended, cut after every blank; each piece keeps its blank.
std::vector<std::string> Pedacos(std::string_view sql) {
  // The added blank makes the last word a piece too: "select TX.a from TX" gives "select ", "TX.a
  // ", "from ", "TX ". A run of blanks gives one-blank pieces, and the pieces joined equal sql
  // plus one blank.
  const std::string texto = std::string(sql) + " ";
  std::vector<std::string> pedacos;
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == ' ') {
      pedacos.push_back(texto.substr(inicio, i - inicio + 1));
      inicio = i + 1;
    }
  }
  return pedacos;
}

} // namespace

// A word is "Class.property" or "Class", with an optional trailing comma that is put back as ", ";
// any other result ends in two blanks. With atualizacao false a known property gives
// "<table>.<column>", with true the bare column; an unknown class returns the word unchanged,
// blank included.
std::string UtilsSQL::BuscaCampoBD(std::string_view palavra, bool atualizacao) {
  const std::string aparada(Aparar(palavra));
  std::string classe;
  std::string propriedade;
  bool virgula = false;
  if (const auto ponto = aparada.find('.'); ponto != std::string::npos) {
    classe = aparada.substr(0, ponto);
    propriedade = Aparar(aparada.substr(ponto + 1));
    if (const auto v = propriedade.find(','); v != std::string::npos) {
      propriedade.resize(v);
      virgula = true;
    }
  } else {
    classe = aparada;
    if (const auto v = classe.find(','); v != std::string::npos) {
      classe.resize(v);
      virgula = true;
    }
  }
  const TClasseEntidade* entidade = BuscarClassePorNome(classe);
  if (entidade == nullptr) {
    return std::string(palavra);
  }
  std::string resultado;
  if (!atualizacao) {
    resultado = entidade->TableName();
  }
  // "*" gives "<table>.*" even in update mode.
  if (propriedade == "*") {
    resultado = entidade->TableName() + ".*";
  } else if (const TPropriedade* p = entidade->Propriedade(propriedade);
             p != nullptr && !p->Coluna().empty()) {
    // A property that is unknown or has no column leaves the table name alone when selecting and
    // an empty text when updating.
    resultado = atualizacao ? p->Coluna() : resultado + "." + p->Coluna();
  }
  return resultado + (virgula ? ", " : "  ");
}

std::string UtilsSQL::ConverteClasseToSQL(std::string_view sql) {
  bool update = false;
  bool set = false;
  bool where = false;
  std::string saida;
  for (const std::string& pedaco : Pedacos(sql)) {
    const std::string aparado(Aparar(pedaco));
    std::string traduzido = pedaco;
    // Any piece starting with an upper-case T is taken for a class reference, and keywords are
    // matched in upper case only. Columns are bare only after SET and before WHERE of an UPDATE,
    // as a SET clause needs.
    if (aparado.starts_with("T")) {
      traduzido = BuscaCampoBD(pedaco, update && set && !where);
    } else if (aparado.starts_with("UPDATE")) {
      update = true;
    } else if (aparado.starts_with("SET")) {
      set = true;
      where = false;
    }
    if (aparado.starts_with("WHERE")) {
      where = true;
      set = false;
    }
    saida += traduzido;
  }
  return saida;
}

std::string UtilsSQL::ConverteClasseToSQL_2(std::string_view sql, std::string_view objeto) {
  // With a non-empty objeto, an SQL not containing it is returned unchanged, without the extra
  // trailing blank the rewritten text carries.
  if (!objeto.empty() && Aparar(sql).find(objeto) == std::string::npos) {
    return std::string(sql);
  }
  // With no FROM anywhere, in any case, the statement is taken as an update and every known
  // property becomes a bare column; a statement with FROM gets table-qualified columns throughout.
  bool atualizacao = Maiusculas(sql).find("FROM") == std::string::npos;
  std::string saida;
  for (const std::string& pedaco : Pedacos(sql)) {
    const std::string aparado(Aparar(pedaco));
    if (aparado == "FROM") {
      atualizacao = false;
    }
    std::string traduzido = pedaco;
    if (aparado.starts_with("T") && (objeto.empty() || pedaco.find(objeto) != std::string::npos)) {
      const auto as = pedaco.find(") as ");
      if (as != std::string::npos && as >= 1) {
        traduzido = pedaco.substr(0, as + 5) +
                    BuscaCampoBD(std::string(Aparar(pedaco.substr(as + 5))) + " ", atualizacao);
      } else {
        traduzido = BuscaCampoBD(pedaco, atualizacao);
      }
    }
    saida += traduzido;
  }
  return saida;
}

} // namespace sondex
