// TLoteTanques: the steps every gauge family repeats around its own "read one tank".
#include "reading/LoteTanques.h"

#include "backoffice/Field.h"
#include "platform/ConfiguracaoVeeder.h"
#include "platform/Log.h"

namespace sondex {

// True means the tank is skipped, and the match is by substring. With the filter "T1;T3", the
// reference "T3" is read, an empty reference is skipped, and an empty filter skips nothing.
bool ForaDoFiltro(std::string_view filtro, std::string_view referencia) {
  return !filtro.empty() &&
         (referencia.empty() || filtro.find(referencia) == std::string_view::npos);
}

std::string DataHoraAtual(TRelogio& relogio) {
  // The clock is read once, so the date and the time come from the same instant.
  const TDateTime agora = relogio.Agora();
  return DateToStr(agora) + " " + TimeToStr(agora);
}

TLoteTanques::TLoteTanques(TContextoLeitura& contexto, Resposta resposta) : contexto_(contexto) {
  // This must run before LerTanques, which walks jcdsTanque. Emptying the batch means Enviar sends
  // only this batch's measures.
  contexto_.dm.ConsultarTanques();
  contexto_.dm.IniciarMedidas();
  if (resposta == Resposta::Registrar) {
    GravarLog(contexto_.dm.jcdsTanque.Retorno);
  }
}

std::optional<double>
TLoteTanques::LerTanques(const std::function<TLeituraTanque(const TTanqueMedidor&)>& ler,
                         bool filtrar, std::string_view unica) {
  const std::string filtro =
      filtrar ? contexto_.ini.ReadString(veeder_ini::kTanques, veeder_ini::kReferencia, "")
              : std::string();
  TJsonClientDataSet& tanques = contexto_.dm.jcdsTanque;
  int posicao = 0;
  tanques.First();
  for (; !tanques.GetEof(); tanques.Next()) {
    TTanqueMedidor tanque;
    tanque.codigo = tanques.FieldByName("tan_cd_tanque").AsInteger();
    tanque.medidor = tanques.FieldByName("tan_ds_veeder_root").AsString();
    tanque.referencia = tanques.FieldByName("tan_ds_referencia").AsString();
    // This counts every listed tank, filtered ones included, so posicao is the place in the full
    // list.
    tanque.posicao = ++posicao;
    if (ForaDoFiltro(filtro, tanque.referencia)) {
      continue;
    }
    const TLeituraTanque leitura = ler(tanque);
    switch (leitura.tipo) {
    case TLeituraTanque::Tipo::Volume:
      contexto_.dm.AdicionarMedida(tanque.codigo, leitura.volume, calcularDescarga);
      // Only volumes are counted, and Enviar relies on this count.
      ++medidas_;
      GravarLog("TANQUE " + tanque.referencia + " VOLUME: " + FloatToStr(leitura.volume));
      if (!unica.empty() && tanque.referencia == unica) {
        // Later tanks go unread, and the measures appended so far stay in the batch.
        return leitura.volume;
      }
      break;
    case TLeituraTanque::Tipo::Inexistente:
      GravarLog("STRING INEXISTENTE TANQUE " + tanque.referencia + " " +
                DataHoraAtual(contexto_.relogio));
      break;
    case TLeituraTanque::Tipo::Descartada:
      break;
    }
  }
  return std::nullopt;
}

bool TLoteTanques::Enviar(bool logarJson) {
  if (medidas_ == 0) {
    // With no measures, the back office is never called.
    return false;
  }
  if (logarJson) {
    GravarLog(contexto_.dm.jcdsTanqueMedida.getJSON(false));
  }
  return contexto_.dm.EnviarMedidas();
}

} // namespace sondex
