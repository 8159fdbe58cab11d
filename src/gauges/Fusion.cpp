// The Fusion family: the forecourt controller reached through its interop server, one tank-data
// call per tank.
#include "gauges/Familias.h"
#include "gauges/FusionProtocolo.h"
#include "platform/Bstr.h"
#include "platform/ConfiguracaoVeeder.h"
#include "platform/Log.h"
#include "reading/LoteTanques.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace sondex {
namespace {

using FuncaoConectar = HRESULT (*)(void*, BSTR);
using FuncaoEstadoConexao = HRESULT (*)(void*, std::uint8_t*);
using FuncaoDadosTanque = HRESULT (*)(void*, std::int32_t, std::int32_t*, BSTR*, BSTR*, BSTR*,
                                      BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*,
                                      std::int32_t*);

// What the reading thread keeps for this family: the interop object.
class TConexaoFusion final : public TConexaoMedidor {
public:
  explicit TConexaoFusion(TFusionInterop fusion) : Fusion(std::move(fusion)) {}
  TFusionInterop Fusion;
};

// Throws when the context holds no Fusion connection, such as when another family's connection is
// held or creating the interop object failed.
TFusionInterop& FusionDoContexto(TContextoLeitura& contexto) {
  auto* conexao = dynamic_cast<TConexaoFusion*>(contexto.conexao.get());
  if (conexao == nullptr) {
    throw GeneralError("Objeto Fusion não criado");
  }
  return conexao->Fusion;
}

bool Digito(char c) {
  return c >= '0' && c <= '9';
}

// [sign] digits [. digits] | [sign] . digits, then an optional exponent: the whole text.
bool DecimalComPonto(std::string_view texto) {
  std::size_t i = 0;
  if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
    ++i;
  }
  std::size_t digitos = 0;
  while (i < texto.size() && Digito(texto[i])) {
    ++i, ++digitos;
  }
  if (i < texto.size() && texto[i] == '.') {
    ++i;
    while (i < texto.size() && Digito(texto[i])) {
      ++i, ++digitos;
    }
  }
  // The digits of both sides are counted together, so a lone "." or "+" has none and is rejected.
  if (digitos == 0) {
    return false;
  }
  if (i < texto.size() && (texto[i] == 'e' || texto[i] == 'E')) {
    ++i;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
      ++i;
    }
    std::size_t expoente = 0;
    while (i < texto.size() && Digito(texto[i])) {
      ++i, ++expoente;
    }
    if (expoente == 0) {
      return false;
    }
  }
  // Any trailing text rejects the whole value, so "12.5L" fails.
  return i == texto.size();
}

// One tank: its number, the data call, and the measure when the status says the data are valid.
TLeituraTanque LerTanqueFusion(TFusionInterop& fusion, const TTanqueMedidor& tanque) {
  // A reference that is not an integer throws EConvertError. A status other than
  // kFusionDadosValidos discards the tank instead of failing.
  const TDadosTanqueFusion dados = fusion.DadosTanque(NumeroTanqueFusion(tanque.referencia));
  if (dados.status != kFusionDadosValidos) {
    return TLeituraTanque::Descartada();
  }
  return TLeituraTanque::Medida(VolumeFusion(dados.Volume()));
}

} // namespace

TFusionInterop TFusionInterop::Criar() {
  return TFusionInterop(CoCreateInstance(CLSID_FusionInterop, IID_FusionInteropInterface));
}

void TFusionInterop::Conectar(std::string_view endereco) {
  const TBstr texto(BstrDeUtf8(endereco));
  OleCheck(objeto_.Metodo<FuncaoConectar>(kSlotConectar)(objeto_.Get(), texto.get()));
}

std::uint8_t TFusionInterop::EstadoConexao() {
  std::uint8_t estado = 0;
  OleCheck(objeto_.Metodo<FuncaoEstadoConexao>(kSlotEstadoConexao)(objeto_.Get(), &estado));
  return estado;
}

TDadosTanqueFusion TFusionInterop::DadosTanque(std::int32_t tanque) {
  // The outputs start null so that any the call leaves unfilled are null when taken over.
  std::array<BSTR, 11> saidas{};
  TDadosTanqueFusion dados;
  const HRESULT resultado = objeto_.Metodo<FuncaoDadosTanque>(kSlotDadosTanque)(
      objeto_.Get(), tanque, &dados.valor, &saidas[0], &saidas[1], &saidas[2], &saidas[3],
      &saidas[4], &saidas[5], &saidas[6], &saidas[7], &saidas[8], &saidas[9], &saidas[10],
      &dados.status);
  // Ours from here, even when the call failed after filling some of them.
  std::array<TBstr, 11> donos;
  for (std::size_t i = 0; i < saidas.size(); ++i) {
    donos[i].reset(saidas[i]);
  }
  // The result is checked only after the strings are owned, so a failed call still frees any it
  // returned.
  OleCheck(resultado);
  for (std::size_t i = 0; i < saidas.size(); ++i) {
    dados.textos[i] = Utf8DeBstr(donos[i].get());
  }
  return dados;
}

double VolumeFusion(std::string_view texto) {
  const auto erro = [&] {
    return EConvertError("'" + std::string(texto) + "' is not a valid floating point value");
  };
  // The grammar is checked first because from_chars alone also accepts forms such as "inf", "nan"
  // or a trailing-free prefix, which this rule rejects.
  if (!DecimalComPonto(texto)) {
    throw erro();
  }
  // from_chars takes no leading "+".
  const std::string_view numero = texto.front() == '+' ? texto.substr(1) : texto;
  double valor = 0;
  const auto [fim, falha] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
  // An exponent beyond double's range, such as "1e999", sets falha and throws the same
  // EConvertError.
  if (falha != std::errc() || fim != numero.data() + numero.size() || !std::isfinite(valor)) {
    throw erro();
  }
  return valor;
}

std::int32_t NumeroTanqueFusion(std::string_view referencia) {
  int numero = 0;
  // A reference such as "T1" throws EConvertError quoting it.
  if (!TryStrToInt(referencia, numero)) {
    throw EConvertError("'" + std::string(referencia) + "' is not a valid integer value");
  }
  return numero;
}

void ConectaNoFusion(TContextoLeitura& contexto, const std::string& endereco) {
  GravarLog("Conceta DLL Fusion");
  auto conexao = std::make_unique<TConexaoFusion>(TFusionInterop::Criar());
  TFusionInterop& fusion = conexao->Fusion;
  // Kept from here on, so the thread releases it even when the connection fails.
  contexto.conexao = std::move(conexao);
  GravarLog("Conectado DLL Fusion");
  fusion.Conectar(endereco);
  GravarLog("Conectado FusionConnect");
  // Only kFusionNaoConectado logs "Não conectado". Every other state is logged as connected, and
  // neither case throws.
  GravarLog(fusion.EstadoConexao() == kFusionNaoConectado ? "Não conectado" : "Conectado");
}

void LeituraTanquesFusion(TContextoLeitura& contexto) {
  GravarLog("Leitura de Tanques Fusion");
  TFusionInterop& fusion = FusionDoContexto(contexto);
  TLoteTanques lote(contexto, TLoteTanques::Resposta::NaoRegistrar);
  if (contexto.dm.jcdsTanque.IsEmpty()) {
    return;
  }
  GravarLog("Ler Tanques");
  lote.LerTanques(
      [&](const TTanqueMedidor& tanque) {
        try {
          return LerTanqueFusion(fusion, tanque);
        } catch (const Exception& e) {
          GravarLog("ERRO NA LEITURA " + e.Message() + " TANQUE " + tanque.referencia + " " +
                    DataHoraAtual(contexto.relogio));
          throw;
        }
      },
      false);
  lote.Enviar(false);
}

const TFamiliaMedidor kFamiliaFusion{
    "FUSION",
    [](TContextoLeitura& contexto) {
      // The interop server's address is the IP setting of CONFIGURACAO, with kIpPadrao when it is
      // absent.
      ConectaNoFusion(contexto, contexto.ini.ReadString(veeder_ini::kConfiguracao, veeder_ini::kIp,
                                                        veeder_ini::kIpPadrao));
    },
    &LeituraTanquesFusion};

} // namespace sondex
