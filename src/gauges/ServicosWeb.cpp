// What the families that read tanks from a vendor's web service share.
#include "gauges/ServicosWeb.h"

#include "backoffice/Field.h"
#include "platform/Exception.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "reading/LoteTanques.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace sondex {
namespace {

// It is atomic so a test may change the time-out while readers on other threads load it; every
// request reads it through TimeoutServicoWeb at the moment it is built.
std::atomic<int> timeoutServico{kTimeoutServicoWeb};

} // namespace

std::string EnderecoServico(std::string_view chave) {
  // The file is opened on every call, so an address edited in Conf/SondexWeb.ini is used by the
  // next request without a restart.
  const TIniFile enderecos(PastaConf() / "SondexWeb.ini");
  std::string endereco = enderecos.ReadString("ENDERECOS", chave, "");
  if (endereco.empty()) {
    throw GeneralError("Endereço do serviço não configurado: preencha a chave " +
                       std::string(chave) + " da seção ENDERECOS de Conf/SondexWeb.ini");
  }
  return endereco;
}

TRESTClient ClienteServico(const std::string& endereco, const TContextoLeitura& contexto) {
  TRESTClient cliente(endereco);
  cliente.SetCAArquivo(contexto.dm.JsonConnection1.CAArquivo());
  return cliente;
}

TContaServico LerContaServico(TIniFile& ini) {
  TContaServico conta{ini.ReadString(kAutentificacao, kLogin, ""),
                      ini.ReadString(kAutentificacao, kSenha, "")};
  if (conta.login.empty() || conta.senha.empty()) {
    GravarLog("Login ou senha não preenchidos no Service.Ini!");
    // Only the empty key is rewritten; a filled one is left as the operator wrote it.
    if (conta.senha.empty()) {
      ini.WriteString(kAutentificacao, kSenha, "");
    }
    if (conta.login.empty()) {
      ini.WriteString(kAutentificacao, kLogin, "");
    }
  }
  return conta;
}

int TextoParaInteiro(std::string_view texto) {
  int valor = 0;
  if (!TryStrToInt(texto, valor)) {
    throw EConvertError("'" + std::string(texto) + "' is not a valid integer value");
  }
  return valor;
}

bool NumeroDeTexto(std::string_view texto, double& valor) {
  const std::string t(texto);
  // strtod would skip a leading blank and accept the text, so such a text is refused before it is
  // parsed.
  if (t.empty() || std::isspace(static_cast<unsigned char>(t.front())) != 0) {
    return false;
  }
  char* fim = nullptr;
  errno = 0;
  const double v = std::strtod(t.c_str(), &fim);
  // The whole text must be consumed, with no range error and a finite result: with the C locale's
  // decimal point, "12,5" stops strtod at the comma and "inf" is not finite, so both fall to the
  // regional reading.
  if (fim != nullptr && *fim == '\0' && errno == 0 && std::isfinite(v)) {
    valor = v;
    return true;
  }
  return TryStrToFloat(t, valor);
}

std::string AutorizacaoBasica(std::string_view usuario, std::string_view senha) {
  static constexpr char kAlfabeto[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::string texto = std::string(usuario) + ":" + std::string(senha);
  std::string codificado;
  // Four output characters are written for each started group of three bytes: a 4-byte "user:pw"
  // text reserves (4 + 2) / 3 * 4 = 8.
  codificado.reserve((texto.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < texto.size(); i += 3) {
    const std::size_t resto = texto.size() - i;
    std::uint32_t bloco = static_cast<unsigned char>(texto[i]) << 16;
    if (resto > 1) {
      bloco |= static_cast<unsigned char>(texto[i + 1]) << 8;
    }
    if (resto > 2) {
      bloco |= static_cast<unsigned char>(texto[i + 2]);
    }
    codificado += kAlfabeto[(bloco >> 18) & 63];
    codificado += kAlfabeto[(bloco >> 12) & 63];
    // A last group of one byte gives two characters and "=="; a last group of two bytes gives
    // three characters and "=".
    codificado += resto > 1 ? kAlfabeto[(bloco >> 6) & 63] : '=';
    codificado += resto > 2 ? kAlfabeto[bloco & 63] : '=';
  }
  return "Basic " + codificado;
}

std::string MascararSegredos(std::string texto, std::initializer_list<std::string_view> segredos) {
  for (const std::string_view segredo : segredos) {
    // An empty secret would be found at every position, and replacing it inserts "****" without
    // the loop ever ending.
    if (segredo.empty()) {
      continue;
    }
    for (auto pos = texto.find(segredo); pos != std::string::npos;
         pos = texto.find(segredo, pos + 4)) {
      texto.replace(pos, segredo.size(), "****");
    }
  }
  return texto;
}

void LerTanquesServicoWeb(TContextoLeitura& contexto,
                          const std::function<double(const std::string& medidor)>& medir) {
  TLoteTanques lote(contexto);
  lote.LerTanques(
      [&medir](const TTanqueMedidor& tanque) {
        GravarLog("[Envio]" + tanque.medidor);
        const double valor = medir(tanque.medidor);
        GravarLog("Medida" + FloatToStr(valor));
        // A zero or negative volume is discarded, not uploaded as a measure.
        if (valor <= 0) {
          GravarLog("Medida não encontrada");
          return TLeituraTanque::Descartada();
        }
        return TLeituraTanque::Medida(valor);
      },
      false);
  lote.Enviar(false);
}

int TimeoutServicoWeb() {
  return timeoutServico.load();
}

void DefinirTimeoutServicoWeb(int milissegundos) {
  timeoutServico.store(milissegundos);
}

} // namespace sondex
