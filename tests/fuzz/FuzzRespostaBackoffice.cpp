// Fuzz target: a back-office reply as the connection takes it: the body made UTF-8, the judging
// and error analysis, the package cleaning and the package readers of UtilsJson.
#include "Fuzz.h"
#include "backoffice/JsonConnection.h"
#include "backoffice/TextoResposta.h"
#include "backoffice/UtilsJson.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace sondex;

// The parameter line: "status;Content-Type;X-Travia-Input-Type;X-Travia-Pergunta-Tag".
struct TCabecalhos {
  int status = 200;
  std::string_view contentType;
  std::string_view inputType;
  std::string_view perguntaTag;
};

TCabecalhos LerCabecalhos(std::string_view linha) {
  std::string_view partes[4];
  for (auto& parte : partes) {
    const std::size_t fim = linha.find(';');
    parte = linha.substr(0, fim);
    linha = fim == std::string_view::npos ? std::string_view() : linha.substr(fim + 1);
  }
  return {StrToIntDef(partes[0], 200), partes[1], partes[2], partes[3]};
}

void Julgar(const fuzz::TEntradaFuzz& e) {
  const TCabecalhos c = LerCabecalhos(e.parametro);
  // The body is made UTF-8 before anything reads it, and whatever came must come out as UTF-8.
  const std::string corpo = CorpoEmUtf8(std::string(e.dados), c.contentType);
  if (!Utf8Valido(corpo)) {
    std::fprintf(stderr, "CorpoEmUtf8 gave text that is not UTF-8\n");
    std::abort();
  }
  (void)ClassificarResposta(true, c.status, c.inputType, c.perguntaTag, corpo);
  try {
    (void)AnalisarErro(corpo, c.status);
  } catch (const EConvertError&) {
  }
}

void Texto(const fuzz::TEntradaFuzz& e) {
  (void)CharsetDeclarado(e.parametro);
  if (!Utf8Valido(Windows1252ParaUtf8(e.dados))) {
    std::fprintf(stderr, "Windows1252ParaUtf8 gave text that is not UTF-8\n");
    std::abort();
  }
}

void Limpar(const fuzz::TEntradaFuzz& e) {
  (void)TJsonConnection::TratarPacote(std::string(e.resto));
}

void Ler(const fuzz::TEntradaFuzz& e) {
  const std::string_view pacote = e.dados;
  (void)ParseJson(pacote);
  (void)UtilsJson::isRetObjOK(pacote);
  (void)UtilsJson::getMen(pacote);
  (void)UtilsJson::getValueTag(pacote, e.parametro);
  (void)UtilsJson::retObj(pacote);
  try {
    (void)UtilsJson::getJsonObjetctByTag(pacote, e.parametro);
  } catch (const Exception&) {
  }
  try {
    (void)UtilsJson::montaOBJ(pacote);
  } catch (const EJSONException&) {
  } catch (const EInvalidCast&) {
  }
  try {
    (void)UtilsJson::newJsonObject(pacote);
  } catch (const Exception&) {
  }
  try {
    (void)UtilsJson::newJsonArray(pacote);
  } catch (const Exception&) {
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  sondex::fuzz::Decodificar(dados, tamanho, {Julgar, Texto, Limpar, Ler});
  return 0;
}
