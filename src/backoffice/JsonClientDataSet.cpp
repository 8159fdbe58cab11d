// TJsonClientDataSet: opening from the back office, sending all rows, and the row operations
// with their initial values.
#include "backoffice/JsonClientDataSet.h"

#include "backoffice/JsonConnection.h"
#include "platform/Clock.h"
#include "platform/Text.h"

#include <fmt/format.h>

#include <cctype>

namespace sondex {
namespace {

// Accept header used by both the GET requests and the keyed POST.
constexpr const char* kTipoJson = "application/json";
// The largest 32-bit signed value. GetEof throws once its counter exceeds it.
constexpr std::int64_t kLimiteLoopEof = 2147483647;

// A number in the invariant format ("." decimal).
std::string NumeroInvariante(double v) {
  // Going through JSON keeps '.' as the decimal point whatever the regional settings, e.g. 2.5
  // gives "2.5".
  return DumpJson(TJson(v));
}

} // namespace

// Names are not checked, so duplicates can coexist. The returned reference points into a vector
// and is invalidated by a later CreateParam or Clear.
TParam& TParams::CreateParam(TFieldType tipo, const std::string& nome) {
  itens_.push_back(TParam{nome, tipo, {}});
  return itens_.back();
}

// Case-insensitive linear search; among duplicate names, the first created wins.
TParam* TParams::FindParam(std::string_view nome) {
  for (auto& p : itens_) {
    if (IguaisSemCaixa(p.Name, nome)) {
      return &p;
    }
  }
  return nullptr;
}

TParam& TParams::ParamByName(std::string_view nome) {
  if (TParam* p = FindParam(nome)) {
    return *p;
  }
  throw GeneralError("Parameter '" + std::string(nome) + "' not found");
}

TJsonClientDataSet::TJsonClientDataSet(std::string nome) : TClientDataSet(std::move(nome)) {}

// FIsCreated turns repeat calls into no-ops, which lets Append, Insert and PrepararAbertura call
// it every time.
void TJsonClientDataSet::CreateDataSet() {
  if (FIsCreated) {
    return;
  }
  CreateTable();
  FIsCreated = true;
}

void TJsonClientDataSet::Append() {
  CreateDataSet();
  AppendRow();
  if (!InicializarCampos) {
    return;
  }
  // Now() is read at most once, so every date and date-time column of the new row gets the same
  // instant. Time-only columns stay null.
  TDateTime agora;
  bool temAgora = false;
  for (std::size_t i = 0; i < FieldCount(); ++i) {
    switch (FieldDef(i).DataType) {
    case TFieldType::ftBoolean:
      GravarValorAtual(i, false);
      break;
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
      GravarValorAtual(i, 0.0);
      break;
    case TFieldType::ftDate:
    case TFieldType::ftDateTime:
      if (!temAgora) {
        agora = Now();
        temAgora = true;
      }
      Fields(i).SetAsDateTime(agora);
      break;
    default:
      break; // text and integers start null
    }
  }
}

// Unlike Append, float and currency columns are not zeroed, and each date column reads Now()
// separately. The detail dataset is emptied before the fields are initialized.
void TJsonClientDataSet::Insert() {
  CreateDataSet();
  InsertRow();
  if (DetailSource != nullptr && DetailSource->DataSet != nullptr) {
    DetailSource->DataSet->EmptyDataSet();
  }
  if (!InicializarCampos) {
    return;
  }
  for (std::size_t i = 0; i < FieldCount(); ++i) {
    const TFieldType tipo = FieldDef(i).DataType;
    if (tipo == TFieldType::ftDate || tipo == TFieldType::ftDateTime) {
      Fields(i).SetAsDateTime(Now());
    } else if (tipo == TFieldType::ftBoolean) {
      GravarValorAtual(i, false);
    }
  }
}

void TJsonClientDataSet::EmptyDataSet() {
  // These guards make EmptyDataSet, First and Delete do nothing on a dataset with no rows.
  if (!IsEmpty()) {
    EmptyTable();
  }
}

void TJsonClientDataSet::First() {
  if (!IsEmpty()) {
    FirstRow();
  }
}

void TJsonClientDataSet::Delete() {
  if (!IsEmpty()) {
    DeleteRow();
  }
}

bool TJsonClientDataSet::Locate(const std::string& KeyFields, const std::vector<TValor>& KeyValues,
                                const std::vector<TLocateOption>& Options) {
  // An empty dataset answers false without searching.
  if (IsEmpty()) {
    return false;
  }
  return LocateRow(KeyFields, KeyValues, Options);
}

// Counts consecutive "not yet" answers, and reaching the end resets the count. After 2147483648
// such answers in a row, the next call throws. The counter is zeroed before throwing, so a later
// loop starts fresh.
bool TJsonClientDataSet::GetEof() {
  if (QtdInteracaoEof > kLimiteLoopEof) {
    QtdInteracaoEof = 0;
    throw GeneralError(
        fmt::format("Loop infinito detectado em {}. Entre em contato com o suporte.", Name));
  }
  const bool fim = Eof();
  if (fim) {
    QtdInteracaoEof = 0;
  } else {
    ++QtdInteracaoEof;
  }
  return fim;
}

// Checks run in order and report only the first missing item: routine, function, columns, then
// connection. Funcao is required even for keyed opens, whose URL does not use it.
void TJsonClientDataSet::VerificarConfiguracao() const {
  if (Rotina.empty()) {
    throw GeneralError("Não existe rotina configurada para o componente " + Name);
  }
  if (Funcao.empty()) {
    throw GeneralError("Não existe função configurada para o componente " + Name);
  }
  if (FieldCount() == 0) {
    throw GeneralError("Não existem campos definidos para o componente " + Name);
  }
  if (JsonConnection == nullptr) {
    throw GeneralError("Não existe JsonConnection configurada para o componente " + Name);
  }
}

void TJsonClientDataSet::PrepararAbertura() {
  // Close comes before the checks, so an Open that fails them still leaves the dataset closed. The
  // detail is emptied so it does not keep rows of the previous master.
  Close();
  CreateDataSet();
  VerificarConfiguracao();
  OpenTable();
  EmptyDataSet();
  if (DetailSource != nullptr && DetailSource->DataSet != nullptr) {
    DetailSource->DataSet->EmptyDataSet();
  }
}

void TJsonClientDataSet::Open(bool UsaPacote) {
  PrepararAbertura();
  // A primary key column forces the REST GET path even when RESTful is false.
  if (RESTful || ChavePrimaria != nullptr) {
    AbrirRestful(UsaPacote);
  } else {
    AbrirPacote(UsaPacote);
  }
}

namespace {

// Anything other than a JSON object, such as an array, a number or unparsable text, raises
// GeneralError quoting the text.
TJson PacoteComoObjeto(const std::string& pacote, const std::string& nome) {
  auto json = ParseJson(pacote);
  if (!json || !json->is_object()) {
    throw GeneralError("O pacote do componente " + nome + " não é um objeto JSON: \"" + pacote +
                       "\"");
  }
  return std::move(*json);
}

// A null value gives empty text, which is still sent as a query parameter. The declared type picks
// a fixed format. A value whose alternative does not match its type falls through to the
// formatting of the alternative it holds.
std::string TextoParametroRest(const TParam& p) {
  const TValor& v = p.Value;
  if (std::holds_alternative<std::monostate>(v)) {
    return {};
  }
  switch (p.DataType) {
  case TFieldType::ftFloat:
  case TFieldType::ftCurrency:
    if (const auto* d = std::get_if<double>(&v)) {
      return NumeroInvariante(*d);
    }
    break;
  case TFieldType::ftDate:
    if (const auto* t = std::get_if<TDateTime>(&v)) {
      return FormatDateTime("yyyy-mm-dd", *t);
    }
    break;
  case TFieldType::ftTime:
    if (const auto* t = std::get_if<TDateTime>(&v)) {
      return FormatDateTime("hh:nn:ss", *t);
    }
    break;
  case TFieldType::ftDateTime:
    if (const auto* t = std::get_if<TDateTime>(&v)) {
      return DataHoraIsoPacote(*t);
    }
    break;
  default:
    break;
  }
  if (const auto* s = std::get_if<std::string>(&v)) {
    return *s;
  }
  if (const auto* i = std::get_if<std::int64_t>(&v)) {
    return std::to_string(*i);
  }
  if (const auto* d = std::get_if<double>(&v)) {
    return NumeroInvariante(*d);
  }
  if (const auto* b = std::get_if<bool>(&v)) {
    return *b ? "True" : "False";
  }
  // By this point every other alternative has returned, so only TDateTime can remain.
  return DataHoraTexto(std::get<TDateTime>(v));
}

// The text of a parameter's value as the regional conversions write it.
std::string TextoParametro(const TParam& p) {
  const TValor& v = p.Value;
  if (const auto* t = std::get_if<TDateTime>(&v)) {
    switch (p.DataType) {
    case TFieldType::ftDate:
      return DateToStr(*t);
    case TFieldType::ftTime:
      return TimeToStr(*t);
    default:
      return DataHoraTexto(*t);
    }
  }
  if (const auto* d = std::get_if<double>(&v)) {
    return FloatToStr(*d);
  }
  return TextoParametroRest(p);
}

} // namespace

void TJsonClientDataSet::AbrirRestful(bool UsaPacote) {
  TRESTRequest request;
  MontarRequisicaoRestful(request, UsaPacote);
  // A failed request or an empty reply leaves the dataset as PrepararAbertura left it, open and
  // empty. A missing Response counts as an empty reply.
  if (JsonConnection->Requisitar(request)) {
    Retorno = request.Response ? request.Response->Content : std::string();
    if (!Retorno.empty()) {
      CarregarRetorno(Retorno, true);
    }
  }
}

void TJsonClientDataSet::MontarRequisicaoRestful(TRESTRequest& request, bool UsaPacote) {
  request.Method = TRESTRequestMethod::rmGET;
  request.Accept = kTipoJson;
  // Keyed: the resource becomes "{rotina}/{id}" only when some 64-bit integer parameter has the
  // key column's name, compared without case. The first match wins, and that parameter is still
  // sent as a query parameter below.
  if (ChavePrimaria != nullptr) {
    request.AddUrlSegment("rotina", Rotina);
    request.Resource = "{rotina}";
    for (const auto& p : Fparams) {
      const auto* id = std::get_if<std::int64_t>(&p.Value);
      if (id != nullptr && IguaisSemCaixa(p.Name, ChavePrimaria->FieldName())) {
        request.Resource = "{rotina}/{id}";
        request.AddUrlSegment("id", std::to_string(*id));
        break;
      }
    }
  } else {
    request.Resource = "{rotina}/{funcao}";
    request.AddUrlSegment("rotina", Rotina);
    request.AddUrlSegment("funcao", Funcao);
  }
  if (UsaPacote) {
    // Package mode: each member of Pacote becomes a query parameter with its camel name and JSON
    // text, and Fparams is ignored.
    const TJson filtro = PacoteComoObjeto(Pacote, Name);
    for (const auto& [nome, valor] : filtro.items()) {
      request.AddParameter(NomeCamel(nome), TextoJson(valor), TRESTParameterKind::pkQUERY);
    }
  } else {
    for (const auto& p : Fparams) {
      request.AddParameter(NomeCamel(p.Name), TextoParametroRest(p), TRESTParameterKind::pkQUERY);
    }
  }
}

void TJsonClientDataSet::AbrirPacote(bool UsaPacote) {
  TJson corpo = TJson::object();
  if (UsaPacote) {
    // In package mode Pacote becomes the whole body, and Fparams is ignored.
    corpo = PacoteComoObjeto(Pacote, Name);
  } else {
    // Numbers and Booleans always go (an unassigned one as 0 or false); any other parameter
    // (currency included) goes as its text, and only when it holds a value.
    for (const auto& p : Fparams) {
      const TValor& v = p.Value;
      switch (p.DataType) {
      case TFieldType::ftInteger:
      case TFieldType::ftLargeint:
      case TFieldType::ftFloat:
        // Numeric parameters keep their JSON type: a 64-bit integer goes as an integer and a
        // double as a number. Only a held text or date goes as regional text.
        if (const auto* i = std::get_if<std::int64_t>(&v)) {
          corpo[p.Name] = *i;
        } else if (const auto* d = std::get_if<double>(&v)) {
          corpo[p.Name] = *d;
        } else if (std::holds_alternative<std::monostate>(v)) {
          corpo[p.Name] = 0;
        } else {
          corpo[p.Name] = TextoParametro(p);
        }
        break;
      case TFieldType::ftBoolean:
        // Any value that is not a bool, null included, goes as false.
        corpo[p.Name] = std::holds_alternative<bool>(v) && std::get<bool>(v);
        break;
      default:
        if (!std::holds_alternative<std::monostate>(v)) {
          corpo[p.Name] = TextoParametro(p);
        }
      }
    }
  }
  // The reply is loaded only when the request succeeds and the text is non-empty, with First true
  // as in Open.
  if (JsonConnection->Requisitar(DumpJson(corpo), Rotina, Funcao, Retorno) && !Retorno.empty()) {
    CarregarRetorno(Retorno, true);
  }
}

bool TJsonClientDataSet::ApplyUpdatesAll(const std::string& pFuncao) {
  // Only the connection is checked here, unlike Open. The keyed path POSTs every row to "{rotina}"
  // and ignores pFuncao.
  if (JsonConnection == nullptr) {
    throw GeneralError("Não existe JsonConnection configurada para o componente " + Name);
  }
  bool resultado = false;
  if (ChavePrimaria != nullptr) {
    TRESTRequest request;
    request.Method = TRESTRequestMethod::rmPOST;
    request.Resource = "{rotina}";
    request.AddUrlSegment("rotina", Rotina);
    request.Accept = kTipoJson;
    request.AddBody(getJSON(false), "");
    resultado = JsonConnection->Request(request);
    // Retorno is overwritten whether or not the request succeeded.
    Retorno = request.Response ? request.Response->Content : std::string();
  } else {
    resultado = JsonConnection->Requisitar(getJSON(false), Rotina, pFuncao, Retorno);
  }
  if (resultado && !Retorno.empty()) {
    // First is false here, where Open passes true.
    CarregarRetorno(Retorno, false);
  }
  return resultado;
}

} // namespace sondex
