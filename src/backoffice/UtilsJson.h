// Packages of the back office: builders and readers, reply judging, error analysis and name forms.
#pragma once

#include "platform/Exception.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace sondex {

// Member order matters on the wire, so every package keeps insertion order.
using TJson = nlohmann::ordered_json;

SONDEX_EXCEPTION(EInvalidCast, Exception);

// Compact JSON text; invalid UTF-8 in strings is replaced rather than thrown on.
std::string DumpJson(const TJson& valor);
// Deepest nesting of arrays and objects a text may have; deeper texts are not taken as JSON, so
// nothing built from outside input is ever walked deeper than this.
inline constexpr int kProfundidadeMaximaJson = 256;
// The parsed value, or nothing when the text is not JSON or nests deeper than the limit.
std::optional<TJson> ParseJson(std::string_view texto);
// The text of a value: a string's content, anything else as its JSON text ("" for null).
std::string TextoJson(const TJson& valor);
// True when the object has the member and it is not null.
bool TemMembro(const TJson& objeto, const char* nome);

class UtilsJson {
public:
  static std::string retOk();
  static std::string retMen(const std::string& pMenssagem);
  static std::string retObj(const TJson& pPacote);
  static std::string retObj(std::string_view pPacote);
  // {"OBJ":<the object>}. Throws EJSONException on text that is not JSON and EInvalidCast on JSON
  // that is not an object.
  static TJson montaOBJ(std::string_view pPacote);
  static bool isRetObjOK(std::string_view pPacote);
  static std::string getMen(std::string_view pPacote);
  static std::string getValueTag(std::string_view pJson, std::string_view pTag);
  static std::string getValueTag(const TJson& pJson, std::string_view pTag);
  // Text arguments are package texts, never JSON values.
  static std::string getValueTag(const char* pJson, std::string_view pTag) {
    return getValueTag(std::string_view(pJson), pTag);
  }
  static std::string getValueTag(const std::string& pJson, std::string_view pTag) {
    return getValueTag(std::string_view(pJson), pTag);
  }
  // The member as an object, or nothing when absent; a member of another kind throws
  // EInvalidCast. Throws "O pacote JSON vazio." and
  // "Tag a ser lida no pacote JSON não foi informada.".
  static std::optional<TJson> getJsonObjetctByTag(std::string_view Pacote, std::string_view Tag);
  // Throw EJSONException on text that is not JSON and EInvalidCast on a value of the other kind.
  static TJson newJsonObject(std::string_view json);
  static TJson newJsonArray(std::string_view json);
  static TJson jsonBoolean(bool pBoolean) { return TJson(pBoolean); }
};

// Member names: tan_cd_tanque <-> tanCdTanque, and the upper-case wire form.
std::string NomeCamel(std::string_view nome);
std::string NomeSnake(std::string_view nome);
std::string NomeMaiusculo(std::string_view nome);

// What a reply asks for, in the order replies are judged.
enum class TJulgamento {
  SemResposta, // nothing came back: failure
  ErroHttp,    // status outside 2xx: error analysis for its report, then failure
  Input,       // "X-Travia-Input-Type"
  Pergunta,    // "X-Travia-Pergunta-Tag"
  SemJson,     // body is not JSON: success
  Opcao,       // "LIS"
  Tag,         // "TAG"
  AnaliseErro, // "DET" or "MEN", or "RET" other than 0: error analysis decides
  Sucesso
};
TJulgamento ClassificarResposta(bool temResposta, int status, std::string_view inputType,
                                std::string_view perguntaTag, std::string_view corpo);

// Outcome of the error analysis of a reply.
struct TAnaliseErro {
  bool Reportar = false; // a report goes to the error event
  std::string Mensagem;
  int Codigo = 0;
  bool Sucesso = false;
};
// Throws EConvertError when "RET" is not an integer.
TAnaliseErro AnalisarErro(std::string_view corpo, int status);

} // namespace sondex
