// TJsonClientDataSet: an in-memory table bound to one back-office routine (open from a reply,
// send all rows), with its parameters and the detail link.
#pragma once

#include "backoffice/ClientDataSet.h"
#include "backoffice/JsonDataSource.h"
#include "backoffice/UtilsJson.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace sondex {

class TJsonConnection;
class TRESTRequest;
class TTela;

struct TParam {
  std::string Name;
  TFieldType DataType = TFieldType::ftUnknown;
  TValor Value; // monostate: no value assigned
  bool IsNull() const { return std::holds_alternative<std::monostate>(Value); }
};

class TParams {
public:
  TParam& CreateParam(TFieldType tipo, const std::string& nome);
  TParam* FindParam(std::string_view nome);
  // Throws GeneralError "Parameter '<nome>' not found".
  TParam& ParamByName(std::string_view nome);
  std::size_t Count() const { return itens_.size(); }
  void Clear() { itens_.clear(); }
  std::vector<TParam>::iterator begin() { return itens_.begin(); }
  std::vector<TParam>::iterator end() { return itens_.end(); }
  std::vector<TParam>::const_iterator begin() const { return itens_.begin(); }
  std::vector<TParam>::const_iterator end() const { return itens_.end(); }

private:
  std::vector<TParam> itens_;
};

using TOnDadosCarregados = std::function<void(bool& First)>;
using TOnAntesCarregarDados = std::function<void()>;

class TJsonClientDataSet : public TClientDataSet {
public:
  explicit TJsonClientDataSet(std::string nome);

  // Properties (the setters store the value only).
  TParams& Params() { return Fparams; }
  std::string Rotina;
  std::string Funcao;
  TJsonConnection* JsonConnection = nullptr;
  std::string Pacote;
  bool EnviarArray = false;
  TJsonDataSource* DetailSource = nullptr;
  bool RESTful = false;
  TField* ChavePrimaria = nullptr;
  bool EnviarNull = false;
  bool InicializarCampos = true;
  TOnDadosCarregados OnDadosCarregados;
  TOnAntesCarregarDados OnAntesCarregarDados;
  std::string Retorno;
  std::atomic<int> RequisicoesEmAndamento{0};
  // Consecutive GetEof calls that found the end still ahead (the loop guard).
  std::int64_t QtdInteracaoEof = 0;

  // Queries the routine and loads the reply (package mode: POST "{rotina}/{funcao}"; RESTful or
  // keyed: GET). Throws the configuration messages and transport errors; a rejected request
  // leaves the dataset empty.
  void Open(bool UsaPacote);
  // Sends every row to "{rotina}/<pFuncao>"; a reply with rows is appended. Answers the result.
  bool ApplyUpdatesAll(const std::string& pFuncao);

  void CreateDataSet();
  void Append();
  void Insert();
  void EmptyDataSet();
  void First();
  void Delete();
  bool Locate(const std::string& KeyFields, const std::vector<TValor>& KeyValues,
              const std::vector<TLocateOption>& Options = {});
  // End-of-data test; raises "Loop infinito detectado em <name>. Entre em contato com o
  // suporte." once it has answered "not yet" more than 2147483647 times in a row.
  bool GetEof();

  // Rows to JSON (Converter: camel names and fixed date formats; else upper-case names and
  // regional texts). A null argument builds a new value.
  TJson getJSON(TJson* JSONArray, bool Converter);
  std::string getJSON(bool Converter);
  TJson getDataJSON(TJson* JSONObject, bool Converter);
  std::string getDataJSON(bool Converter);

  // Loads a reply package ("OBJ", "CAM"/"DAD", "MES"/"DET"); throws "O pacote JSON é inválido."
  // when the text is not a JSON object.
  void CarregarRetorno(const std::string& texto, bool First);
  void CarregarPacote(const TJson* pacote, bool First);

  // The column for a member name: exact (case-insensitive), then from camel form.
  TField* LocalizarCampo(std::string_view nome);
  // Stores a JSON value into a column by the reading rules of packages.
  static void AtribuirValorCampo(TField& campo, const TJson& valor);

  // --- Secondary operations, mostly for screens ---
  using TClientDataSet::Edit;

  // Sends the current row: keyed, PUT "{rotina}/<key>" (POST "{rotina}" while the key is 0 or
  // empty) in camel form; else POST "{rotina}/<pFuncao>" in upper-case form. A reply with rows is
  // appended. Throws "Não há rotina configurada" and "Não há JSONConnection configurado".
  bool ApplyUpdates(const std::string& pFuncao);
  // Deletes the current row at the back office (keyed: DELETE "{rotina}/<key>"; else the row to
  // "{rotina}/EXCLUIR"), then Open(false) when Refresh and it succeeded. An empty dataset, or a
  // keyed row without a key value, sends nothing and answers false. Same checks as ApplyUpdates.
  bool Remove(bool Refresh);
  // Open's checks, then "Apenas RESTful suportado." unless RESTful or keyed; disables the window's
  // controls and sends the GET of Open(false) on the connection's thread. On the main thread the
  // completion re-enables them, loads a non-empty reply and calls AoCompletar. A request that
  // fails in transport still re-enables the controls and lowers RequisicoesEmAndamento.
  void OpenAsync(std::function<void()> AoCompletar, TTela* Componente);
  // DELETE "{rotina}/<key>" on the connection's thread with the window's controls disabled; on the
  // main thread AposExcluir, then OpenAsync(AposConsultar) when Refresh and the status was 2xx.
  void RemoveAsync(bool Refresh, std::function<void()> AposExcluir, TTela* Componente,
                   std::function<void()> AposConsultar);

  // Edits the current row from a JSON object (members matched as a reply's are).
  void Edit(const std::string& JSON);
  // Edits the row whose column Chave starts with ChaveValor: each member naming a column gets its
  // text. Throws "A Chave de pesquisa não foi informada.", "O valor da chave de pesquisa não foi
  // informaodo." and "JSONObject com os campos e informações a serem editadas não foi
  // informado.". Does nothing on an empty dataset.
  void Edit(const std::string& Chave, const std::string& ChaveValor, const TJson* JSONObject);
  // Appends one row per object of a JSON array; the last one is left unposted.
  void Append(const std::string& JSON);
  // Throws "Pacote JSON vazio" on an empty text.
  void LoadFromJson(const std::string& JSON, bool LimparJCDS);
  // A bare row set; throws "Pacote JSON vazio." on an empty text.
  void LoadFromDataJson(const std::string& JSON, bool LimparJCDS);
  // Loads the package held under member Tag. Throws "O pacote JSON vazio." and
  // "Tag a ser lida no pacote JSON não foi informada.".
  void LoadFromJSONByTag(const std::string& JSONPacote, const std::string& Tag, bool LimparJCDS);
  void PLoadFromJSONByTag(const TJson& JSONPacote, const std::string& Tag, bool LimparJCDS);

  // Every row as {"RET":0,"CAM":[...],"DAD":[[...],...]}, upper-case column names.
  TJson GetRetorno();
  // The rows of a copy, filtered by Filtro, as "CAM"/"DAD" (getData: the current row only).
  TJson getCAMDAD(TJson* JSONObject, const std::vector<std::string>& Campos, bool getData,
                  const std::string& Filtro);
  std::string getCAMDAD(const std::vector<std::string>& Campos, bool getData,
                        const std::string& Filtro);
  // Member Key of the object in Retorno; nothing when absent or not an object.
  static std::optional<TJson> GetJsonValue(const std::string& Key, const std::string& Retorno);

  // A dataset with the same columns and settings; with Dados, the same rows.
  std::unique_ptr<TJsonClientDataSet> Clone(bool Dados);
  void CopyRow(TJsonClientDataSet& Destino, bool Verificar = true);
  void CopyRows(TJsonClientDataSet& Destino, bool Verificar = true, bool Limpar = true);
  void TransferRow(TJsonClientDataSet& Destino);
  void TransferRows(TJsonClientDataSet& Destino);

  // The floating-point reading of packages: "." removed, regional decimal separator, 0 when the
  // text is not a number.
  static double ConverteStrToNumero(const std::string& Valor);
  // A whole file as Base64 text (standard alphabet, no line breaks); throws EInOutError.
  static std::string EncodeStreamToBase64(const std::filesystem::path& Filename);
  // Base64 text (line breaks allowed) into a file, created or replaced. Throws EConvertError on
  // text that is not Base64, EInOutError when the file cannot be written.
  static void Decode64StringToStream(const std::string& Input,
                                     const std::filesystem::path& Caminho);

  // Reading disables the controls, answers the current row's bookmark and goes to the first row;
  // writing goes back to a valid bookmark and always enables the controls.
  TBookmark Loop();
  void Loop(const TBookmark& marca);
  // Controls bound to the dataset (grids) do not follow it while disabled; calls nest.
  void DisableControls() { ++FControlesDesabilitados; }
  void EnableControls() {
    if (FControlesDesabilitados > 0) {
      --FControlesDesabilitados;
    }
  }
  bool ControlsDisabled() const { return FControlesDesabilitados > 0; }

private:
  void PrepararAbertura();
  void MontarRequisicaoRestful(TRESTRequest& request, bool UsaPacote);
  void VerificarEnvio() const;
  bool ChaveVazia() const;
  void VerificarConfiguracao() const;
  void AbrirRestful(bool UsaPacote);
  void AbrirPacote(bool UsaPacote);
  // Column of each member name met during one load (nullptr: no such column).
  using TCacheCampos = std::unordered_map<std::string, TField*>;
  void CarregarObjeto(const TJson& objeto, TCacheCampos& cache);
  void EscreverLinha(TJson& objeto, const std::vector<std::string>& nomes, bool Converter);
  void EscreverTextoLinha(std::string& saida, const std::vector<std::string>& prefixos,
                          bool Converter);
  std::vector<std::string> NomesParaEnvio(bool Converter) const;

  TParams Fparams;
  bool FIsCreated = false;
  int FControlesDesabilitados = 0;
  // Completions of asynchronous requests hold a weak reference: they do nothing once the
  // dataset is gone.
  std::shared_ptr<char> FVivo = std::make_shared<char>();
};

// Date-time of a package in converted form: ISO 8601 with milliseconds and the local offset,
// "Z" when the offset is zero.
std::string DataHoraIsoPacote(TDateTime local);

} // namespace sondex
