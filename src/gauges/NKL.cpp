// The NKL family: tank levels fetched from NKL's cloud service, one plant list per tank.
#include "backoffice/UtilsJson.h"
#include "gauges/Familias.h"
#include "gauges/NKLProtocolo.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Log.h"

namespace sondex {
namespace {

const TJson& Membro(const TJson& objeto, const char* nome) {
  // A plant or indicator that is not a JSON object fails here instead of in the lookup.
  if (!objeto.is_object()) {
    throw EJSONException(std::string("Value '") + nome + "' not found: not an object");
  }
  const auto it = objeto.find(nome);
  // An explicit null counts as missing, so callers always get a present, non-null value.
  if (it == objeto.end() || it->is_null()) {
    throw EJSONException(std::string("Value '") + nome + "' not found");
  }
  return *it;
}

int NumeroDeSerie(const TJson& indicador) {
  const TJson& serial = Membro(indicador, "deviceSerialNumber");
  // Fractional numbers, booleans, arrays and objects are refused before conversion; text and
  // integers go through the same text-to-integer path.
  if (!serial.is_string() && !serial.is_number_integer()) {
    throw EConvertError("'" + TextoJson(serial) + "' is not a valid integer value");
  }
  return TextoParaInteiro(TextoJson(serial));
}

} // namespace

double ValorNKL(std::string_view corpo, int tanque) {
  const std::optional<TJson> plantas = ParseJson(corpo);
  // Unparsable text and any top-level value other than an array fail the same way.
  if (!plantas || !plantas->is_array()) {
    throw EJSONException("Retorno da NKL não é uma lista de plantas");
  }
  double valor = 0;
  // Every plant must carry an "indicators" array, even after a match has been found.
  for (const TJson& planta : *plantas) {
    const TJson& indicadores = Membro(planta, "indicators");
    if (!indicadores.is_array()) {
      throw EJSONException("Value 'indicators' is not an array");
    }
    for (const TJson& indicador : indicadores) {
      // The serial number is converted for every indicator, so one bad serial anywhere fails the
      // whole read.
      if (NumeroDeSerie(indicador) != tanque) {
        continue;
      }
      const TJson& medida = Membro(indicador, "deviceValue");
      if (!medida.is_number()) {
        throw EJSONException("Value 'deviceValue' is not a number: " + TextoJson(medida));
      }
      valor = medida.get<double>(); // no break: the last match of the whole list wins
    }
  }
  // With serials 3, 5, 3 and values 10, 20, 30 for tank 3 the result is 30; with no match it is 0,
  // the same as a real reading of 0.
  return valor;
}

double getDadosNKL(TContextoLeitura& contexto, int tanque) {
  // The account and client are built on every call, that is once per tank.
  const TContaServico conta = LerContaServico(contexto.ini);
  const TRESTClient cliente = ClienteServico(EnderecoServico(kEnderecoNKL), contexto);
  const std::string credencial = AutorizacaoBasica(conta.login, conta.senha);
  TRESTRequest requisicao;
  requisicao.Method = TRESTRequestMethod::rmGET;
  requisicao.Resource = std::string(kCaminhoPlantasNKL);
  requisicao.Timeout = TimeoutServicoWeb();
  requisicao.AddHeader("Authorization", credencial);
  try {
    cliente.Execute(requisicao);
  } catch (const Exception&) {
    // The request's own error message is dropped; only this fixed text reaches the caller.
    throw GeneralError("Nao foi possivel capturar os dados da NKL.");
  }
  const std::string& corpo = requisicao.Response->Content;
  GravarLog("Retorno NKL - " +
            MascararSegredos(corpo, {conta.senha, credencial.substr(6), credencial}));
  return ValorNKL(corpo, tanque);
}

void LeituraTanquesNKL(TContextoLeitura& contexto) {
  GravarLog("Leitura de Tanques NKL");
  LerTanquesServicoWeb(contexto, [&contexto](const std::string& medidor) {
    return getDadosNKL(contexto, TextoParaInteiro(medidor));
  });
}

const TFamiliaMedidor kFamiliaNKL{"NKL", nullptr, &LeituraTanquesNKL};

} // namespace sondex
