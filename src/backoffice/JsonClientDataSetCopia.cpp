// TJsonClientDataSet: copies of the dataset and of its rows, and the rows exported as the compact
// "CAM"/"DAD" package.
#include "backoffice/FiltroDataSet.h"
#include "backoffice/JsonClientDataSet.h"

#include <optional>

namespace sondex {
namespace {

// A column's value in a "DAD" row. zeroNulo: an integer 0 travels as null.
TJson ValorDad(const TField& campo, bool zeroNulo) {
  // Integer, large integer, float, currency and boolean columns become native JSON values. Every
  // other type, dates included, travels as the column's AsString text.
  switch (campo.DataType()) {
  case TFieldType::ftInteger: {
    const std::int32_t v = campo.AsInteger();
    // getCAMDAD passes zeroNulo true, so an integer 0 is written as null there. GetRetorno passes
    // false and writes 0.
    return zeroNulo && v == 0 ? TJson(nullptr) : TJson(v);
  }
  case TFieldType::ftLargeint:
    return TJson(campo.AsLargeInt());
  case TFieldType::ftFloat:
  case TFieldType::ftCurrency:
    return TJson(campo.AsFloat());
  case TFieldType::ftBoolean:
    return TJson(campo.AsBoolean());
  default:
    return TJson(campo.AsString());
  }
}

} // namespace

// Builds {"RET":0,"CAM":[upper-case names],"DAD":[[row values],...]}. Loop() disables controls,
// saves the bookmark and moves to the first row; Loop(marca) undoes that on both the normal and
// the error path.
TJson TJsonClientDataSet::GetRetorno() {
  TJson pacote = TJson::object();
  pacote["RET"] = 0;
  TJson cam = TJson::array();
  for (std::size_t i = 0; i < FieldCount(); ++i) {
    cam.push_back(NomeMaiusculo(Fields(i).FieldName()));
  }
  pacote["CAM"] = std::move(cam);
  TJson dad = TJson::array();
  const TBookmark marca = Loop();
  try {
    while (!Eof()) {
      TJson linha = TJson::array();
      for (std::size_t i = 0; i < FieldCount(); ++i) {
        linha.push_back(ValorDad(Fields(i), false));
      }
      dad.push_back(std::move(linha));
      Next();
    }
  } catch (...) {
    // Loop() left the controls disabled, so they must be re-enabled and the position restored
    // before the error propagates.
    Loop(marca);
    throw;
  }
  Loop(marca);
  pacote["DAD"] = std::move(dad);
  return pacote;
}

TJson TJsonClientDataSet::getCAMDAD(TJson* JSONObject, const std::vector<std::string>& Campos,
                                    bool getData, const std::string& Filtro) {
  TJson novo = TJson::object();
  // With a null pointer the result is a fresh object. Otherwise "CAM" and "DAD" replace those
  // members in the caller's object, its other members stay, and a copy of it is returned.
  TJson& pacote = JSONObject != nullptr ? *JSONObject : novo;
  const std::size_t linhaAtual = RecNo();
  // Working on a cloned copy with its rows means the filter and the cursor moves never touch this
  // dataset's position or controls.
  auto copia = Clone(true);
  std::optional<TFiltroDataSet> filtro;
  if (!Filtro.empty()) {
    filtro.emplace(Filtro, *copia);
  }
  std::vector<TField*> colunas;
  TJson cam = TJson::array();
  if (Campos.empty()) {
    for (std::size_t i = 0; i < copia->FieldCount(); ++i) {
      colunas.push_back(&copia->Fields(i));
      cam.push_back(copia->Fields(i).FieldName());
    }
  } else {
    for (const auto& nome : Campos) {
      // Names from Campos are written to "CAM" exactly as given, in the caller's order.
      colunas.push_back(&copia->FieldByName(nome));
      cam.push_back(nome);
    }
  }
  const auto linha = [&colunas] {
    TJson valores = TJson::array();
    for (const TField* campo : colunas) {
      valores.push_back(ValorDad(*campo, true));
    }
    return valores;
  };
  const auto aceita = [&filtro] { return !filtro || filtro->Aceita(); };
  TJson dad = TJson::array();
  if (getData) {
    // The copy's current row is this dataset's; when the filter hides it, the first it shows.
    copia->SetRecNo(linhaAtual);
    // For an empty copy, or a current row the filter hides, the search restarts from the first
    // row. It ends at Eof when no row passes.
    if (copia->IsEmpty() || !aceita()) {
      copia->First();
      while (!copia->Eof() && !aceita()) {
        copia->Next();
      }
    }
    // Eof here means no row passed the filter, so "DAD" stays an empty array.
    if (!copia->IsEmpty() && !copia->Eof()) {
      dad.push_back(linha());
    }
  } else {
    // Without getData, every row that passes the filter is written, in dataset order.
    for (copia->First(); !copia->Eof(); copia->Next()) {
      if (aceita()) {
        dad.push_back(linha());
      }
    }
  }
  pacote["CAM"] = std::move(cam);
  pacote["DAD"] = std::move(dad);
  return pacote;
}

std::string TJsonClientDataSet::getCAMDAD(const std::vector<std::string>& Campos, bool getData,
                                          const std::string& Filtro) {
  return DumpJson(getCAMDAD(nullptr, Campos, getData, Filtro));
}

// Field definitions and settings are copied before CreateDataSet. The key pointer is then
// re-pointed at the copy's field of the same name, because the original points into this dataset.
std::unique_ptr<TJsonClientDataSet> TJsonClientDataSet::Clone(bool Dados) {
  auto copia = std::make_unique<TJsonClientDataSet>(Name);
  for (std::size_t i = 0; i < FieldCount(); ++i) {
    const TFieldDef& def = FieldDef(i);
    copia->AddField(def.Name, def.DataType, def.Size);
  }
  copia->JsonConnection = JsonConnection;
  copia->Funcao = Funcao;
  copia->Rotina = Rotina;
  copia->EnviarArray = EnviarArray;
  copia->DetailSource = DetailSource;
  copia->Pacote = Pacote;
  copia->RESTful = RESTful;
  copia->InicializarCampos = InicializarCampos;
  copia->CreateDataSet();
  if (ChavePrimaria != nullptr) {
    copia->ChavePrimaria = copia->FindField(ChavePrimaria->FieldName());
  }
  if (Dados) {
    // Verificar is true, so an empty source simply leaves the copy empty.
    CopyRows(*copia, true, false);
  }
  return copia;
}

void TJsonClientDataSet::CopyRow(TJsonClientDataSet& Destino, bool Verificar) {
  if (Verificar && IsEmpty()) {
    return;
  }
  Destino.Append();
  try {
    for (std::size_t i = 0; i < FieldCount(); ++i) {
      // Columns are matched by name; source columns missing from Destino are skipped.
      if (TField* campo = Destino.FindField(Fields(i).FieldName())) {
        campo->SetValue(Fields(i).Value());
      }
    }
  } catch (...) {
    Destino.Cancel(); // no half-copied row is left behind
    throw;
  }
  Destino.Post();
}

void TJsonClientDataSet::CopyRows(TJsonClientDataSet& Destino, bool Verificar, bool Limpar) {
  if (Verificar && IsEmpty()) {
    return;
  }
  DisableControls();
  Destino.DisableControls();
  const std::size_t linha = RecNo();
  try {
    if (Limpar) {
      Destino.EmptyDataSet();
    }
    for (First(); !Eof(); Next()) {
      CopyRow(Destino, false);
    }
  } catch (...) {
    SetRecNo(linha);
    Destino.EnableControls();
    EnableControls();
    throw;
  }
  if (RecordCount() > 1 && RecNo() != linha) {
    SetRecNo(linha);
  }
  Destino.EnableControls();
  EnableControls();
}

void TJsonClientDataSet::TransferRow(TJsonClientDataSet& Destino) {
  if (IsEmpty()) {
    return;
  }
  CopyRow(Destino, true);
  // The delete happens only after CopyRow has posted. If the copy throws, the row stays here.
  Delete();
}

void TJsonClientDataSet::TransferRows(TJsonClientDataSet& Destino) {
  CopyRows(Destino, true, false);
  // If CopyRows throws, EmptyDataSet is never reached and the source keeps its rows.
  EmptyDataSet();
}

} // namespace sondex
