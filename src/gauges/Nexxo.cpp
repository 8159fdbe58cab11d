// The Nexxo family: for each tank a measurement order, a minute's wait and a data request over
// the serial line.
#include "gauges/Familias.h"
#include "gauges/NexxoProtocolo.h"
#include "platform/ConfiguracaoVeeder.h"
#include "platform/Exception.h"
#include "platform/Log.h"
#include "reading/AberturaEnlaces.h"
#include "reading/LoteTanques.h"

#include <algorithm>

namespace sondex {
namespace {

namespace ini = veeder_ini;

// Sends a frame and reads what the gauge answered after the wait. Input still waiting is
// dropped first: it is an earlier answer (a measurement order's that came late), never this
// frame's.
std::string TrocarQuadro(TRelogio& relogio, TEnlace& porta, const std::string& quadro,
                         int esperaMs) {
  GravarLog("[Envio]" + quadro);
  porta.LimparBuffers();
  porta.Enviar(quadro);
  relogio.Dormir(esperaMs);
  std::string resposta = porta.Receber(kMaximoRespostaNexxo);
  GravarLog("Retorno" + TextoDispositivo(resposta));
  return resposta;
}

} // namespace

void solicitaMedidaNexxo(TRelogio& relogio, TEnlace& porta, std::string_view tanque) {
  GravarLog("Solicita Medida tanque");
  TrocarQuadro(relogio, porta, checkSumNexxo("@M" + std::string(tanque)), kEsperaMedidaNexxoMs);
}

double getDadosNexxo(const TIniFile& ini, TRelogio& relogio, TEnlace& porta,
                     std::string_view tanque) {
  const int tempo =
      std::max(0, ini.ReadInteger(ini::kConfiguracao, ini::kTempo, ini::kTempoPadrao));
  const std::string resposta =
      TrocarQuadro(relogio, porta, checkSumNexxo("$H" + std::string(tanque)), tempo);
  if (resposta.empty()) {
    const std::string linha = "NÃO FOI POSSIVEL LER STRING NA PORTA";
    GravarLog(linha);
    ReiniciaProcesso();
    throw EInOutError(linha);
  }
  const TRespostaNexxo campos = DecompoeRespostaNexxo(resposta);
  if (campos.tanque != tanque) {
    GravarLog("Tanque de envio:" + std::string(tanque) +
              " diferente do retorno:" + TextoDispositivo(campos.tanque));
    return 0;
  }
  const std::optional<int> volume = VolumeNexxo(campos.volume);
  if (!volume) {
    throw EConvertError("'" + campos.volume + "' is not a valid integer value");
  }
  return *volume;
}

void LeituraTanquesNexxo(TContextoLeitura& contexto) {
  GravarLog("Leitura de Tanques Nexxo");
  AbrePortaComVeeder(contexto.ini, contexto.serial);
  TLoteTanques lote(contexto);
  lote.LerTanques(
      [&](const TTanqueMedidor& tanque) {
        solicitaMedidaNexxo(contexto.relogio, contexto.serial, tanque.medidor);
        const double volume =
            getDadosNexxo(contexto.ini, contexto.relogio, contexto.serial, tanque.medidor);
        // An empty tank, or an answer that was not this tank's, records nothing.
        return volume > 0 ? TLeituraTanque::Medida(volume) : TLeituraTanque::Descartada();
      },
      false);
  lote.Enviar(false);
  contexto.serial.Fechar();
}

const TFamiliaMedidor kFamiliaNexxo{"NEXXO", nullptr, LeituraTanquesNexxo};

} // namespace sondex
