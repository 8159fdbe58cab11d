// TJsonClientDataSet: an in-memory table bound to one back-office routine (open from a reply,
// send all rows), with its parameters and the detail link.
#pragma once

#include "backoffice/ClientDataSet.h"
#include "backoffice/JsonDataSource.h"
#include "backoffice/UtilsJson.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace sondex {

class TJsonConnection;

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

private:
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
};

// Date-time of a package in converted form: ISO 8601 with milliseconds and the local offset,
// "Z" when the offset is zero.
std::string DataHoraIsoPacote(TDateTime local);

} // namespace sondex
