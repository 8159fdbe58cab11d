// TJsonClientDataSet: sending and deleting the current row, editing and appending rows from JSON,
// loading packages given as text, and walking the rows with the controls disabled.
#include "backoffice/JsonClientDataSet.h"
#include "backoffice/JsonConnection.h"
#include "backoffice/RestRequest.h"

namespace sondex {
namespace {

constexpr const char* kTipoJson = "application/json";

} // namespace

// Every send requires both a routine name and a connection; ApplyUpdates, Remove and RemoveAsync
// check this first.
void TJsonClientDataSet::VerificarEnvio() const {
  if (Rotina.empty()) {
    throw GeneralError("Não há rotina configurada");
  }
  if (JsonConnection == nullptr) {
    throw GeneralError("Não há JSONConnection configurado");
  }
}

// True when there is no key column, its value is null, or its text is empty or "0". ApplyUpdates
// then treats the row as new and sends a POST.
bool TJsonClientDataSet::ChaveVazia() const {
  if (ChavePrimaria == nullptr || ChavePrimaria->IsNull()) {
    return true;
  }
  const std::string texto = ChavePrimaria->AsString();
  return texto.empty() || texto == "0";
}

bool TJsonClientDataSet::ApplyUpdates(const std::string& pFuncao) {
  VerificarEnvio();
  const bool chaveada = ChavePrimaria != nullptr;
  // A key column switches the whole send to the REST path. Converter then equals chaveada, so
  // names go through NomeCamel instead of NomeMaiusculo.
  TJson corpo = getDataJSON(nullptr, chaveada);
  // With a detail dataset the body becomes an array: this row first, then each element of the
  // detail's getJSON array, which may itself end with that detail's own nested detail array.
  if (DetailSource != nullptr && DetailSource->DataSet != nullptr) {
    TJson lista = TJson::array();
    lista.push_back(std::move(corpo));
    for (auto& linha : DetailSource->DataSet->getJSON(nullptr, chaveada)) {
      lista.push_back(std::move(linha));
    }
    corpo = std::move(lista);
  } else if (EnviarArray) {
    // EnviarArray wraps the single row in a one-element array. It is ignored when a detail is
    // present.
    corpo = TJson::array({std::move(corpo)});
  }
  bool resultado = false;
  if (chaveada) {
    TRESTRequest request;
    request.Accept = kTipoJson;
    request.AddUrlSegment("rotina", Rotina);
    // A new row (empty key) is POSTed to "{rotina}"; a row with a key is PUT to "{rotina}/{id}".
    if (ChaveVazia()) {
      request.Method = TRESTRequestMethod::rmPOST;
      request.Resource = "{rotina}";
    } else {
      request.Method = TRESTRequestMethod::rmPUT;
      request.Resource = "{rotina}/{id}";
      request.AddUrlSegment("id", ChavePrimaria->AsString());
    }
    request.AddBody(DumpJson(corpo), kTipoJson);
    resultado = JsonConnection->Requisitar(request);
    Retorno = request.Response ? request.Response->Content : std::string();
  } else {
    // The non-keyed path sends the text body together with the routine and pFuncao; the connection
    // writes the reply into Retorno.
    resultado = JsonConnection->Requisitar(DumpJson(corpo), Rotina, pFuncao, Retorno);
  }
  // Only a successful, non-empty reply is loaded, without moving to the first row. A reply that is
  // not a JSON object makes CarregarRetorno throw.
  if (resultado && !Retorno.empty()) {
    CarregarRetorno(Retorno, false);
  }
  return resultado;
}

bool TJsonClientDataSet::Remove(bool Refresh) {
  VerificarEnvio();
  // Without a row, or a keyed row without its key, a delete would name no record (and
  // "{rotina}/" could name them all).
  if (IsEmpty() || (ChavePrimaria != nullptr && ChaveVazia())) {
    return false;
  }
  bool resultado = false;
  if (ChavePrimaria != nullptr) {
    TRESTRequest request;
    request.Method = TRESTRequestMethod::rmDELETE;
    request.Resource = "{rotina}/{id}";
    request.Accept = kTipoJson;
    request.AddUrlSegment("rotina", Rotina);
    request.AddUrlSegment("id", ChavePrimaria->AsString());
    resultado = JsonConnection->Requisitar(request);
    Retorno = request.Response ? request.Response->Content : std::string();
  } else {
    // Without a key column, the whole row, with upper-case names, is sent to the routine under the
    // function "EXCLUIR".
    resultado = JsonConnection->Requisitar(getDataJSON(false), Rotina, "EXCLUIR", Retorno);
  }
  if (resultado && Refresh) {
    // The reload happens only after a successful delete.
    Open(false);
  }
  return resultado;
}

void TJsonClientDataSet::Edit(const std::string& JSON) {
  // Names are matched with LocalizarCampo (exact, then the snake form) and converted by
  // AtribuirValorCampo, unlike the keyed overload below. Any failure cancels the whole edit.
  const TJson objeto = UtilsJson::newJsonObject(JSON);
  Edit();
  try {
    for (const auto& [nome, valor] : objeto.items()) {
      if (TField* campo = LocalizarCampo(nome)) {
        AtribuirValorCampo(*campo, valor);
      }
    }
  } catch (...) {
    Cancel();
    throw;
  }
  Post();
}

void TJsonClientDataSet::Edit(const std::string& Chave, const std::string& ChaveValor,
                              const TJson* JSONObject) {
  if (IsEmpty()) {
    return;
  }
  if (Chave.empty()) {
    throw GeneralError("A Chave de pesquisa não foi informada.");
  }
  if (ChaveValor.empty()) {
    throw GeneralError("O valor da chave de pesquisa não foi informaodo.");
  }
  if (JSONObject == nullptr || !JSONObject->is_object() || JSONObject->empty()) {
    throw GeneralError(
        "JSONObject com os campos e informações a serem editadas não foi informado.");
  }
  // The row is found by Locate with loPartialKey. When none matches, nothing is edited and no
  // error is raised.
  if (!Locate(Chave, {TValor(ChaveValor)}, {TLocateOption::loPartialKey})) {
    return;
  }
  Edit();
  try {
    for (const auto& [nome, valor] : JSONObject->items()) {
      if (TField* campo = FindField(nome)) {
        // Unlike Edit(JSON), only exact column names match here, and every value goes in as text.
        campo->SetAsString(TextoJson(valor));
      }
    }
  } catch (...) {
    Cancel();
    throw;
  }
  Post();
}

void TJsonClientDataSet::Append(const std::string& JSON) {
  const TJson linhas = UtilsJson::newJsonArray(JSON);
  for (const auto& linha : linhas) {
    // Elements that are not objects add no row.
    if (!linha.is_object()) {
      continue;
    }
    Append();
    for (const auto& [nome, valor] : linha.items()) {
      TField* campo = FindField(nome);
      if (campo == nullptr) {
        continue;
      }
      const std::string texto = TextoJson(valor);
      const bool ehTexto =
          campo->DataType() == TFieldType::ftString || campo->DataType() == TFieldType::ftMemo;
      // An empty text value leaves string and memo columns null instead of empty.
      if (ehTexto && texto.empty()) {
        campo->Clear();
      } else {
        campo->SetAsString(texto);
      }
    }
  }
}

void TJsonClientDataSet::LoadFromJson(const std::string& JSON, bool LimparJCDS) {
  if (JSON.empty()) {
    throw GeneralError("Pacote JSON vazio");
  }
  if (LimparJCDS) {
    EmptyDataSet();
  }
  CarregarRetorno(JSON, false);
}

void TJsonClientDataSet::LoadFromDataJson(const std::string& JSON, bool LimparJCDS) {
  if (JSON.empty()) {
    throw GeneralError("Pacote JSON vazio.");
  }
  // Wraps the text as the "OBJ" member, so one object or an array of objects loads as rows. For
  // example, "[{...}]" becomes {"RET":"0","OBJ":[{...}]}.
  LoadFromJson(R"({"RET":"0","OBJ":)" + JSON + "}", LimparJCDS);
}

void TJsonClientDataSet::LoadFromJSONByTag(const std::string& JSONPacote, const std::string& Tag,
                                           bool LimparJCDS) {
  if (JSONPacote.empty()) {
    throw GeneralError("O pacote JSON vazio.");
  }
  if (Tag.empty()) {
    throw GeneralError("Tag a ser lida no pacote JSON não foi informada.");
  }
  PLoadFromJSONByTag(UtilsJson::newJsonObject(JSONPacote), Tag, LimparJCDS);
}

void TJsonClientDataSet::PLoadFromJSONByTag(const TJson& JSONPacote, const std::string& Tag,
                                            bool LimparJCDS) {
  if (JSONPacote.is_null()) {
    throw GeneralError("O pacote JSON vazio.");
  }
  if (Tag.empty()) {
    throw GeneralError("Tag a ser lida no pacote JSON não foi informada.");
  }
  if (!JSONPacote.is_object()) {
    throw EInvalidCast("Invalid class typecast");
  }
  const auto membro = JSONPacote.find(Tag);
  // A missing or null member loads nothing and leaves the dataset unemptied, even with LimparJCDS.
  if (membro == JSONPacote.end() || membro->is_null()) {
    return;
  }
  if (!membro->is_object()) {
    throw EInvalidCast("Invalid class typecast");
  }
  if (LimparJCDS) {
    EmptyDataSet();
  }
  CarregarPacote(&*membro, false);
}

std::optional<TJson> TJsonClientDataSet::GetJsonValue(const std::string& Key,
                                                      const std::string& Retorno) {
  // Returns nullopt for unparsable text, a non-object, or an absent key. A member whose value is
  // null comes back as a JSON null, not as nullopt.
  const auto json = ParseJson(Retorno);
  if (!json || !json->is_object()) {
    return std::nullopt;
  }
  const auto membro = json->find(Key);
  if (membro == json->end()) {
    return std::nullopt;
  }
  return *membro;
}

double TJsonClientDataSet::ConverteStrToNumero(const std::string& Valor) {
  std::string texto = Valor;
  // Every '.' is removed before conversion, so "1.234" becomes 1234. Text that does not convert
  // gives 0.
  std::erase(texto, '.');
  double numero = 0;
  return TryStrToFloat(texto, numero) ? numero : 0.0;
}

// Must be paired with Loop(marca), which re-enables the controls this disables.
TBookmark TJsonClientDataSet::Loop() {
  DisableControls();
  const TBookmark marca = GetBookmark();
  First();
  return marca;
}

void TJsonClientDataSet::Loop(const TBookmark& marca) {
  // If the bookmark is no longer valid, the cursor stays where it is, but the controls are still
  // re-enabled.
  if (marca && BookmarkValid(marca)) {
    GotoBookmark(marca);
  }
  EnableControls();
}

} // namespace sondex
