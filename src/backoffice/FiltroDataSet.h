// Filter expressions over the rows of an in-memory table: comparisons of columns with literals,
// joined by AND, OR and NOT.
#pragma once

#include <memory>
#include <string>

namespace sondex {

class TClientDataSet;

// A compiled filter, evaluated against the table's current row.
//   expression := term { OR term }      term := factor { AND factor }
//   factor     := NOT factor | "(" expression ")" | column operator literal | column IS [NOT] NULL
//   operator   := = <> < > <= >=        literal := 'text' ('' for a quote) | number | TRUE | FALSE
// Column names are not case-sensitive and may be written [in brackets]. A text literal ending in
// "*" compared with = or <> matches by prefix. Numbers use "." as decimal point; dates are
// compared through the column's text conversion of the literal.
class TFiltroDataSet {
public:
  // Throws EDatabaseError naming the fault for an expression that does not parse or names an
  // unknown column.
  TFiltroDataSet(const std::string& expressao, TClientDataSet& dataSet);
  ~TFiltroDataSet();
  TFiltroDataSet(const TFiltroDataSet&) = delete;
  TFiltroDataSet& operator=(const TFiltroDataSet&) = delete;

  // Whether the current row passes.
  bool Aceita() const;

  struct TNo;

private:
  std::unique_ptr<TNo> raiz_;
};

} // namespace sondex
