// The openers of the gauge links: the serial port families and the client socket.
#include "reading/AberturaEnlaces.h"

#include "platform/Clock.h"
#include "platform/Exception.h"
#include "reading/ConfiguracaoVeeder.h"
#include "reading/EstadoLeitura.h"
#include "reading/QuadroTelemed.h"
#include "service/Global.h"

#include <string>

namespace sondex {
namespace {

using namespace veeder_ini;

constexpr int kFalhasAntesDoReinicio = 20;
constexpr std::size_t kMaximoRespostaTelemed = 200;

// Reads the six keys, sets the field offset and applies the line to a closed port. Returns the
// port name.
std::string ConfigurarPorta(const TIniFile& ini, TComPort& porta, std::string_view velocidade) {
  std::string nome = ini.ReadString(kConfiguracao, kPorta, kPortaPadrao);
  const std::string bits = ini.ReadString(kConfiguracao, kBitsPorSegundo, velocidade);
  const std::string dados = ini.ReadString(kConfiguracao, kBitsDados, kBitsDadosPadrao);
  const std::string parada = ini.ReadString(kConfiguracao, kBitsParada, kBitsParadaPadrao);
  const std::string paridade = ini.ReadString(kConfiguracao, kParidade, kParidadePadrao);
  DefinirPosicaoCamposVeeder(ini.ReadInteger(kConfiguracao, kPosicao, kPosicaoPadrao));
  porta.Close();
  porta.Port = nome;
  porta.BaudRate = StrToBaudRate(bits);
  porta.DataBits = StrToDataBits(dados);
  porta.StopBits = StrToStopBits(parada);
  porta.Parity.Bits = StrToParity(paridade);
  porta.Parity.Check = true;
  return nome;
}

[[noreturn]] void Reiniciar(const std::string& motivo) {
  ReiniciaProcesso();
  throw EInOutError(motivo);
}

// Telemed: retried at once until the port reports itself connected; the attempt after more than
// 20 failed ones restarts. tentar runs one attempt (open and whatever follows it).
template <typename Tentativa>
void AbrirComTentativas(TComPort& porta, const std::string& nome, Tentativa tentar) {
  const std::string linha = "Erro ao Abrir Porta serial:" + nome;
  int falhas = 0;
  while (!porta.Connected()) {
    try {
      tentar();
    } catch (const Exception&) {
      GravarLog(linha);
      if (falhas > kFalhasAntesDoReinicio) {
        Reiniciar(linha);
      }
      ++falhas;
    }
  }
}

} // namespace

void AbrePortaComVeeder(const TIniFile& ini, TComPort& porta) {
  const std::string nome = ConfigurarPorta(ini, porta, kBitsPorSegundoPadrao);
  try {
    porta.Open();
  } catch (const Exception&) {
    const std::string linha = "Erro ao Abrir Porta serial:" + nome;
    GravarLog(linha);
    Reiniciar(linha);
  }
}

void AbrePortaComTelemed_V1(const TIniFile& ini, TComPort& porta) {
  const std::string nome = ConfigurarPorta(ini, porta, kBitsPorSegundoTelemed);
  porta.FlowControl.ControlRTS = TRTSFlowControl::rtsEnable;
  porta.FlowControl.ControlDTR = TDTRFlowControl::dtrEnable;
  AbrirComTentativas(porta, nome, [&] { porta.Open(); });
}

void AbrePortaComTelemed_V2(const TIniFile& ini, TComPort& porta) {
  const std::string nome = ConfigurarPorta(ini, porta, kBitsPorSegundoTelemed);
  std::string retorno;
  AbrirComTentativas(porta, nome, [&] {
    porta.Open();
    if (porta.Connected()) {
      const std::string quadro = QuadroTelemed_V2("ID01");
      GravarLog("Envio->" + quadro);
      porta.WriteStr(quadro);
      Sleep(ini.ReadInteger(kConfiguracao, kTempo, kTempoPadrao));
      retorno = porta.ReadStr(kMaximoRespostaTelemed);
      GravarLog("Retorno->" + retorno);
    }
  });
  if (retorno.find("ID") == std::string::npos) {
    const std::string linha = "Não foi possivel comunica com o equipamento";
    GravarLog(linha);
    Reiniciar(linha);
  }
}

void AbrePortaComMedTest(const TIniFile& ini, TComPort& dispositivo) {
  const std::string nome = ini.ReadString(kConfiguracao, kPorta, kPortaPadrao);
  DefinirPosicaoCamposVeeder(ini.ReadInteger(kConfiguracao, kPosicao, kPosicaoPadrao));
  dispositivo.Close();
  dispositivo.Port = nome;
  dispositivo.BaudRate = TBaudRate::br9600;
  dispositivo.DataBits = TDataBits::dbEight;
  dispositivo.StopBits = TStopBits::sbOneStopBit;
  dispositivo.Parity = TComParity{};
  dispositivo.FlowControl = TComFlowControl{};
  try {
    dispositivo.Open();
  } catch (const Exception&) {
    const std::string linha = "Erro ao Abrir Porta serial:" + nome;
    GravarLog(linha);
    Reiniciar(linha);
  }
}

void AbreSocket(const TIniFile& ini, TClientSocket& socket) {
  const std::string ip = ini.ReadString(kConfiguracao, kIp, kIpPadrao);
  const int porta = ini.ReadInteger(kConfiguracao, kPortaSocket, kPortaSocketPadrao);
  GravarLog(ip);
  GravarLog(std::to_string(porta));
  socket.Address = ip;
  socket.Host = ip;
  socket.Port = porta;
  socket.SetActive(true);
  if (!SocketOpen(socket, true)) {
    const std::string linha = socket.Address + "Erro ao Abrir Comunicação Ip:" + ip;
    GravarLog(linha);
    ReiniciaProcesso();
    throw ESocketError(linha);
  }
  GravarLog("Comunicação ok Ip:" + ip);
}

bool SocketOpen(TClientSocket& socket, bool desejado) {
  int tentativas = 0;
  while (socket.Active() != desejado && tentativas < 101) {
    socket.SetActive(desejado);
    ++tentativas;
    Sleep(1);
  }
  return socket.Active() == desejado;
}

} // namespace sondex
