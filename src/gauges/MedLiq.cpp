// The MEDLIQ family: one command per cycle, the acknowledgement, the answer with every tank's
// volume, and the hold before the next cycle.
#include "gauges/Familias.h"
#include "gauges/MedLiqProtocolo.h"
#include "gauges/NumeroTanque.h"
#include "platform/ConfiguracaoVeeder.h"
#include "platform/Exception.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "reading/AberturaEnlaces.h"
#include "reading/LoteTanques.h"

#include <algorithm>

namespace sondex {
namespace {

constexpr std::int64_t kIntervaloLeituraMs = 1000;

} // namespace

std::string getDadosMEDLIQ_V1(const TIniFile& ini, TRelogio& relogio, TEnlace& porta) {
  GravarLog("[Envio]" + std::string(kComandoMedLiq));
  porta.Enviar(kComandoMedLiq);
  relogio.Dormir(std::max(
      0, ini.ReadInteger(veeder_ini::kConfiguracao, veeder_ini::kTempo, veeder_ini::kTempoPadrao)));
  const std::string confirmacao = porta.Receber(kMaximoLeituraMedLiq);
  GravarLog("Retorno->" + confirmacao);
  if (confirmacao != kConfirmacaoMedLiq) {
    const std::string linha = "NÃO FOI POSSIVEL LER STRING NA PORTA";
    GravarLog(linha);
    ReiniciaProcesso();
    throw EInOutError(linha);
  }
  // The gauge measures before it answers.
  for (int leitura = 0; leitura < kMaximoLeiturasRespostaMedLiq; ++leitura) {
    std::string resposta = porta.Receber(kMaximoLeituraMedLiq);
    relogio.Dormir(kIntervaloLeituraMs);
    if (!resposta.empty()) {
      GravarLog("Retorno->" + resposta);
      return resposta;
    }
  }
  return {};
}

void LeituraTanquesMEDLIQ_V1(TContextoLeitura& contexto) {
  GravarLog("Leitura de Tanques MEDLIQ");
  AbrePortaComVeeder(contexto.ini, contexto.serial);
  const std::string resposta = getDadosMEDLIQ_V1(contexto.ini, contexto.relogio, contexto.serial);
  const std::vector<std::string> itens = SepararTexto(',', resposta);

  TLoteTanques lote(contexto);
  lote.LerTanques(
      [&](const TTanqueMedidor& tanque) {
        // A gauge that lists fewer tanks than the back office leaves the others without a
        // measure; the tanks it does list are still sent.
        const std::optional<std::string> item = ItemTanqueMedLiq(itens, StrToInt(tanque.medidor));
        if (!item) {
          return TLeituraTanque::Inexistente();
        }
        GravarLog("String Tanque " + tanque.referencia + " " + *item);
        if (!RespostaMedLiqComDados(resposta)) {
          return TLeituraTanque::Inexistente();
        }
        return TLeituraTanque::Medida(StrToInt(*item));
      },
      false);
  lote.Enviar(false);
  contexto.serial.Fechar();

  GravarLog("Aguarda 5 min para proxima leitura");
  contexto.relogio.Dormir(kEsperaProximaLeituraMedLiq);
}

const TFamiliaMedidor kFamiliaMedLiq{"MEDLIQ", nullptr, &LeituraTanquesMEDLIQ_V1};

} // namespace sondex
