// The Telemed family: the first generation's short requests, the second generation's framed ones
// with their handshake and slow answers, its HTTP interface, and the readers of both.
#include "backoffice/RestClient.h"
#include "backoffice/UtilsJson.h"
#include "gauges/Familias.h"
#include "gauges/TelemedProtocolo.h"
#include "platform/ConfiguracaoVeeder.h"
#include "platform/Exception.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "reading/AberturaEnlaces.h"
#include "reading/LoteTanques.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace sondex {
namespace {

namespace ini = veeder_ini;

// This is passed to ConfigurarPortaSerial as the line speed for both serial generations.
constexpr std::string_view kBitsPorSegundoTelemed = "9600";
// This key is read from CONFIGURACAO for the network interface; an empty value falls back to
// kSenhaTelemedPadrao.
constexpr std::string_view kSenha = "SENHA";
// This value is written to INTERVALO after the MA order, but only when INTERVALO is "0" or
// missing.
constexpr std::string_view kIntervaloLeituraAposMA = "10";
// The attempt after more than this many failed ones restarts the process.
constexpr int kFalhasAntesDoReinicio = 20;

// Characters from a position counted from 1, at most quantidade; nothing past the end.
std::string_view Copiar(std::string_view texto, std::size_t posicao, std::size_t quantidade) {
  // Position 0 is read as 1, and substr caps the count at what remains, so Copiar("ab", 2, 6) is
  // "b".
  if (posicao < 1) {
    posicao = 1;
  }
  if (posicao > texto.size()) {
    return {};
  }
  return texto.substr(posicao - 1, quantidade);
}

// The answer from the place a search found (its start when it found nothing), at most the
// answer's length minus one characters.
std::string_view TextoDesde(std::string_view resposta, std::size_t achado) {
  if (resposta.empty()) {
    return {};
  }
  // When nothing is found, the whole answer is used; the length cap of size - 1 only shortens the
  // result when the start is 0: a 10-character answer gives 9 characters from 0, but all 7
  // remaining characters from 3.
  const std::size_t inicio = achado == std::string_view::npos ? 0 : achado;
  return resposta.substr(inicio, resposta.size() - 1);
}

// Blanks and control characters off both ends.
int Inteiro(std::string_view texto) {
  // It throws EConvertError on any text TryStrToInt rejects; callers that read padded fields pass
  // them through Aparar first.
  int valor = 0;
  if (!TryStrToInt(texto, valor)) {
    throw EConvertError("'" + std::string(texto) + "' is not a valid integer value");
  }
  return valor;
}

int TempoEspera(const TIniFile& arquivo) {
  // A negative TEMPO is clamped to 0, so Dormir never gets a negative wait.
  return std::max(0, arquivo.ReadInteger(ini::kConfiguracao, ini::kTempo, ini::kTempoPadrao));
}

[[noreturn]] void Reiniciar(const std::string& motivo) {
  // The throw covers a restart that returns, so the caller never goes on with a port or device
  // that failed.
  ReiniciaProcesso();
  throw EInOutError(motivo);
}

// Runs attempts until the port reports itself connected. Every failed attempt writes the line;
// one that fails after more than 20 failed ones restarts the process.
template <typename Tentativa>
void AbrirComTentativas(TEnlaceSerial& porta, const std::string& nome, Tentativa tentar) {
  const std::string linha = "Erro ao Abrir Porta serial:" + nome;
  int falhas = 0;
  while (!porta.Conectado()) {
    try {
      tentar();
    } catch (const Exception&) {
      GravarLog(linha);
      // falhas counts the earlier failures before this one, so the restart comes on the 22nd
      // failed attempt (falhas 21).
      if (falhas > kFalhasAntesDoReinicio) {
        Reiniciar(linha);
      }
      ++falhas;
    }
  }
}

int FormatarMedida(const TRespostaTelemed& lida, std::string_view tanque) {
  // -1 marks an answer for another tank; LeituraSerial treats any negative result as no reading.
  if (!lida.tanqueConfere) {
    GravarLog("Codigo envio tanque:" + std::string(tanque));
    GravarLog("Codigo retorno tanque:" + lida.codigoRetorno);
    return -1;
  }
  return lida.volume;
}

nlohmann::ordered_json ObjetoJson(std::string_view corpo) {
  auto json = ParseJson(corpo);
  if (!json || !json->is_object()) {
    throw EJSONException("A resposta do medidor não é um objeto JSON.");
  }
  return std::move(*json);
}

// A serial answer: a volume when it is long enough and the tank's own.
TLeituraTanque LeituraSerial(const std::string& resposta, const std::string& tanque,
                             int (*formatar)(std::string_view, std::string_view)) {
  GravarLog("[String Lida na Porta]" + resposta);
  // A short answer is not decoded at all, so a truncated frame never reaches the decoders' fixed
  // positions.
  if (resposta.size() >= kMinimoRespostaTelemed) {
    const int volume = formatar(resposta, tanque);
    if (volume >= 0) {
      return TLeituraTanque::Medida(volume);
    }
  }
  return TLeituraTanque::Inexistente();
}

} // namespace

unsigned char CalcularLCRTelemed(std::string_view texto) {
  // This is the XOR of every byte, starting from 0: "AB" gives 0x41 ^ 0x42 = 0x03.
  unsigned char lcr = 0;
  for (const char c : texto) {
    lcr ^= static_cast<unsigned char>(c);
  }
  return lcr;
}

std::string QuadroTelemed_V1(std::string_view tanque) {
  return "*2" + std::string(tanque) + "*";
}

std::string QuadroTelemed_V2(std::string_view corpo) {
  // The check character covers the body and ETX but not the leading STX.
  const std::string verificado = std::string(corpo) + kEtxTelemed;
  return kStxTelemed + verificado + static_cast<char>(CalcularLCRTelemed(verificado));
}

std::string QuadroLerTodosTelemed_V2() {
  return std::string(1, kStxTelemed) + "MA" + static_cast<char>(CalcularLCRTelemed(""));
}

TRespostaTelemed DecodificarTelemed_V1(std::string_view resposta, std::string_view tanque) {
  const int pedido = Inteiro(tanque);
  // The tank number is searched for in its decimal form without leading zeros: tank "03" looks for
  // "3", and the text starts there.
  const std::string_view texto = TextoDesde(resposta, resposta.find(std::to_string(pedido)));
  TRespostaTelemed lida;
  lida.codigoRetorno = std::string(Copiar(texto, 1, 2));
  const int retornado = Inteiro(Aparar(lida.codigoRetorno));
  lida.tanqueConfere = retornado == pedido;
  if (lida.tanqueConfere) {
    // A two-digit tank number pushes the volume one character to the right.
    lida.volume = Inteiro(Aparar(Copiar(texto, retornado >= 10 ? 10 : 9, 6)));
  }
  return lida;
}

TRespostaTelemed DecodificarTelemed_V2(std::string_view resposta, std::string_view tanque) {
  // The text starts at "LM", so the code is the three characters after it, compared as integers:
  // "001" matches tank "1".
  const std::string_view texto = TextoDesde(resposta, resposta.find("LM"));
  TRespostaTelemed lida;
  lida.codigoRetorno = std::string(Copiar(texto, 3, 3));
  lida.tanqueConfere = Inteiro(lida.codigoRetorno) == Inteiro(tanque);
  // Example: a 50-character text takes the volume from characters 33-38, and a 40-character one
  // from 18-23.
  if (lida.tanqueConfere) {
    // The long answer carries more fields ahead of the volume.
    lida.volume = Inteiro(Copiar(texto, texto.size() < 46 ? 18 : 33, 6));
  }
  return lida;
}

int formataMedidaTelemed_V1(std::string_view resposta, std::string_view tanque) {
  return FormatarMedida(DecodificarTelemed_V1(resposta, tanque), tanque);
}

int formataMedidaTelemed_V2(std::string_view resposta, std::string_view tanque) {
  return FormatarMedida(DecodificarTelemed_V2(resposta, tanque), tanque);
}

void AbrePortaComTelemed_V1(const TIniFile& arquivo, TEnlaceSerial& porta) {
  const std::string nome = ConfigurarPortaSerial(arquivo, porta, kBitsPorSegundoTelemed);
  // RTS and DTR are raised before opening; these are the only settings this generation adds to
  // ConfigurarPortaSerial's.
  porta.FlowControl.ControlRTS = TRTSFlowControl::rtsEnable;
  porta.FlowControl.ControlDTR = TDTRFlowControl::dtrEnable;
  AbrirComTentativas(porta, nome, [&] { porta.Open(); });
}

void AbrePortaComTelemed_V2(const TIniFile& arquivo, TRelogio& relogio, TEnlaceSerial& porta) {
  const std::string nome = ConfigurarPortaSerial(arquivo, porta, kBitsPorSegundoTelemed);
  std::string retorno;
  AbrirComTentativas(porta, nome, [&] {
    porta.Open();
    // The handshake goes out only after an attempt that connected; the loop ends on that attempt,
    // so the "ID01" exchange is made once.
    if (porta.Conectado()) {
      const std::string quadro = QuadroTelemed_V2("ID01");
      GravarLog("Envio->" + quadro);
      porta.Enviar(quadro);
      relogio.Dormir(TempoEspera(arquivo));
      retorno = porta.Receber(kMaximoRespostaTelemed_V2);
      GravarLog("Retorno->" + retorno);
    }
  });
  // retorno keeps the answer of the last attempt; without "ID" in it, the device is taken as
  // silent and the process restarts.
  if (retorno.find("ID") == std::string::npos) {
    const std::string linha = "Não foi possivel comunica com o equipamento";
    GravarLog(linha);
    Reiniciar(linha);
  }
}

std::string getDadosTelemed_V1(const TIniFile& arquivo, TRelogio& relogio, TEnlace& porta,
                               std::string_view tanque) {
  // Example: tank "01" gives the frame "*201*".
  const std::string quadro = QuadroTelemed_V1(tanque);
  GravarLog("[Envio]" + quadro);
  porta.Enviar(quadro);
  relogio.Dormir(TempoEspera(arquivo));
  return porta.Receber(kMaximoRespostaTelemed_V1);
}

std::string getDadosTelemed_V2(TRelogio& relogio, TEnlace& porta, std::string_view tanque) {
  const std::string quadro = QuadroTelemed_V2("LM" + std::string(tanque));
  GravarLog("[Envio]" + quadro);
  porta.Enviar(quadro);
  GravarLog("Aguardando Retorno... Pode demorar mais de 5 min...");
  // The first wait comes before any read; afterwards only an empty read waits again, while a
  // non-empty read without "LM" is followed by an immediate read.
  relogio.Dormir(kEsperaTelemed_V2);
  std::string parte;
  int leituras = 0;
  while (parte.find("LM") == std::string::npos) {
    ++leituras;
    // Each read replaces parte, so only a read that itself contains "LM" ends the loop.
    parte = porta.Receber(kMaximoRespostaTelemed_V2);
    if (parte.empty()) {
      GravarLog(std::to_string(leituras) + " Aguardando Retorno... Pode demorar até 5 min...");
      relogio.Dormir(kEsperaTelemed_V2);
    } else {
      GravarLog("Retorno->" + parte);
    }
    // The last read is given up on whatever it brought.
    if (leituras >= kLeiturasTelemed_V2) {
      return {};
    }
  }
  return parte;
}

void lerTodosTanquesTelemed_V2(TIniFile& arquivo, TEnlace& porta) {
  GravarLog("Ler Todos os tanques");
  const std::string quadro = QuadroLerTodosTelemed_V2();
  GravarLog("[Envio]" + quadro);
  porta.Enviar(quadro);
  // The default "0" also covers a missing key, so INTERVALO becomes "10" in both cases, and any
  // other value is left as it is.
  if (arquivo.ReadString(ini::kConfiguracao, ini::kIntervalo, "0") == "0") {
    arquivo.WriteString(ini::kConfiguracao, ini::kIntervalo, kIntervaloLeituraAposMA);
  }
}

bool RecusaTelemedRede(std::string_view corpo) {
  // It throws EJSONException through ObjetoJson when the body is not a JSON object.
  return ObjetoJson(corpo).contains("Erro");
}

std::optional<double> VolumeTelemedRede(std::string_view corpo) {
  const nlohmann::ordered_json json = ObjetoJson(corpo);
  if (json.contains("Erro")) {
    return std::nullopt;
  }
  const auto leituras = json.find("LeituraTanque");
  // Only the first element of LeituraTanque is read; an empty array or a first element that is not
  // an object is an error, not a missing volume.
  if (leituras == json.end() || !leituras->is_array() || leituras->empty() ||
      !(*leituras)[0].is_object()) {
    throw EJSONException("A resposta do medidor não traz a leitura do tanque.");
  }
  const auto volume = (*leituras)[0].find("VolumeMedido");
  if (volume == (*leituras)[0].end()) {
    throw EJSONException("A resposta do medidor não traz o volume medido.");
  }
  // A number is read as one, whatever the regional decimal separator; a text in the regional
  // format.
  if (volume->is_number()) {
    return volume->get<double>();
  }
  if (volume->is_string()) {
    return StrToFloat(volume->get<std::string>());
  }
  throw EConvertError("'" + volume->dump() + "' is not a valid floating point value");
}

double LeituraTanquesTelemed_V2EmRede(const TIniFile& arquivo, std::string_view tanque) {
  const std::string ip = arquivo.ReadString(ini::kConfiguracao, ini::kIp, ini::kIpPadrao);
  const int portaRede =
      arquivo.ReadInteger(ini::kConfiguracao, ini::kPortaSocket, kPortaTelemedRedePadrao);
  std::string senha = arquivo.ReadString(ini::kConfiguracao, kSenha, kSenhaTelemedPadrao);
  if (senha.empty()) {
    senha = kSenhaTelemedPadrao;
  }
  const TRESTClient cliente("http://" + ip + ":" + std::to_string(portaRede));
  TRESTRequest pedido;
  pedido.Method = TRESTRequestMethod::rmPOST;
  const auto executar = [&](std::string recurso) -> const TRESTResponse& {
    // The time-out is set on every call because the same request object is reused for all three
    // POSTs.
    pedido.Timeout = kTimeoutTelemedRede;
    pedido.Resource = std::move(recurso);
    cliente.Execute(pedido);
    return *pedido.Response;
  };

  // The exchange runs in this order: /CL/ (its answer ignored), /OP/ with the password, then /MT/
  // for the tank, making three POSTs per tank.
  executar("/CL/");
  const TRESTResponse& abertura = executar("/OP/?ID=" + CodificarUrl(senha));
  // Only an opening with status 200 is inspected; any other status goes on to the measure request,
  // and a 200 body that is not a JSON object throws.
  if (abertura.StatusCode == 200 && RecusaTelemedRede(abertura.Content)) {
    GravarLog(abertura.Content);
    return 0;
  }
  const TRESTResponse& medida = executar("/MT/?tanque=" + CodificarUrl(tanque));
  // A failed measure request gives 0, which the caller discards.
  if (medida.StatusCode != 200) {
    return 0;
  }
  GravarLog(medida.Content);
  // An "Erro" member in the measure answer also gives 0.
  return VolumeTelemedRede(medida.Content).value_or(0);
}

void LeituraTanquesTelemed_V1(TContextoLeitura& contexto) {
  GravarLog("Leitura de Tanques TELEMED_V1");
  AbrePortaComTelemed_V1(contexto.ini, contexto.serial);
  TLoteTanques lote(contexto);
  lote.LerTanques(
      [&](const TTanqueMedidor& tanque) {
        return LeituraSerial(
            getDadosTelemed_V1(contexto.ini, contexto.relogio, contexto.serial, tanque.medidor),
            tanque.medidor, &formataMedidaTelemed_V1);
      },
      false);
  lote.Enviar(false);
  // The port is closed only after the upload, and only when no step before it threw.
  contexto.serial.Fechar();
}

void LeituraTanquesTelemed_V2(TContextoLeitura& contexto) {
  GravarLog("Leitura de Tanques TELEMED_V2");
  TLoteTanques lote(contexto);
  // With REDE on, no serial port is opened and no MA order is sent; each tank goes through the
  // HTTP interface.
  if (ini::Ligado(contexto.ini, ini::kConfiguracao, ini::kRede)) {
    lote.LerTanques(
        [&](const TTanqueMedidor& tanque) {
          const double volume = LeituraTanquesTelemed_V2EmRede(contexto.ini, tanque.medidor);
          // No volume from the interface is not worth a line.
          return volume > 0 ? TLeituraTanque::Medida(volume) : TLeituraTanque::Descartada();
        },
        false);
  } else {
    AbrePortaComTelemed_V2(contexto.ini, contexto.relogio, contexto.serial);
    lote.LerTanques(
        [&](const TTanqueMedidor& tanque) {
          return LeituraSerial(
              getDadosTelemed_V2(contexto.relogio, contexto.serial, tanque.medidor), tanque.medidor,
              &formataMedidaTelemed_V2);
        },
        false);
    // MA goes out after every tank has been read and before the port closes; its answer is not
    // read.
    lerTodosTanquesTelemed_V2(contexto.ini, contexto.serial);
    contexto.serial.Fechar();
  }
  // Both paths upload through the same batch after reading.
  lote.Enviar(false);
}

const TFamiliaMedidor kFamiliaTelemed_V1{"TELEMED_V1", nullptr, &LeituraTanquesTelemed_V1};
const TFamiliaMedidor kFamiliaTelemed_V2{"TELEMED_V2", nullptr, &LeituraTanquesTelemed_V2};
// "TELEMED" is served by the second generation's reader, exactly as "TELEMED_V2" is.
const TFamiliaMedidor kFamiliaTelemed{"TELEMED", nullptr, &LeituraTanquesTelemed_V2};

} // namespace sondex
