// TClientDataSet: the in-memory table (typed columns, current row, edit/post, bookmarks).
#include "backoffice/ClientDataSet.h"

#include "platform/Exception.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>

namespace sondex {
namespace {

// This is the shared null value ValorAtual returns when there is no current row. It gives callers
// a reference that outlives the call.
const TValor kNulo{};

} // namespace

// The definition and its TField are appended together, so index i in defs_ and campos_ always
// names the same column. The TField records campos_.size() taken before the push as its index.
TField& TClientDataSet::AddField(const std::string& nome, TFieldType tipo, int tamanho,
                                 bool calculado) {
  defs_.push_back(TFieldDef{nome, tipo, tamanho, false, calculado});
  campos_.push_back(std::make_unique<TField>(*this, campos_.size()));
  // Rows that already exist get a null value for the new column, so every row keeps one value per
  // column.
  for (auto& linha : linhas_) {
    linha.Valores.emplace_back();
  }
  return *campos_.back();
}

// Columns are scanned in the order they were added. If two names differ only in case, the first
// one added is returned.
TField* TClientDataSet::FindField(std::string_view nome) {
  for (auto& c : campos_) {
    if (IguaisSemCaixa(c->FieldName(), nome)) {
      return c.get();
    }
  }
  return nullptr;
}

TField& TClientDataSet::FieldByName(std::string_view nome) {
  if (TField* c = FindField(nome)) {
    return *c;
  }
  throw EDatabaseError(Name + ": Field '" + std::string(nome) + "' not found");
}

// Activates the table in browse state and positions on the first row. Any rows already present are
// kept.
void TClientDataSet::CreateTable() {
  tabelaCriada_ = true;
  estado_ = TDataSetState::dsBrowse;
  FirstRow();
}

void TClientDataSet::OpenTable() {
  if (!Active()) {
    CreateTable();
  }
}

// A pending edit or insert is discarded here, not posted, before the table goes inactive.
void TClientDataSet::Close() {
  if (estado_ == TDataSetState::dsEdit || estado_ == TDataSetState::dsInsert) {
    Cancel();
  }
  estado_ = TDataSetState::dsInactive;
}

// An out-of-range n (0, or above the row count) leaves the position unchanged. A pending edit is
// still posted first.
void TClientDataSet::SetRecNo(std::size_t n) {
  PostarSeEditando();
  if (n >= 1 && n <= linhas_.size()) {
    atual_ = n - 1;
    eof_ = bof_ = false;
  }
}

void TClientDataSet::FirstRow() {
  PostarSeEditando();
  atual_ = 0;
  bof_ = true;
  eof_ = linhas_.empty();
}

void TClientDataSet::Last() {
  PostarSeEditando();
  // On an empty table atual_ stays 0 and both Eof and Bof are true.
  atual_ = linhas_.empty() ? 0 : linhas_.size() - 1;
  eof_ = true;
  bof_ = linhas_.empty();
}

void TClientDataSet::Next() {
  PostarSeEditando();
  // At the last row Next does not move; it only sets Eof. With 3 rows at index 2, atual_ stays 2
  // and Eof becomes true.
  if (atual_ + 1 < linhas_.size()) {
    ++atual_;
    bof_ = false;
    eof_ = false;
  } else {
    eof_ = true;
  }
}

void TClientDataSet::Prior() {
  PostarSeEditando();
  // At the first row Prior stays put and only sets Bof.
  if (atual_ > 0 && !linhas_.empty()) {
    --atual_;
    eof_ = false;
    bof_ = false;
  } else {
    bof_ = true;
  }
}

void TClientDataSet::AppendRow() {
  OpenTable();
  PostarSeEditando();
  // Ids only ever grow, so a bookmark of a deleted row can never match a row added later.
  linhas_.push_back(TLinha{proximoId_++, std::vector<TValor>(defs_.size())});
  atual_ = linhas_.size() - 1;
  eof_ = bof_ = false;
  estado_ = TDataSetState::dsInsert;
}

void TClientDataSet::InsertRow() {
  OpenTable();
  PostarSeEditando();
  // The new row goes before the current one and takes its index, pushing the old row down one. On
  // an empty table it goes at position 0.
  const std::size_t pos = linhas_.empty() ? 0 : atual_;
  linhas_.insert(linhas_.begin() + static_cast<std::ptrdiff_t>(pos),
                 TLinha{proximoId_++, std::vector<TValor>(defs_.size())});
  atual_ = pos;
  eof_ = bof_ = false;
  estado_ = TDataSetState::dsInsert;
}

void TClientDataSet::Edit() {
  // Calling Edit while already editing or inserting does nothing, so the first snapshot is kept
  // for Cancel.
  if (estado_ == TDataSetState::dsEdit || estado_ == TDataSetState::dsInsert) {
    return;
  }
  if (linhas_.empty()) {
    throw EDatabaseError(Name + ": Cannot perform this operation on an empty dataset");
  }
  // The whole row is copied so that Cancel can restore every column at once.
  copiaEdicao_ = linhas_[atual_];
  estado_ = TDataSetState::dsEdit;
}

// Values were already written in place by GravarValorAtual. Post only drops the snapshot and
// returns to browse.
void TClientDataSet::Post() {
  if (estado_ != TDataSetState::dsEdit && estado_ != TDataSetState::dsInsert) {
    throw EDatabaseError(Name + ": Dataset not in edit or insert mode");
  }
  copiaEdicao_.reset();
  estado_ = TDataSetState::dsBrowse;
}

void TClientDataSet::PostarSeEditando() {
  if (estado_ == TDataSetState::dsEdit || estado_ == TDataSetState::dsInsert) {
    Post();
  }
}

void TClientDataSet::Cancel() {
  // Cancelling an insert removes the row. If it was the last row, the position moves to the new
  // last one. For example, appending to 4 rows and cancelling leaves atual_ at 3.
  if (estado_ == TDataSetState::dsInsert && atual_ < linhas_.size()) {
    linhas_.erase(linhas_.begin() + static_cast<std::ptrdiff_t>(atual_));
    if (atual_ >= linhas_.size() && !linhas_.empty()) {
      atual_ = linhas_.size() - 1;
    }
    eof_ = linhas_.empty();
  } else if (estado_ == TDataSetState::dsEdit && copiaEdicao_ && atual_ < linhas_.size()) {
    linhas_[atual_] = *copiaEdicao_;
  }
  copiaEdicao_.reset();
  estado_ = TDataSetState::dsBrowse;
}

void TClientDataSet::DeleteRow() {
  // Deleting a row still in insert state is handled as cancelling it.
  if (estado_ == TDataSetState::dsInsert) {
    Cancel();
    return;
  }
  if (linhas_.empty()) {
    throw EDatabaseError(Name + ": Cannot perform this operation on an empty dataset");
  }
  copiaEdicao_.reset();
  estado_ = TDataSetState::dsBrowse;
  linhas_.erase(linhas_.begin() + static_cast<std::ptrdiff_t>(atual_));
  // Deleting the last row moves to the new last one. Deleting index 1 of 5 leaves atual_ at 1,
  // which now holds the former third row.
  if (atual_ >= linhas_.size()) {
    atual_ = linhas_.empty() ? 0 : linhas_.size() - 1;
  }
  eof_ = linhas_.empty();
  bof_ = linhas_.empty();
}

// Columns are kept. Only an active table returns to browse; an inactive one stays inactive.
void TClientDataSet::EmptyTable() {
  linhas_.clear();
  copiaEdicao_.reset();
  atual_ = 0;
  eof_ = bof_ = true;
  if (Active()) {
    estado_ = TDataSetState::dsBrowse;
  }
}

TBookmark TClientDataSet::GetBookmark() const {
  if (linhas_.empty()) {
    return std::nullopt;
  }
  return linhas_[atual_].Id;
}

bool TClientDataSet::BookmarkValid(const TBookmark& marca) const {
  // An empty bookmark is never valid. Otherwise the ids of all rows are searched linearly.
  return marca && std::any_of(linhas_.begin(), linhas_.end(),
                              [&](const TLinha& l) { return l.Id == *marca; });
}

void TClientDataSet::GotoBookmark(const TBookmark& marca) {
  PostarSeEditando();
  // A null bookmark skips the loop and throws the same error as an unknown id.
  for (std::size_t i = 0; marca && i < linhas_.size(); ++i) {
    if (linhas_[i].Id == *marca) {
      atual_ = i;
      eof_ = bof_ = false;
      return;
    }
  }
  throw EDatabaseError(Name + ": Record not found");
}

namespace {

// Splits on ';' and keeps empty pieces. "a;;b" gives "a", "", "b", and the empty name then throws
// in FieldByName.
std::vector<std::string> NomesCampos(const std::string& campos) {
  std::vector<std::string> nomes;
  std::string atual;
  for (const char c : campos) {
    if (c == ';') {
      nomes.push_back(atual);
      atual.clear();
    } else {
      atual += c;
    }
  }
  nomes.push_back(atual);
  return nomes;
}

// Turns a search value into text using the same formats AsString uses, so Locate always compares
// text with text.
std::string TextoValor(const TValor& v) {
  if (const auto* s = std::get_if<std::string>(&v)) {
    return *s;
  }
  if (const auto* i = std::get_if<std::int64_t>(&v)) {
    return std::to_string(*i);
  }
  if (const auto* d = std::get_if<double>(&v)) {
    return FloatToStr(*d);
  }
  if (const auto* b = std::get_if<bool>(&v)) {
    return *b ? "True" : "False";
  }
  if (const auto* t = std::get_if<TDateTime>(&v)) {
    return DataHoraTexto(*t);
  }
  return {};
}

} // namespace

bool TClientDataSet::LocateRow(const std::string& campos, const std::vector<TValor>& valores,
                               const std::vector<TLocateOption>& opcoes) {
  PostarSeEditando();
  if (linhas_.empty()) {
    return false;
  }
  const bool semCaixa =
      std::find(opcoes.begin(), opcoes.end(), TLocateOption::loCaseInsensitive) != opcoes.end();
  const bool parcial =
      std::find(opcoes.begin(), opcoes.end(), TLocateOption::loPartialKey) != opcoes.end();
  std::vector<TField*> colunas;
  for (const auto& nome : NomesCampos(campos)) {
    colunas.push_back(&FieldByName(nome));
  }
  if (colunas.size() != valores.size()) {
    throw EDatabaseError(Name + ": Locate with " + std::to_string(colunas.size()) + " fields and " +
                         std::to_string(valores.size()) + " values");
  }
  // The scan moves the current row so each TField reads that row. On no match the previous
  // position is restored.
  const std::size_t anterior = atual_;
  for (std::size_t linha = 0; linha < linhas_.size(); ++linha) {
    atual_ = linha;
    bool confere = true;
    for (std::size_t i = 0; i < colunas.size() && confere; ++i) {
      std::string temos = colunas[i]->AsString();
      std::string queremos = TextoValor(valores[i]);
      if (semCaixa) {
        for (char& c : temos) {
          c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        for (char& c : queremos) {
          c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
      }
      // A partial key compares prefixes: "T1" matches "T10" but not "XT1". Columns are ANDed, and
      // the first row that matches wins.
      confere = parcial ? temos.starts_with(queremos) : temos == queremos;
    }
    if (confere) {
      eof_ = bof_ = false;
      return true;
    }
  }
  atual_ = anterior;
  return false;
}

const TValor& TClientDataSet::ValorAtual(std::size_t coluna) const {
  if (linhas_.empty() || atual_ >= linhas_.size()) {
    return kNulo;
  }
  return linhas_[atual_].Valores[coluna];
}

// Writes go straight into the current row, so Cancel depends on the snapshot that Edit took.
void TClientDataSet::GravarValorAtual(std::size_t coluna, TValor valor) {
  if (estado_ != TDataSetState::dsEdit && estado_ != TDataSetState::dsInsert) {
    throw EDatabaseError(Name + ": Dataset not in edit or insert mode");
  }
  linhas_[atual_].Valores[coluna] = std::move(valor);
}

} // namespace sondex
