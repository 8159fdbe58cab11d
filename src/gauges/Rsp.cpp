// The RSP family: product volume of each tank's probe over the TCP link, one request per tank.
#include "gauges/Familias.h"
#include "gauges/RspProtocolo.h"
#include "platform/ConfiguracaoVeeder.h"
#include "platform/Exception.h"
#include "platform/Log.h"
#include "reading/AberturaEnlaces.h"
#include "reading/ClientSocket.h"
#include "reading/LoteTanques.h"

#include <algorithm>

namespace sondex {
namespace {

namespace ini = veeder_ini;

// The probe a tank is read from: its gauge number as an integer. Throws EConvertError.
int SondaDoTanque(const TTanqueMedidor& tanque) {
  int sonda = 0;
  if (!TryStrToInt(tanque.medidor, sonda)) {
    throw EConvertError("'" + tanque.medidor + "' is not a valid integer value");
  }
  return sonda;
}

// One tank: the request numbered by its place in the list, the answer checked against that
// number, and the volume of field 5.
TLeituraTanque LerTanqueRSP(TContextoLeitura& contexto, const TTanqueMedidor& tanque) {
  const std::string pedido = PedidoRSP(tanque.posicao, SondaDoTanque(tanque));
  GravarLog("[Envio]" + pedido);
  const std::string resposta =
      getDadosRSPSocket(contexto.ini, contexto.relogio, contexto.rede, pedido);
  GravarLog("[String Lida na Porta]" + TextoDispositivo(resposta));
  // A late answer to an earlier request carries that request's number in field 4, so it never
  // passes for this tank's.
  if (!RespostaRSPConfere(resposta, tanque.posicao)) {
    return TLeituraTanque::Inexistente();
  }
  const std::optional<double> volume = formataMedidaRSP(getValoresRetornoRSP(resposta, 5));
  // A volume the gauge wrote wrongly is no reading of the tank: nothing is recorded for it.
  return volume ? TLeituraTanque::Medida(*volume) : TLeituraTanque::Descartada();
}

} // namespace

std::string getDadosRSPSocket(const TIniFile& ini, TRelogio& relogio, TEnlace& socket,
                              std::string_view pedido) {
  // Bytes still waiting belong to an earlier request (an answer that came after its wait, or
  // what a huge one left unread).
  socket.LimparBuffers();
  socket.Enviar(pedido);
  relogio.Dormir(std::max(0, ini.ReadInteger(ini::kConfiguracao, ini::kTempo, ini::kTempoPadrao)));
  return socket.Receber(TClientSocket::kMaximoRecepcao);
}

void LeituraTanquesRSP(TContextoLeitura& contexto) {
  GravarLog("Leitura de Tanques RSP");
  AbreSocket(contexto.ini, contexto.relogio, contexto.rede);
  TLoteTanques lote(contexto);
  lote.LerTanques([&](const TTanqueMedidor& tanque) { return LerTanqueRSP(contexto, tanque); },
                  false);
  lote.Enviar(false);
  // The socket stays open: the cycle deactivates it when the reader returns.
}

const TFamiliaMedidor kFamiliaRSP{"RSP", nullptr, LeituraTanquesRSP};

} // namespace sondex
