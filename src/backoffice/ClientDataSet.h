// TClientDataSet: the in-memory table (typed columns, current row, edit/post, bookmarks).
#pragma once

#include "backoffice/Field.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sondex {

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum class TLocateOption { loCaseInsensitive, loPartialKey };

// A bookmark names a row for as long as the row exists.
using TBookmark = std::optional<std::uint64_t>;

class TClientDataSet {
public:
  explicit TClientDataSet(std::string nome) : Name(std::move(nome)) {}
  virtual ~TClientDataSet() = default;
  TClientDataSet(const TClientDataSet&) = delete;
  TClientDataSet& operator=(const TClientDataSet&) = delete;

  std::string Name;

  // Columns. Defined before the table is created.
  TField& AddField(const std::string& nome, TFieldType tipo, int tamanho = 0,
                   bool calculado = false);
  std::size_t FieldCount() const { return campos_.size(); }
  TField& Fields(std::size_t i) { return *campos_[i]; }
  const TField& Fields(std::size_t i) const { return *campos_[i]; }
  // Case-insensitive lookup; nullptr when absent.
  TField* FindField(std::string_view nome);
  // Throws EDatabaseError "<name>: Field '<nome>' not found".
  TField& FieldByName(std::string_view nome);
  const TFieldDef& FieldDef(std::size_t i) const { return defs_[i]; }

  void CreateTable();
  bool Active() const { return estado_ != TDataSetState::dsInactive; }
  void OpenTable();
  void Close();
  TDataSetState State() const { return estado_; }

  std::size_t RecordCount() const { return linhas_.size(); }
  bool IsEmpty() const { return linhas_.empty(); }
  // 1-based position of the current row, 0 on an empty table.
  std::size_t RecNo() const { return linhas_.empty() ? 0 : atual_ + 1; }
  void SetRecNo(std::size_t n);
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }

  void FirstRow();
  void Last();
  void Next();
  void Prior();

  // Adds a row after the last one (Append) or before the current one (Insert) and puts it in
  // insert state; Post keeps it, Cancel drops it.
  void AppendRow();
  void InsertRow();
  void Edit();
  void Post();
  void Cancel();
  void DeleteRow();
  void EmptyTable();

  TBookmark GetBookmark() const;
  bool BookmarkValid(const TBookmark& marca) const;
  void GotoBookmark(const TBookmark& marca);

  bool LocateRow(const std::string& campos, const std::vector<TValor>& valores,
                 const std::vector<TLocateOption>& opcoes);

  // Value storage for TField.
  const TValor& ValorAtual(std::size_t coluna) const;
  void GravarValorAtual(std::size_t coluna, TValor valor);

protected:
  struct TLinha {
    std::uint64_t Id = 0;
    std::vector<TValor> Valores;
  };
  void PostarSeEditando();

private:
  std::vector<TFieldDef> defs_;
  std::vector<std::unique_ptr<TField>> campos_;
  std::vector<TLinha> linhas_;
  std::size_t atual_ = 0;
  bool eof_ = true;
  bool bof_ = true;
  TDataSetState estado_ = TDataSetState::dsInactive;
  std::optional<TLinha> copiaEdicao_;
  std::uint64_t proximoId_ = 1;
  bool tabelaCriada_ = false;
};

} // namespace sondex
