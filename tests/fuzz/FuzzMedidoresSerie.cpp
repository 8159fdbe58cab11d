// Fuzz target: the answers of the serial and TCP gauge families (Telemed both generations, RSP,
// Nexxo, MEDLIQ, MEDTEST) and the tank number text, one decoder per selector byte.
#include "Fuzz.h"
#include "gauges/MedLiqProtocolo.h"
#include "gauges/MedTestProtocolo.h"
#include "gauges/NexxoProtocolo.h"
#include "gauges/NumeroTanque.h"
#include "gauges/RspProtocolo.h"
#include "gauges/TelemedProtocolo.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace sondex;

// Both decoders take the data and the parameter. EConvertError is the expected rejection; any
// other exception escapes and is reported as a finding.
void Telemed(const fuzz::TEntradaFuzz& e, bool segundaGeracao) {
  try {
    (void)(segundaGeracao ? DecodificarTelemed_V2(e.dados, e.parametro)
                          : DecodificarTelemed_V1(e.dados, e.parametro));
  } catch (const EConvertError&) {
  }
}

// A parameter that is not a number falls back to tank 1. Each field 0 to 6 is extracted and
// converted, then the whole data as one value.
void Rsp(const fuzz::TEntradaFuzz& e) {
  (void)RespostaRSPConfere(e.dados, StrToIntDef(e.parametro, 1));
  for (int campo = 0; campo <= 6; ++campo) {
    (void)ValorMedidaRSP(getValoresRetornoRSP(e.dados, campo));
  }
  (void)ValorMedidaRSP(e.dados);
}

// The volume is decoded both from the split reply and from the raw data.
void Nexxo(const fuzz::TEntradaFuzz& e) {
  const TRespostaNexxo resposta = DecompoeRespostaNexxo(e.dados);
  (void)VolumeNexxo(resposta.volume);
  (void)VolumeNexxo(e.dados);
  (void)checkSumNexxo(e.dados);
}

// The items are the data split on commas; the tank comes from the parameter, defaulting to 1.
void MedLiq(const fuzz::TEntradaFuzz& e) {
  (void)RespostaMedLiqComDados(e.dados);
  const std::vector<std::string> itens = SepararTexto(',', e.dados);
  (void)ItemTanqueMedLiq(itens, StrToIntDef(e.parametro, 1));
}

// resto is cut into blocks of kTamanhoBlocoMedTest bytes. bloco{} is zeroed, so a short final
// block keeps zeros after its n bytes. Only accepted blocks are stored, then values for tanks -1
// through 17 are queried.
void MedTest(const fuzz::TEntradaFuzz& e) {
  TBlocosMedTest blocos;
  for (std::size_t inicio = 0; inicio < e.resto.size(); inicio += kTamanhoBlocoMedTest) {
    TBlocoMedTest bloco{};
    const std::size_t n = std::min(kTamanhoBlocoMedTest, e.resto.size() - inicio);
    std::memcpy(bloco.data(), e.resto.data() + inicio, n);
    (void)TextoBlocoMedTest(bloco);
    if (BlocoMedTestAceito(bloco)) {
      (void)blocos.Guardar(bloco);
    }
  }
  for (int tanque = -1; tanque <= 17; ++tanque) {
    (void)blocos.Valor(tanque);
  }
}

// Uses resto whole, parameter line and line feed included, as the number text.
void NumeroTanque(const fuzz::TEntradaFuzz& e) {
  try {
    (void)StrToInt(e.resto);
  } catch (const EConvertError&) {
  }
}

} // namespace

// Seven decoders, in selector order modulo 7: Telemed V1, Telemed V2, RSP, Nexxo, MEDLIQ, MEDTEST,
// tank number. For example, selector 9 runs Rsp.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  sondex::fuzz::Decodificar(dados, tamanho,
                            {[](const sondex::fuzz::TEntradaFuzz& e) { Telemed(e, false); },
                             [](const sondex::fuzz::TEntradaFuzz& e) { Telemed(e, true); }, Rsp,
                             Nexxo, MedLiq, MedTest, NumeroTanque});
  return 0;
}
