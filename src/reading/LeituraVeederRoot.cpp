// The Veeder-Root reader: inventory of every gauged tank, one measure upload, and one tank's
// deliveries per cycle.
#include "backoffice/udm_veeder.h"
#include "platform/Clock.h"
#include "reading/AberturaEnlaces.h"
#include "reading/ConfiguracaoVeeder.h"
#include "reading/EstadoLeitura.h"
#include "reading/ServicoThread.h"
#include "reading/VeederRoot.h"
#include "reading/VeederRootEntregas.h"
#include "service/Global.h"

#include <string>

namespace sondex {
namespace {

namespace ini = veeder_ini;

std::string DataHoraAtual() {
  const TDateTime agora = Now();
  return DateToStr(agora) + " " + TimeToStr(agora);
}

// The tank filter of "REFERENCIA": a tank is read when its reference occurs in the filter. A tank
// without a reference never matches a filter.
bool ForaDoFiltro(const std::string& filtro, const std::string& referencia) {
  return !filtro.empty() && (referencia.empty() || filtro.find(referencia) == std::string::npos);
}

} // namespace

double TServicoThread::LeituraTanquesVeederRoot(const std::string& referencia) {
  Tdm_veeder& dm = *dm_veeder;
  const bool lerDescarga = ini::Ligado(*iniFile, ini::kConfiguracao, ini::kLerDescarga);
  GravarLog("Leitura de Tanques VeederRoot");
  const bool rede = ini::Ligado(*iniFile, ini::kConfiguracao, ini::kRede);
  if (rede) {
    AbreSocket(*iniFile, dm.ClientSocket1);
  } else {
    AbrePortaComVeeder(*iniFile, dm.ComPort1);
  }
  auto trocar = [&](const std::string& comando, std::size_t maximo) {
    return rede ? getDadosVeederSocket(*iniFile, dm.ClientSocket1, comando)
                : getDadosVeederCom(*iniFile, dm.ComPort1, comando, maximo);
  };
  const std::string filtro = iniFile->ReadString(ini::kTanques, ini::kReferencia, "");

  TJsonClientDataSet& tanques = dm.jcdsTanque;
  dm.ConsultarTanques();
  dm.IniciarMedidas();
  GravarLog(tanques.Retorno);

  tanques.First();
  for (; !tanques.GetEof(); tanques.Next()) {
    const std::string tanqueReferencia = tanques.FieldByName("tan_ds_referencia").AsString();
    if (ForaDoFiltro(filtro, tanqueReferencia)) {
      continue;
    }
    const std::string comando =
        ComandoVeeder("i201", tanques.FieldByName("tan_ds_veeder_root").AsString());
    GravarLog("[Envio]" + comando);
    const std::string resposta = trocar(comando, kTamanhoRespostaInventario);
    GravarLog("[String Lida na Porta]" + resposta);
    if (resposta.empty()) {
      GravarLog("STRING INEXISTENTE TANQUE " + tanqueReferencia + " " + DataHoraAtual());
      continue;
    }
    const std::string enviado = EcoVeeder(comando);
    const std::string lido = EcoVeeder(resposta);
    GravarLog("SEnvio: " + enviado);
    GravarLog("StrLida: " + lido);
    if (enviado != lido || !DecompoeStringVeeder(resposta) || VolumeVeeder() < 1) {
      GravarLog("STRING INVÁLIDA TANQUE " + tanqueReferencia + " " + DataHoraAtual());
      continue;
    }
    const std::int32_t volume = VolumeVeeder();
    dm.AdicionarMedida(tanques.FieldByName("tan_cd_tanque").AsInteger(), volume, !lerDescarga);
    GravarLog("TANQUE " + tanqueReferencia + " VOLUME: " + std::to_string(volume));
    // Reading a single tank on request: its volume is the answer, nothing is uploaded.
    if (!referencia.empty() && tanqueReferencia == referencia) {
      return volume;
    }
  }

  if (!dm.jcdsTanqueMedida.IsEmpty()) {
    GravarLog(dm.jcdsTanqueMedida.getJSON(false));
    dm.EnviarMedidas();
  }

  if (lerDescarga) {
    LerEntradasVeederRoot(filtro, trocar);
  }
  return 0;
}

void TServicoThread::LerEntradasVeederRoot(
    const std::string& filtro,
    const std::function<std::string(const std::string&, std::size_t)>& trocar) {
  Tdm_veeder& dm = *dm_veeder;
  TJsonClientDataSet& tanques = dm.jcdsTanque;
  GravarLog("Leitura das Entradas");
  if (tanques.IsEmpty()) {
    return;
  }
  // One tank per cycle, rotating through the list.
  const int total = static_cast<int>(tanques.RecordCount());
  if (iniFile->ReadInteger(ini::kLeituraEntrada, ini::kPosicao, ini::kPosicaoEntradaPadrao) >
      total) {
    iniFile->WriteInteger(ini::kLeituraEntrada, ini::kPosicao, 1);
  }
  tanques.First();
  int linha = iniFile->ReadInteger(ini::kLeituraEntrada, ini::kPosicao, ini::kPosicaoEntradaPadrao);
  if (linha < 1) {
    linha = 1;
  }
  tanques.SetRecNo(static_cast<std::size_t>(linha));
  iniFile->WriteInteger(ini::kLeituraEntrada, ini::kPosicao, linha + 1);

  const std::string tanqueReferencia = tanques.FieldByName("tan_ds_referencia").AsString();
  if (ForaDoFiltro(filtro, tanqueReferencia)) {
    return;
  }
  const std::string numero = tanques.FieldByName("tan_ds_veeder_root").AsString();
  const int codigo = tanques.FieldByName("tan_cd_tanque").AsInteger();
  const std::string comando = ComandoVeeder("i202", numero);
  GravarLog("[Envio]" + comando);
  const std::string resposta = trocar(comando, kMaximoRespostaEntregas);
  GravarLog("[String Lida na Porta]" + resposta);

  TEntregasVeeder entregas(comando, resposta);
  GravarLog("SEnvio: " + entregas.EcoEnviado());
  GravarLog("StrLida: " + entregas.EcoLido());
  if (!entregas.EcoConfere()) {
    return;
  }
  const std::string chave = std::string(ini::kUltimaEntradaTanque) + numero;
  TEntregaVeeder entrega;
  while (entregas.Proxima(entrega)) {
    const TDateTime ultima =
        iniFile->ReadDateTime(ini::kLeituraEntrada, chave, entrega.Fim.IncSecond(-60));
    if (ultima >= entrega.Fim) {
      continue;
    }
    const TEntradaTanque entrada{codigo,
                                 entrega.Inicio,
                                 entrega.Fim,
                                 static_cast<double>(entrega.VolumeInicio),
                                 static_cast<double>(entrega.VolumeFim),
                                 static_cast<double>(entrega.VolumeFim - entrega.VolumeInicio)};
    // Recorded as sent whatever the back office answers: a refusal without a report will not
    // change on a second offer, and holding on to it would keep every later delivery back.
    // Transport errors and reported refusals never get here (the process restarts first).
    dm.EnviarEntrada(entrada);
    iniFile->WriteDateTime(ini::kLeituraEntrada, chave, entrega.Fim);
  }
}

} // namespace sondex
