// TDaoEntidade: INSERT, UPDATE, DELETE and SELECT built from an entity class's mapping, and
// result rows turned into entities.
#include "config/DaoEntidade.h"

#include "backoffice/Field.h"
#include "config/UtilsSQL.h"
#include "database/Aplicacao.h"
#include "database/UtilsDB.h"
#include "platform/Exception.h"
#include "platform/Log.h"
#include "platform/Text.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>

namespace sondex {
namespace {

// Process-wide debug switch, written by DefinirModoDebug and read by ModoDebug; it is atomic so
// threads can share it.
std::atomic<bool> gModoDebug{false};

// pg_type OIDs of the column types rows are read by.
constexpr Oid kBool = 16;
constexpr Oid kChar = 18;
constexpr Oid kName = 19;
constexpr Oid kInt4 = 23;
constexpr Oid kText = 25;
constexpr Oid kFloat4 = 700;
constexpr Oid kFloat8 = 701;
constexpr Oid kBpchar = 1042;
constexpr Oid kVarchar = 1043;
constexpr Oid kDate = 1082;
constexpr Oid kTime = 1083;
constexpr Oid kTimestamp = 1114;
constexpr Oid kTimestampTz = 1184;
constexpr Oid kNumeric = 1700;

// An SQL string literal that stays one literal whatever the server's
// standard_conforming_strings: a text with a backslash is written in the escape form.
std::string LiteralSql(std::string_view texto) {
  // A text without a backslash is written in the plain quoted form. Otherwise it takes the escape
  // form, which doubles each quote and each backslash, so a\b becomes E'a\\b'.
  if (texto.find('\\') == std::string_view::npos) {
    return QuotedStr(texto);
  }
  std::string r = "E'";
  for (const char c : texto) {
    if (c == '\'' || c == '\\') {
      r += c;
    }
    r += c;
  }
  return r + "'";
}

// A copy of the regional settings with '-' and ':' as the date and time separators. It is used
// only where dates are formatted into SQL text.
TFormatSettings FormatoSql() {
  TFormatSettings f = FormatSettings();
  f.DateSeparator = '-';
  f.TimeSeparator = ':';
  return f;
}

// Blanks and control characters off both ends.
std::string AparadoControle(std::string_view texto) {
  // Every byte at or below ' ' (space, tab, CR, LF, NUL) counts as blank. The unsigned cast keeps
  // bytes at 0x80 and above. "  abc\t" gives "abc", and an all-blank text gives "".
  std::size_t inicio = 0;
  std::size_t fim = texto.size();
  while (inicio < fim && static_cast<unsigned char>(texto[inicio]) <= ' ') {
    ++inicio;
  }
  while (fim > inicio && static_cast<unsigned char>(texto[fim - 1]) <= ' ') {
    --fim;
  }
  return std::string(texto.substr(inicio, fim - inicio));
}

template <class N>
N NumeroDeTexto(std::string_view texto) {
  // The whole text must parse. An empty text, a leading space or '+', trailing characters such as
  // "12a", or an out-of-range value each throw EConvertError.
  N valor{};
  const char* fim = texto.data() + texto.size();
  const auto [ptr, erro] = std::from_chars(texto.data(), fim, valor);
  if (texto.empty() || erro != std::errc() || ptr != fim) {
    throw EConvertError("'" + std::string(texto) + "' is not a valid number");
  }
  return valor;
}

// Parses n characters from pos. Gives 0 instead of throwing when the text is too short to hold
// them.
int Campo(std::string_view t, std::size_t pos, std::size_t n) {
  return pos + n <= t.size() ? NumeroDeTexto<int>(t.substr(pos, n)) : 0;
}

// The server's ISO text of a date, a time or a timestamp (a zone offset is left out).
TDateTime DataDoServidor(std::string_view t) {
  // Fields not present in the text stay at TDateParts' defaults. An optional date part
  // "YYYY-MM-DD" is read first, and then the time starts after the separator at index 10.
  TDateParts partes;
  std::size_t pos = 0;
  if (t.size() >= 10 && t[4] == '-') {
    partes.Year = Campo(t, 0, 4);
    partes.Month = Campo(t, 5, 2);
    partes.Day = Campo(t, 8, 2);
    pos = 11;
  }
  // A time is read only when a ':' follows two digits at pos. For "08:15:30.25", pos is 0, which
  // gives 8, 15 and 30, and the fraction "25" is padded to "250" milliseconds.
  if (pos < t.size() && t.size() >= pos + 8 && t[pos + 2] == ':') {
    partes.Hour = Campo(t, pos, 2);
    partes.Minute = Campo(t, pos + 3, 2);
    partes.Second = Campo(t, pos + 6, 2);
    // A zone offset right after the seconds, as in "…:30+02", is not a '.', so it is skipped along
    // with the fraction.
    if (t.size() > pos + 8 && t[pos + 8] == '.') {
      std::string fracao(t.substr(pos + 9, 3));
      // Trailing non-digits are dropped, and then the fraction is padded or cut to exactly three
      // digits.
      while (!fracao.empty() && std::isdigit(static_cast<unsigned char>(fracao.back())) == 0) {
        fracao.pop_back();
      }
      fracao.resize(3, '0');
      partes.MilliSecond = NumeroDeTexto<int>(fracao);
    }
  }
  return TDateTime::Encode(partes);
}

// The empty value of a property's kind.
TValorPropriedade Vazio(const TPropriedade& p) {
  // Kinds not listed, such as classes, get the default-constructed value.
  switch (p.Tipo) {
  case TTipoPropriedade::tkInteger:
    return std::int32_t{0};
  case TTipoPropriedade::tkInt64:
    return std::int64_t{0};
  case TTipoPropriedade::tkFloat:
    return 0.0;
  case TTipoPropriedade::tkEnumeration:
    return false;
  case TTipoPropriedade::tkString:
  case TTipoPropriedade::tkChar:
    return std::string();
  default:
    return {};
  }
}

// The typed value of a result column, nothing for a type that leaves the property unset.
std::optional<TValorPropriedade> ValorColuna(const TPropriedade& p, Oid tipo,
                                             const std::optional<std::string>& texto) {
  // The conversion is chosen by the column's server type, not the property's kind; callers convert
  // the result with ValorParaPropriedade. For each listed type a null column still gives a zero or
  // empty value, and callers replace it with Vazio.
  switch (tipo) {
  case kText:
  case kVarchar:
  case kBpchar:
  case kName:
  case kChar:
    return std::string(texto ? AparadoControle(*texto) : std::string());
  case kInt4:
    return std::int32_t{texto ? NumeroDeTexto<std::int32_t>(*texto) : 0};
  case kBool:
    // Only the server's "t" is true; null is false.
    return texto && *texto == "t";
  case kFloat4:
  case kFloat8:
  case kNumeric:
    return texto ? NumeroDeTexto<double>(*texto) : 0.0;
  case kDate:
  case kTime:
  case kTimestamp:
  case kTimestampTz:
    // Dates and times become the TDateTime serial number; a null becomes 0.
    return texto ? DataDoServidor(*texto).Value() : 0.0;
  default:
    (void)p;
    // An unknown column type gives nothing, so the property keeps whatever value it had.
    return std::nullopt;
  }
}

// Column names are compared without case, and the first match wins.
std::optional<std::size_t> IndiceColuna(const TResultadoConsulta& consulta,
                                        const std::string& nome) {
  for (std::size_t i = 0; i < consulta.Colunas.size(); ++i) {
    if (IguaisSemCaixa(consulta.Colunas[i], nome)) {
      return i;
    }
  }
  return std::nullopt;
}

Oid TipoColuna(const TResultadoConsulta& consulta, std::size_t indice) {
  // A column with no recorded type is read as text.
  return indice < consulta.Tipos.size() ? consulta.Tipos[indice] : kText;
}

} // namespace

void DefinirModoDebug(bool ligado) {
  gModoDebug = ligado;
}

// While the flag is off, the command line is fetched again on every call. "DEBUG" must match a
// whole argument exactly, including its case.
bool ModoDebug() {
  if (gModoDebug) {
    return true;
  }
  const std::vector<std::string> argumentos = ArgumentosLinhaComando();
  return std::find(argumentos.begin(), argumentos.end(), "DEBUG") != argumentos.end();
}

// The connection and the class are held by reference, so both must outlive the DAO.
TDaoEntidade::TDaoEntidade(TConexaoBanco& conexao, const TClasseEntidade& classe,
                           bool valorZeradoComoNull)
    : ValorZeradoComoNull(valorZeradoComoNull), conexao_(conexao), classe_(classe) {}

// The pointers point into classe_.Propriedades and stay in declaration order. Every statement and
// every row reader iterates this list.
std::vector<const TPropriedade*> TDaoEntidade::Mapeadas() const {
  std::vector<const TPropriedade*> mapeadas;
  for (const TPropriedade& p : classe_.Propriedades) {
    if (!p.Coluna().empty()) {
      mapeadas.push_back(&p);
    }
  }
  return mapeadas;
}

std::string TDaoEntidade::FormatarValorSql(const TPropriedade& p, const TGenericEntity& entidade,
                                           bool virgula, bool zeroComoNull, bool zeroComoNull2,
                                           int casasDecimais) {
  (void)casasDecimais; // every caller writes floating-point values as they are
  // The caller asks for the trailing separator and strips the last one after the loop.
  const std::string separador = virgula ? "," : "";
  const TValorPropriedade valor = p.Ler(entidade);
  if (p.EhData()) {
    const double data = detalhe::DeValor<double>(valor);
    // A date of 0 (an unset TDateTime) is written as SQL null.
    if (data == 0) {
      return "null" + separador;
    }
    const char* formato = p.NomeTipo == "TTime"   ? "hh:nn:ss"
                          : p.NomeTipo == "TDate" ? "yyyy-mm-dd"
                                                  : "yyyy-mm-dd hh:nn:ss";
    return "'" + FormatDateTime(formato, TDateTime(data), FormatoSql()) + "'" + separador;
  }
  switch (p.Tipo) {
  case TTipoPropriedade::tkInteger:
  case TTipoPropriedade::tkInt64: {
    const auto v = detalhe::DeValor<std::int64_t>(valor);
    // Only integer kinds honour the zero-as-null switches, and the null they write carries a
    // leading space.
    if (v == 0 && (zeroComoNull || zeroComoNull2)) {
      return " null" + separador;
    }
    return std::to_string(v) + separador;
  }
  case TTipoPropriedade::tkString:
  case TTipoPropriedade::tkChar: {
    const auto texto = detalhe::DeValor<std::string>(valor);
    return (texto.empty() ? std::string("null") : LiteralSql(texto)) + separador;
  }
  case TTipoPropriedade::tkEnumeration:
    return std::string(detalhe::DeValor<bool>(valor) ? "true" : "false") + separador;
  case TTipoPropriedade::tkFloat: {
    std::string texto = FloatToStr(detalhe::DeValor<double>(valor));
    // The regional text of a float may use ',' as the decimal separator, and SQL needs '.'. For
    // example, "3,5" becomes "3.5".
    std::replace(texto.begin(), texto.end(), ',', '.');
    return texto + separador;
  }
  default:
    throw GeneralError("Type not Supported");
  }
}

std::string TDaoEntidade::GetKeyGenerateValue() {
  // With no generator query nothing runs and "" is returned. Otherwise the first cell of the first
  // row is the key, and a null or an empty result gives "".
  const std::string consulta = classe_.GeneratedQry();
  if (consulta.empty()) {
    return {};
  }
  if (ModoDebug()) {
    GravarLogSistema("SQL-GETKEY: " + consulta);
  }
  return conexao_.Consultar(consulta).Valor(0, 0).value_or("");
}

std::string TDaoEntidade::getSqlInsert(TGenericEntity& objeto, bool valorZeradoComoNull) {
  const std::string chave = classe_.KeyField();
  // The key is fetched once per INSERT, before the columns are walked, even when no mapped column
  // matches the key field.
  const std::string novaChave = GetKeyGenerateValue();
  std::string colunas;
  std::string valores;
  for (const TPropriedade* p : Mapeadas()) {
    colunas += p->Coluna() + ",";
    if (p->Coluna() == chave && !novaChave.empty()) {
      // The key goes into the statement as the value stored into the entity, so it is always a
      // number or a quoted text.
      switch (p->Tipo) {
      case TTipoPropriedade::tkInteger:
      case TTipoPropriedade::tkInt64:
      case TTipoPropriedade::tkString:
        // A text key is converted to the property's kind, so "42" becomes 42 for an integer key,
        // and a non-numeric text throws EConvertError. The value is then formatted back from the
        // entity.
        p->Gravar(objeto, ValorParaPropriedade(*p, novaChave));
        break;
      default:
        throw GeneralError("Type not Supported");
      }
      // Zero-as-null is off for the key so that a key of 0 is written as 0, never as null.
      valores += FormatarValorSql(*p, objeto, true, false, false, 0);
    } else {
      valores +=
          FormatarValorSql(*p, objeto, true, valorZeradoComoNull || ValorZeradoComoNull, false, 0);
    }
  }
  if (!colunas.empty()) {
    // The trailing comma of each list is removed, so "ID,NOME," becomes "ID,NOME".
    colunas.pop_back();
  }
  if (!valores.empty()) {
    valores.pop_back();
  }
  return "INSERT INTO " + classe_.TableName() + " ( " + colunas + " ) VALUES ( " + valores + " ) ";
}

std::string TDaoEntidade::CondicaoChave(const TGenericEntity& objeto) const {
  const std::string chave = classe_.KeyField();
  std::string condicao;
  for (const TPropriedade* p : Mapeadas()) {
    // The single KeyField name is compared with each mapped column, so every property mapped to
    // that column adds one more AND term.
    if (!chave.empty() && p->Coluna() == chave) {
      condicao += (condicao.empty() ? "WHERE " : " AND ") + p->Coluna() + " = " +
                  FormatarValorSql(*p, objeto, false, false, false, 0);
    }
  }
  return condicao;
}

std::string TDaoEntidade::getSqlUpdate(const TGenericEntity& objeto,
                                       bool valorZeradoComoNull) const {
  const std::string chave = classe_.KeyField();
  std::string atribuicoes;
  for (const TPropriedade* p : Mapeadas()) {
    // The key column never appears in SET. Without a key field every mapped column is set, and the
    // condition is "", so the UPDATE has no WHERE.
    if (chave.empty() || p->Coluna() != chave) {
      atribuicoes +=
          p->Coluna() + " = " +
          FormatarValorSql(*p, objeto, true, valorZeradoComoNull || ValorZeradoComoNull, false, 0);
    }
  }
  if (!atribuicoes.empty()) {
    atribuicoes.pop_back();
  }
  return "UPDATE " + classe_.TableName() + " SET " + " " + atribuicoes + " " +
         CondicaoChave(objeto);
}

std::string TDaoEntidade::getSqlDelete(const TGenericEntity& objeto) const {
  const std::string condicao = CondicaoChave(objeto);
  // Without a key condition the statement has no WHERE and reaches every row of the table.
  return "DELETE  FROM " + classe_.TableName() + (condicao.empty() ? "" : " " + condicao);
}

std::string TDaoEntidade::getSqlRead(const std::string& valorChave) const {
  std::string colunas;
  for (const TPropriedade* p : Mapeadas()) {
    colunas += (colunas.empty() ? "" : ",") + p->Coluna();
  }
  std::string sql = "SELECT " + colunas + " FROM " + classe_.TableName();
  if (const std::string chave = classe_.KeyField(); !chave.empty()) {
    // The key value is always written as a text literal, whatever the type of the key column.
    sql += " WHERE " + chave + " = " + LiteralSql(valorChave);
  }
  return sql;
}

bool TDaoEntidade::incluirEntidade(TGenericEntity& objeto, bool valorZeradoComoNull) {
  const std::string sql = getSqlInsert(objeto, valorZeradoComoNull);
  // These statements are always logged, not only in debug mode. The answer is whether the
  // affected-row count was above zero.
  GravarLogSistema("SQL-INSERT: " + sql);
  return conexao_.Executar(sql) > 0;
}

bool TDaoEntidade::alterarEntidade(const TGenericEntity& objeto, bool valorZeradoComoNull) {
  const std::string sql = getSqlUpdate(objeto, valorZeradoComoNull);
  GravarLogSistema("SQL-UPDATE: " + sql);
  return conexao_.Executar(sql) > 0;
}

bool TDaoEntidade::excluirEntidade(const TGenericEntity& objeto) {
  const std::string sql = getSqlDelete(objeto);
  GravarLogSistema("SQL-DELETE: " + sql);
  return conexao_.Executar(sql) > 0;
}

std::unique_ptr<TGenericEntity> TDaoEntidade::ReadEntidade(const std::string& valorChave) {
  // The generated SELECT runs as it is, without class-name translation. The entity comes from row
  // 0.
  return desmontaObj(executaNativa(getSqlRead(valorChave)));
}

std::unique_ptr<TGenericEntity> TDaoEntidade::ReadObjectEntidade(const std::string& sql,
                                                                 bool traduzirClasses) {
  // The SQL is translated from class names only when traduzirClasses is set. The entity comes from
  // the first row.
  return desmontaObj(executaNativa(traduzirClasses ? UtilsSQL::ConverteClasseToSQL(sql) : sql));
}

std::vector<std::unique_ptr<TGenericEntity>>
TDaoEntidade::readListEntidades(const std::string& sql) {
  // The query is translated from class names and not logged. Each row becomes its own entity, and
  // a class without a factory gives null entries.
  const TResultadoConsulta consulta = executaSql(sql, false);
  std::vector<std::unique_ptr<TGenericEntity>> lista;
  for (std::size_t linha = 0; linha < consulta.Linhas.size(); ++linha) {
    lista.push_back(desmontaObj(consulta, linha));
  }
  return lista;
}

std::unique_ptr<TGenericEntity> TDaoEntidade::CreateInstance() const {
  // Null when the class has no factory.
  return classe_.Criar ? classe_.Criar() : nullptr;
}

std::unique_ptr<TGenericEntity> TDaoEntidade::desmontaObj(const TResultadoConsulta& consulta,
                                                          std::size_t linha) const {
  std::unique_ptr<TGenericEntity> objeto = CreateInstance();
  // Without a factory the null is returned before any column is looked up.
  if (!objeto) {
    return objeto;
  }
  for (const TPropriedade* p : Mapeadas()) {
    const std::optional<std::size_t> indice = IndiceColuna(consulta, p->Coluna());
    // The lookup runs before the row is read, so a mapped column missing from the query throws
    // even when the row does not exist.
    if (!indice) {
      throw EDatabaseError("Field '" + p->Coluna() + "' not found");
    }
    const std::optional<std::string> texto = consulta.Valor(linha, *indice);
    if (const auto valor = ValorColuna(*p, TipoColuna(consulta, *indice), texto)) {
      // A non-null value is converted to the property's kind, and a null column writes the
      // property's empty value.
      p->Gravar(*objeto, texto ? ValorParaPropriedade(*p, *valor) : Vazio(*p));
    }
  }
  return objeto;
}

void TDaoEntidade::atualizaObj(const std::string& sql, TGenericEntity& objeto) {
  // Unlike desmontaObj, only the first row is used, and mapped columns absent from the query are
  // left untouched.
  const TResultadoConsulta consulta = executaSql(sql, false);
  for (const TPropriedade* p : Mapeadas()) {
    const std::optional<std::size_t> indice = IndiceColuna(consulta, p->Coluna());
    if (!indice) {
      continue;
    }
    const std::optional<std::string> texto = consulta.Valor(0, *indice);
    try {
      if (const auto valor = ValorColuna(*p, TipoColuna(consulta, *indice), texto)) {
        p->Gravar(objeto, texto ? ValorParaPropriedade(*p, *valor) : Vazio(*p));
      }
    } catch (const EConvertError&) {
      // When the typed conversion fails, the raw text ("" for null) is given to
      // ValorParaPropriedade instead. An EConvertError raised there reaches the caller.
      p->Gravar(objeto, ValorParaPropriedade(*p, texto.value_or("")));
    }
  }
}

std::string TDaoEntidade::GetFieldSql(const std::string& sql) {
  // Runs without translation or logging. A null cell or an empty result gives "".
  return conexao_.Consultar(sql).Valor(0, 0).value_or("");
}

TResultadoConsulta TDaoEntidade::executaNativa(const std::string& sql) {
  return conexao_.Consultar(sql);
}

TResultadoConsulta TDaoEntidade::executaSql(const std::string& sql, bool log) {
  // Class names are translated before the optional log, so the log shows the SQL that actually
  // runs.
  const std::string traduzido = UtilsSQL::ConverteClasseToSQL(sql);
  if (log) {
    GravarLogSistema(traduzido);
  }
  return executaNativa(traduzido);
}

std::optional<std::string> TDaoEntidade::getConteudoCampo(const std::string& sql) {
  // Same lookup as GetFieldSql, but the query is translated first and a null or missing cell gives
  // nothing instead of "".
  return executaSql(sql, false).Valor(0, 0);
}

bool TDaoEntidade::executaInsertUpdate(const std::string& sql) {
  // Translated and not logged. True when at least one row was affected.
  return conexao_.Executar(UtilsSQL::ConverteClasseToSQL(sql)) > 0;
}

bool TDaoEntidade::executaInsertUpdateSqlNativo(const std::string& sql) {
  // Runs the text untranslated and unlogged.
  return conexao_.Executar(sql) > 0;
}

void TDaoEntidade::executaUpdateInsert(const std::string& sql) {
  const std::string traduzido = UtilsSQL::ConverteClasseToSQL(sql);
  // Always logged; the affected-row count is discarded.
  GravarLogSistema("SQL-UPDATE-INSERT: " + traduzido);
  conexao_.Executar(traduzido);
}

void TDaoEntidade::IniciaTransacao() {
  // All three transaction calls act on the DAO's own connection, so statements run through this
  // DAO between begin and commit or rollback share the transaction.
  UtilsDB::beginTransacao(conexao_);
}

void TDaoEntidade::CancelaTransacao() {
  UtilsDB::RollBack(conexao_);
}

void TDaoEntidade::ConfirmaTransacao() {
  UtilsDB::commit(conexao_);
}

} // namespace sondex
