// Fuzz target: the regional date, time and number parsers, ISO 8601, the integer texts, the
// date-time format patterns and the delimited-text split.
#include "Fuzz.h"
#include "backoffice/Field.h"
#include "backoffice/JsonClientDataSet.h"
#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

#include <string>

namespace {

using namespace sondex;

void Datas(std::string_view texto) {
  TDateTime valor;
  (void)TryStrToDate(texto, valor);
  (void)TryStrToTime(texto, valor);
  (void)TryStrToDateTime(texto, valor);
  try {
    (void)StrToDateTime(texto);
  } catch (const EConvertError&) {
  }
  try {
    (void)ISO8601ToDate(texto);
  } catch (const EConvertError&) {
  }
}

void Numeros(std::string_view texto) {
  int inteiro = 0;
  (void)TryStrToInt(texto, inteiro);
  double real = 0;
  (void)TryStrToFloat(texto, real);
  (void)TJsonClientDataSet::ConverteStrToNumero(std::string(texto));
}

// The data are the pattern; the instant comes from the parameter line when it is a date and time.
void Formatar(const fuzz::TEntradaFuzz& e) {
  TDateTime quando = TDateTime::EncodeDate(2025, 3, 7).IncMilliSecond(32'703'042);
  (void)TryStrToDateTime(e.parametro, quando);
  (void)FormatDateTime(e.dados, quando);
  (void)DateTimeToStr(quando);
  (void)DateToISO8601(quando);
}

void Separar(const fuzz::TEntradaFuzz& e) {
  const char separador = e.parametro.empty() ? ';' : e.parametro.front();
  (void)SepararTexto(separador, e.dados);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  sondex::fuzz::Decodificar(dados, tamanho,
                            {[](const sondex::fuzz::TEntradaFuzz& e) { Datas(e.resto); },
                             [](const sondex::fuzz::TEntradaFuzz& e) { Numeros(e.resto); },
                             Formatar, Separar});
  return 0;
}
