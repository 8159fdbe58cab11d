// Packages of the back office: builders and readers, reply judging, error analysis and name forms.
#include "backoffice/UtilsJson.h"

#include "platform/IniFile.h"

#include <cctype>

namespace sondex {

// Compact output with no indentation; invalid UTF-8 inside strings is replaced with U+FFFD instead
// of throwing.
std::string DumpJson(const TJson& valor) {
  return valor.dump(-1, ' ', false, TJson::error_handler_t::replace);
}

namespace {

// One pass over the text, strings skipped, counting open arrays and objects.
bool AninhamentoExcede(std::string_view texto, int limite) {
  // Depth is counted before parsing, so deeply nested text is refused before the parser recurses
  // into it; surplus closers only lower the count, and the parse then rejects them.
  int profundidade = 0;
  bool emTexto = false;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (emTexto) {
      // A backslash skips the escaped character, so \" does not end the string.
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        emTexto = false;
      }
    } else if (c == '"') {
      emTexto = true;
    } else if (c == '[' || c == '{') {
      if (++profundidade > limite) {
        return true;
      }
    } else if (c == ']' || c == '}') {
      --profundidade;
    }
  }
  return false;
}

} // namespace

std::optional<TJson> ParseJson(std::string_view texto) {
  if (AninhamentoExcede(texto, kProfundidadeMaximaJson)) {
    return std::nullopt;
  }
  // Parsing with exceptions off gives a discarded value for malformed text, returned as nullopt
  // just like too-deep nesting.
  TJson valor = TJson::parse(texto.begin(), texto.end(), nullptr, false);
  if (valor.is_discarded()) {
    return std::nullopt;
  }
  return valor;
}

// Strings come out without quotes, null as an empty text, anything else as compact JSON: 0 gives
// "0", true gives "true".
std::string TextoJson(const TJson& valor) {
  if (valor.is_string()) {
    return valor.get<std::string>();
  }
  if (valor.is_null()) {
    return {};
  }
  return DumpJson(valor);
}

bool TemMembro(const TJson& objeto, const char* nome) {
  if (!objeto.is_object()) {
    return false;
  }
  const auto it = objeto.find(nome);
  // A member holding null counts as absent.
  return it != objeto.end() && !it->is_null();
}

std::string UtilsJson::retOk() {
  return DumpJson(TJson{{"RET", 0}});
}

std::string UtilsJson::retMen(const std::string& pMenssagem) {
  return DumpJson(TJson{{"RET", 1}, {"MEN", pMenssagem}});
}

std::string UtilsJson::retObj(const TJson& pPacote) {
  TJson r = TJson::object();
  r["RET"] = 0;
  r["OBJ"] = pPacote;
  return DumpJson(r);
}

// The package is inserted as raw text without parsing, so the result is valid JSON only if pPacote
// is.
std::string UtilsJson::retObj(std::string_view pPacote) {
  std::string r = "{\"RET\": 0, \"OBJ\": ";
  r += pPacote;
  r += "}";
  return r;
}

TJson UtilsJson::montaOBJ(std::string_view pPacote) {
  TJson r = TJson::object();
  // Invalid text throws EJSONException, and a root that is not an object throws EInvalidCast.
  r["OBJ"] = newJsonObject(pPacote);
  return r;
}

bool UtilsJson::isRetObjOK(std::string_view pPacote) {
  // RET is compared as text, so the number 0 and the string "0" both pass; a missing RET or an
  // unparsable package fails.
  return getValueTag(pPacote, "RET") == "0";
}

std::string UtilsJson::getMen(std::string_view pPacote) {
  return getValueTag(pPacote, "MEN");
}

std::string UtilsJson::getValueTag(std::string_view pJson, std::string_view pTag) {
  // The substring test skips parsing when the tag appears nowhere; text that only contains it
  // elsewhere still goes through the full parse.
  if (pJson.find(pTag) == std::string_view::npos) {
    return {};
  }
  const auto valor = ParseJson(pJson);
  if (!valor || !valor->is_object()) {
    return {};
  }
  return getValueTag(*valor, pTag);
}

std::string UtilsJson::getValueTag(const TJson& pJson, std::string_view pTag) {
  // A root that is not an object and a missing tag give an empty text, like a null member.
  if (!pJson.is_object()) {
    return {};
  }
  const auto it = pJson.find(std::string(pTag));
  return it == pJson.end() ? std::string() : TextoJson(*it);
}

// Throws on an empty package or tag, on invalid JSON, and on a root or member that is not an
// object; nullopt only when the tag is absent.
std::optional<TJson> UtilsJson::getJsonObjetctByTag(std::string_view Pacote, std::string_view Tag) {
  if (Pacote.empty()) {
    throw GeneralError("O pacote JSON vazio.");
  }
  if (Tag.empty()) {
    throw GeneralError("Tag a ser lida no pacote JSON não foi informada.");
  }
  const TJson objeto = newJsonObject(Pacote);
  const auto it = objeto.find(std::string(Tag));
  if (it == objeto.end()) {
    return std::nullopt;
  }
  if (!it->is_object()) {
    throw EInvalidCast("Invalid class typecast");
  }
  return *it;
}

namespace {

TJson ParseOuLanca(std::string_view json) {
  auto valor = ParseJson(json);
  if (!valor) {
    throw EJSONException("O pacote JSON é inválido.");
  }
  return std::move(*valor);
}

} // namespace

TJson UtilsJson::newJsonObject(std::string_view json) {
  TJson valor = ParseOuLanca(json);
  if (!valor.is_object()) {
    throw EInvalidCast("Invalid class typecast");
  }
  return valor;
}

TJson UtilsJson::newJsonArray(std::string_view json) {
  TJson valor = ParseOuLanca(json);
  if (!valor.is_array()) {
    throw EInvalidCast("Invalid class typecast");
  }
  return valor;
}

// Without '_' the name is only lower-cased ("NOME" gives "nome"); with one, each '_' is dropped
// and the next letter upper-cased: "CD_USUARIO" gives "cdUsuario".
std::string NomeCamel(std::string_view nome) {
  std::string r;
  r.reserve(nome.size());
  if (nome.find('_') == std::string_view::npos) {
    for (const char c : nome) {
      r += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return r;
  }
  bool proximaMaiuscula = false;
  for (const char c : nome) {
    if (c == '_') {
      proximaMaiuscula = true;
      continue;
    }
    const auto u = static_cast<unsigned char>(c);
    r += static_cast<char>(proximaMaiuscula ? std::toupper(u) : std::tolower(u));
    proximaMaiuscula = false;
  }
  return r;
}

// Every capital gains a '_' before it, the first letter included: "cdUsuario" gives "cd_usuario"
// and "Nome" gives "_nome".
std::string NomeSnake(std::string_view nome) {
  std::string r;
  r.reserve(nome.size() + 4);
  for (const char c : nome) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isupper(u)) {
      r += '_';
    }
    r += static_cast<char>(std::tolower(u));
  }
  return r;
}

std::string NomeMaiusculo(std::string_view nome) {
  std::string r(nome);
  for (char& c : r) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return r;
}

// The first matching case wins, so a 500 reply is ErroHttp even with a JSON body, and a body with
// both LIS and MEN is Opcao.
TJulgamento ClassificarResposta(bool temResposta, int status, std::string_view inputType,
                                std::string_view perguntaTag, std::string_view corpo) {
  if (!temResposta) {
    return TJulgamento::SemResposta;
  }
  if (status < 200 || status > 299) {
    return TJulgamento::ErroHttp;
  }
  if (!inputType.empty()) {
    return TJulgamento::Input;
  }
  if (!perguntaTag.empty()) {
    return TJulgamento::Pergunta;
  }
  const auto json = ParseJson(corpo);
  // A 2xx body that does not parse is SemJson, kept apart from an error analysis.
  if (!json) {
    return TJulgamento::SemJson;
  }
  if (TemMembro(*json, "LIS")) {
    return TJulgamento::Opcao;
  }
  if (TemMembro(*json, "TAG")) {
    return TJulgamento::Tag;
  }
  if (TemMembro(*json, "DET") || TemMembro(*json, "MEN")) {
    return TJulgamento::AnaliseErro;
  }
  // A return code other than 0 fails even with nothing to report: {"RET":7} or {"RET":2,"OBJ":...}
  // must not load rows or count as accepted.
  if (TemMembro(*json, "RET") && TextoJson((*json)["RET"]) != "0") {
    return TJulgamento::AnaliseErro;
  }
  return TJulgamento::Sucesso;
}

TAnaliseErro AnalisarErro(std::string_view corpo, int status) {
  TAnaliseErro r;
  const auto json = ParseJson(corpo);
  // With a RET member, its text must be an integer or EConvertError is thrown; RET 1 reports DET,
  // RET 0 and 3 report MEN, and other codes report nothing.
  if (json && json->is_object() && json->contains("RET")) {
    const std::string textoRet = TextoJson((*json)["RET"]);
    if (!TryStrToInt(textoRet, r.Codigo)) {
      throw EConvertError("'" + textoRet + "' is not a valid integer value");
    }
    const char* membro = r.Codigo == 1 ? "DET" : (r.Codigo == 0 || r.Codigo == 3) ? "MEN" : nullptr;
    if (membro != nullptr && TemMembro(*json, membro)) {
      r.Reportar = true;
      r.Mensagem = TextoJson((*json)[membro]);
    }
    r.Sucesso = r.Codigo == 0;
    return r;
  }
  // Without RET (not JSON, not an object, or no such member) the whole body is the message and the
  // HTTP status is the code: a 404 gives code 404 and Sucesso false, and any status below 400
  // counts as success.
  r.Reportar = true;
  r.Mensagem = std::string(corpo);
  r.Codigo = status;
  r.Sucesso = status < 400;
  return r;
}

} // namespace sondex
