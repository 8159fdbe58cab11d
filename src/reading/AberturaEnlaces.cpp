// The openers of the gauge links: the serial port and the client socket.
#include "reading/AberturaEnlaces.h"

#include "platform/Clock.h"
#include "platform/ConfiguracaoVeeder.h"
#include "platform/Exception.h"
#include "platform/Log.h"

#include <string>

namespace sondex {
namespace {

using namespace veeder_ini;

// The throw comes after the restart request, so if ReiniciaProcesso returns, the caller still sees
// the failure and [[noreturn]] still holds.
[[noreturn]] void Reiniciar(const std::string& motivo) {
  ReiniciaProcesso();
  throw EInOutError(motivo);
}

} // namespace

// Every key is read before the port is touched. A name that matches no table entry falls back to
// the table default, so "4000" gives 9600 bit/s. velocidade is used only when "BITSPORSEGUNDO" is
// absent.
std::string ConfigurarPortaSerial(const TIniFile& ini, TEnlaceSerial& porta,
                                  std::string_view velocidade) {
  std::string nome = ini.ReadString(kConfiguracao, kPorta, kPortaPadrao);
  const std::string bits = ini.ReadString(kConfiguracao, kBitsPorSegundo, velocidade);
  const std::string dados = ini.ReadString(kConfiguracao, kBitsDados, kBitsDadosPadrao);
  const std::string parada = ini.ReadString(kConfiguracao, kBitsParada, kBitsParadaPadrao);
  const std::string paridade = ini.ReadString(kConfiguracao, kParidade, kParidadePadrao);
  porta.Fechar();
  porta.Port = nome;
  porta.BaudRate = StrToBaudRate(bits);
  porta.DataBits = StrToDataBits(dados);
  porta.StopBits = StrToStopBits(parada);
  porta.Parity.Bits = StrToParity(paridade);
  // Parity checking is forced on whatever the file says.
  porta.Parity.Check = true;
  return nome;
}

int PosicaoCampos(const TIniFile& ini) {
  return ini.ReadInteger(kConfiguracao, kPosicao, kPosicaoPadrao);
}

void AbrePortaComVeeder(const TIniFile& ini, TEnlaceSerial& porta) {
  const std::string nome = ConfigurarPortaSerial(ini, porta, kBitsPorSegundoPadrao);
  try {
    // Only one attempt is made, and any Exception-derived failure of Open takes the restart path.
    porta.Open();
  } catch (const Exception&) {
    const std::string linha = "Erro ao Abrir Porta serial:" + nome;
    GravarLog(linha);
    Reiniciar(linha);
  }
}

void AbreSocket(const TIniFile& ini, TRelogio& relogio, TEnlaceRede& socket) {
  const std::string ip = ini.ReadString(kConfiguracao, kIp, kIpPadrao);
  const int porta = ini.ReadInteger(kConfiguracao, kPortaSocket, kPortaSocketPadrao);
  GravarLog(ip);
  GravarLog(std::to_string(porta));
  // Address and Host both get the same ip, so SetActive connects to it whichever field it prefers.
  socket.Address = ip;
  socket.Host = ip;
  socket.Port = porta;
  // A refused or timed-out connection throws here and skips the logging and restart below.
  socket.SetActive(true);
  if (!SocketOpen(relogio, socket, true)) {
    // socket.Address equals ip here, so the ip appears twice in the line.
    const std::string linha = socket.Address + "Erro ao Abrir Comunicação Ip:" + ip;
    GravarLog(linha);
    ReiniciaProcesso();
    throw ESocketError(linha);
  }
  GravarLog("Comunicação ok Ip:" + ip);
}

bool SocketOpen(TRelogio& relogio, TEnlaceRede& socket, bool desejado) {
  int tentativas = 0;
  // A link already in the wanted state makes no attempt and returns true at once. Otherwise
  // SetActive runs up to 101 times with a Dormir(1) after each one, and an exception from
  // SetActive leaves the loop.
  while (socket.Active() != desejado && tentativas < 101) {
    socket.SetActive(desejado);
    ++tentativas;
    relogio.Dormir(1);
  }
  // The state is read again after the loop, so a change made on the last attempt still counts.
  return socket.Active() == desejado;
}

} // namespace sondex
