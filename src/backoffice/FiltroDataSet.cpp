// Filter expressions over the rows of an in-memory table: comparisons of columns with literals,
// joined by AND, OR and NOT.
#include "backoffice/FiltroDataSet.h"

#include "backoffice/ClientDataSet.h"
#include "platform/Exception.h"
#include "platform/Text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace sondex {

// Parse-tree node. E and Ou use both children. Nao keeps its single operand in Esquerda and leaves
// Direita empty. Comparacao and Nulo are leaves holding the column pointer that the dataset's
// FindField returned.
struct TFiltroDataSet::TNo {
  enum class TTipo { E, Ou, Nao, Comparacao, Nulo } Tipo = TTipo::Comparacao;
  std::unique_ptr<TNo> Esquerda;
  std::unique_ptr<TNo> Direita;
  TField* Campo = nullptr;
  // The comparison text, such as "<=", or "NOT" in an IS NOT NULL node. It is left empty for IS
  // NULL.
  std::string Operador;
  // The literal as the tokenizer produced it: quotes stripped and doubled quotes collapsed. TRUE
  // and FALSE are kept in the case they were written.
  std::string Literal;
  bool LiteralTexto = false;
};

namespace {

using TNo = TFiltroDataSet::TNo;

// For Texto and bracketed Nome tokens, Valor holds the text without its delimiters. The final Fim
// token lets the parser look at the current token without bounds checks.
struct TToken {
  enum class TTipo { Nome, Texto, Numero, Operador, Abre, Fecha, Fim } Tipo = TTipo::Fim;
  std::string Valor;
};

// All parse failures go through here. The message carries the reason and the whole expression,
// e.g. "Filter expression expects NULL after IS: [A] IS 1".
[[noreturn]] void Falha(const std::string& expressao, const std::string& motivo) {
  throw EDatabaseError("Filter expression " + motivo + ": " + expressao);
}

// Splits the expression in one left-to-right pass. The result always ends with a Fim token, even
// for an empty or all-blank expression.
std::vector<TToken> Tokens(const std::string& e) {
  std::vector<TToken> r;
  std::size_t i = 0;
  while (i < e.size()) {
    const char c = e[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '(' || c == ')') {
      r.push_back({c == '(' ? TToken::TTipo::Abre : TToken::TTipo::Fecha, std::string(1, c)});
      ++i;
    } else if (c == '\'') {
      std::string texto;
      bool fechado = false;
      // Inside quotes, two quotes in a row yield one quote character, so 'O''Brien' gives O'Brien.
      // A lone quote ends the literal.
      for (++i; i < e.size(); ++i) {
        if (e[i] == '\'') {
          if (i + 1 < e.size() && e[i + 1] == '\'') {
            texto += '\'';
            ++i;
          } else {
            fechado = true;
            ++i;
            break;
          }
        } else {
          texto += e[i];
        }
      }
      if (!fechado) {
        Falha(e, "has an unterminated string");
      }
      r.push_back({TToken::TTipo::Texto, texto});
    } else if (c == '[') {
      // A bracketed name runs to the first ']' with no escape, so it may hold spaces or keywords:
      // [ORDER ID] gives the name "ORDER ID".
      const auto fim = e.find(']', i);
      if (fim == std::string::npos) {
        Falha(e, "has an unterminated column name");
      }
      r.push_back({TToken::TTipo::Nome, e.substr(i + 1, fim - i - 1)});
      i = fim + 1;
    } else if (c == '<' || c == '>' || c == '=') {
      std::string op(1, c);
      // Only a following '=', or a '>' after '<', joins the operator. So "<=" and "<>" are one
      // token, while "=<" becomes "=" then "<".
      if (i + 1 < e.size() && (e[i + 1] == '=' || (c == '<' && e[i + 1] == '>'))) {
        op += e[i + 1];
      }
      i += op.size();
      r.push_back({TToken::TTipo::Operador, op});
    } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.') {
      std::size_t j = i + 1;
      while (j < e.size() && (std::isdigit(static_cast<unsigned char>(e[j])) || e[j] == '.')) {
        ++j;
      }
      r.push_back({TToken::TTipo::Numero, e.substr(i, j - i)});
      i = j;
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      std::size_t j = i + 1;
      while (j < e.size() && (std::isalnum(static_cast<unsigned char>(e[j])) || e[j] == '_')) {
        ++j;
      }
      r.push_back({TToken::TTipo::Nome, e.substr(i, j - i)});
      i = j;
    } else {
      Falha(e, "has an unexpected character '" + std::string(1, c) + "'");
    }
  }
  r.push_back({TToken::TTipo::Fim, {}});
  return r;
}

// Recursive-descent parser with one method per grammar level; pos_ walks tokens_. Column names are
// resolved against ds_ while parsing, so an unknown column fails at construction rather than per
// row.
class TAnalisador {
public:
  TAnalisador(const std::string& expressao, TClientDataSet& ds)
      : expressao_(expressao), tokens_(Tokens(expressao)), ds_(ds) {}

  // The whole token list must be consumed. Trailing tokens, as in "[A] = 1 [B]", fail instead of
  // being ignored.
  std::unique_ptr<TNo> Analisar() {
    auto no = Expressao();
    if (Atual().Tipo != TToken::TTipo::Fim) {
      Falha(expressao_, "is incorrectly terminated");
    }
    return no;
  }

private:
  const TToken& Atual() const { return tokens_[pos_]; }
  bool Palavra(const char* palavra) const {
    return Atual().Tipo == TToken::TTipo::Nome && IguaisSemCaixa(Atual().Valor, palavra);
  }
  static std::unique_ptr<TNo> Juntar(TNo::TTipo tipo, std::unique_ptr<TNo> a,
                                     std::unique_ptr<TNo> b) {
    auto no = std::make_unique<TNo>();
    no->Tipo = tipo;
    no->Esquerda = std::move(a);
    no->Direita = std::move(b);
    return no;
  }

  // OR has the lowest precedence and groups left: a OR b OR c becomes (a OR b) OR c.
  std::unique_ptr<TNo> Expressao() {
    auto no = Termo();
    while (Palavra("OR")) {
      ++pos_;
      no = Juntar(TNo::TTipo::Ou, std::move(no), Termo());
    }
    return no;
  }

  // AND binds tighter than OR, so a OR b AND c parses as a OR (b AND c).
  std::unique_ptr<TNo> Termo() {
    auto no = Fator();
    while (Palavra("AND")) {
      ++pos_;
      no = Juntar(TNo::TTipo::E, std::move(no), Fator());
    }
    return no;
  }

  // NOT recurses into Fator, so NOT NOT x parses. It applies to a single factor: NOT [A] = 1 AND
  // [B] = 2 means (NOT [A] = 1) AND [B] = 2.
  std::unique_ptr<TNo> Fator() {
    if (Palavra("NOT")) {
      ++pos_;
      return Juntar(TNo::TTipo::Nao, Fator(), nullptr);
    }
    if (Atual().Tipo == TToken::TTipo::Abre) {
      ++pos_;
      auto no = Expressao();
      if (Atual().Tipo != TToken::TTipo::Fecha) {
        Falha(expressao_, "misses a closing parenthesis");
      }
      ++pos_;
      return no;
    }
    if (Atual().Tipo != TToken::TTipo::Nome) {
      Falha(expressao_, "expects a column name");
    }
    auto no = std::make_unique<TNo>();
    no->Campo = ds_.FindField(Atual().Valor);
    if (no->Campo == nullptr) {
      Falha(expressao_, "names an unknown column '" + Atual().Valor + "'");
    }
    ++pos_;
    // IS after a column makes a null test instead of a comparison. An optional NOT is recorded in
    // Operador, which Avaliar reads.
    if (Palavra("IS")) {
      ++pos_;
      no->Tipo = TNo::TTipo::Nulo;
      if (Palavra("NOT")) {
        ++pos_;
        no->Operador = "NOT";
      }
      if (!Palavra("NULL")) {
        Falha(expressao_, "expects NULL after IS");
      }
      ++pos_;
      return no;
    }
    if (Atual().Tipo != TToken::TTipo::Operador) {
      Falha(expressao_, "expects a comparison operator");
    }
    no->Operador = Atual().Valor;
    ++pos_;
    const TToken& literal = Atual();
    if (literal.Tipo == TToken::TTipo::Texto || literal.Tipo == TToken::TTipo::Numero) {
      no->LiteralTexto = literal.Tipo == TToken::TTipo::Texto;
    } else if (!Palavra("TRUE") && !Palavra("FALSE")) {
      Falha(expressao_, "expects a literal value");
    }
    no->Literal = literal.Valor;
    ++pos_;
    return no;
  }

  const std::string& expressao_;
  std::vector<TToken> tokens_;
  std::size_t pos_ = 0;
  TClientDataSet& ds_;
};

// All six operators are built from == and < alone. Any other operator text is evaluated as ">=".
template <typename T>
bool Compara(const T& a, const std::string& op, const T& b) {
  if (op == "=") {
    return a == b;
  }
  if (op == "<>") {
    return !(a == b);
  }
  if (op == "<") {
    return a < b;
  }
  if (op == ">") {
    return b < a;
  }
  if (op == "<=") {
    return !(b < a);
  }
  return !(a < b); // ">="
}

// The whole text must be a number in from_chars' general format, which always uses '.' as the
// decimal point. "12abc" and a bare "-" both fail.
bool Numero(const std::string& texto, double& v) {
  const char* fim = texto.data() + texto.size();
  const auto r = std::from_chars(texto.data(), fim, v);
  return r.ec == std::errc() && r.ptr == fim;
}

bool AvaliarComparacao(const TNo& no) {
  const TField& campo = *no.Campo;
  // Because a null column rejects every comparison, [A] <> 1 also rejects a null row, while NOT
  // ([A] = 1) accepts it.
  if (campo.IsNull()) {
    return false; // null compares with nothing
  }
  // The column's type picks the comparison: numbers as double, Booleans, date-times by total
  // milliseconds, and anything else by its AsString text.
  switch (campo.DataType()) {
  case TFieldType::ftInteger:
  case TFieldType::ftLargeint:
  case TFieldType::ftFloat:
  case TFieldType::ftCurrency: {
    double literal = 0;
    // A literal that is not a number, such as 'abc' or TRUE against a numeric column, rejects the
    // row without raising an error.
    if (!Numero(no.Literal, literal)) {
      return false;
    }
    return Compara(campo.AsFloat(), no.Operador, literal);
  }
  case TFieldType::ftBoolean:
    // The literal counts as true only for TRUE in any case or "1". Anything else is false, so
    // [Ativo] = 'yes' matches rows holding false.
    return Compara(campo.AsBoolean(), no.Operador,
                   IguaisSemCaixa(no.Literal, "TRUE") || no.Literal == "1");
  case TFieldType::ftDate:
  case TFieldType::ftTime:
  case TFieldType::ftDateTime: {
    TDateTime literal;
    // A date literal that does not parse rejects the row without raising an error.
    if (!TryStrToDateTime(no.Literal, literal)) {
      return false;
    }
    return Compara(campo.AsDateTime().TotalMilliSeconds(), no.Operador,
                   literal.TotalMilliSeconds());
  }
  default:
    break;
  }
  const std::string texto = campo.AsString();
  // Prefix match, case-sensitive: [Nome] = 'AB*' accepts "AB" and "ABC", and <> inverts that. With
  // <, >, <= or >= the "*" is compared as an ordinary character.
  if ((no.Operador == "=" || no.Operador == "<>") && no.Literal.ends_with('*')) {
    const bool prefixo = texto.starts_with(no.Literal.substr(0, no.Literal.size() - 1));
    return no.Operador == "=" ? prefixo : !prefixo;
  }
  // Plain std::string ordering: byte-wise and case-sensitive.
  return Compara(texto, no.Operador, no.Literal);
}

// && and || short-circuit, so the right subtree is not evaluated once the left one decides.
bool Avaliar(const TNo& no) {
  switch (no.Tipo) {
  case TNo::TTipo::E:
    return Avaliar(*no.Esquerda) && Avaliar(*no.Direita);
  case TNo::TTipo::Ou:
    return Avaliar(*no.Esquerda) || Avaliar(*no.Direita);
  case TNo::TTipo::Nao:
    return !Avaliar(*no.Esquerda);
  case TNo::TTipo::Nulo:
    // With Operador empty this is true for null; with "NOT" it is true for non-null.
    return no.Campo->IsNull() != (no.Operador == "NOT");
  case TNo::TTipo::Comparacao:
    break;
  }
  return AvaliarComparacao(no);
}

} // namespace

// The expression is parsed once here. Aceita reuses the tree for each row.
TFiltroDataSet::TFiltroDataSet(const std::string& expressao, TClientDataSet& dataSet)
    : raiz_(TAnalisador(expressao, dataSet).Analisar()) {}

TFiltroDataSet::~TFiltroDataSet() = default;

// Evaluates against whichever row is current; the caller moves the dataset between calls.
bool TFiltroDataSet::Aceita() const {
  return Avaliar(*raiz_);
}

} // namespace sondex
