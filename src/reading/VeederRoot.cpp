// The Veeder-Root console exchanges over a link and the decoding of its inventory reply.
#include "reading/VeederRoot.h"

#include "platform/Clock.h"
#include "platform/Exception.h"
#include "reading/ClientSocket.h"
#include "reading/ConfiguracaoVeeder.h"
#include "reading/EstadoLeitura.h"
#include "reading/VeederRootNumeros.h"
#include "service/Global.h"

#include <algorithm>
#include <cstdint>

namespace sondex {
namespace {

int TempoEspera(const TIniFile& ini) {
  return std::max(
      0, ini.ReadInteger(veeder_ini::kConfiguracao, veeder_ini::kTempo, veeder_ini::kTempoPadrao));
}

// Logs the line and restarts the process; should the restart come back, the failure is raised.
[[noreturn]] void FalhaDaPorta(const std::string& linha) {
  GravarLog(linha);
  ReiniciaProcesso();
  throw EInOutError(linha);
}

std::string_view Trim(std::string_view texto) {
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string_view::npos) {
    return {};
  }
  const auto fim = texto.find_last_not_of(' ');
  return texto.substr(inicio, fim - inicio + 1);
}

} // namespace

std::string ComandoVeeder(std::string_view funcao, std::string_view tanque) {
  return std::string(1, kSoh) + std::string(funcao) + std::string(Trim(tanque));
}

std::string EcoVeeder(std::string_view texto) {
  const auto i = texto.find('i');
  return std::string(texto.substr(i == std::string_view::npos ? 0 : i, 6));
}

std::string getDadosVeederCom(const TIniFile& ini, TEnlace& porta, std::string_view comando,
                              std::size_t maximo) {
  porta.LimparBuffers();
  if (!porta.Conectado()) {
    FalhaDaPorta("Porta serial não pode ser inicializada !");
  }
  try {
    porta.Enviar(comando);
  } catch (const Exception&) {
    FalhaDaPorta("[Erro ao escrever na porta serial]" + std::string(comando));
  }
  Sleep(TempoEspera(ini));
  std::string resposta;
  try {
    resposta = porta.Receber(maximo);
  } catch (const Exception&) {
    FalhaDaPorta("[Erro ao ler a porta");
  }
  DefinirUltimaRespostaVeeder(resposta);
  return resposta;
}

std::string getDadosVeederSocket(const TIniFile& ini, TEnlace& socket, std::string_view comando) {
  // A reply that came after the previous exchange gave up would otherwise be read as this one's.
  socket.LimparBuffers();
  socket.Enviar(comando);
  Sleep(TempoEspera(ini));
  std::string texto = socket.Receber(TClientSocket::kMaximoRecepcao);
  const auto inicio = texto.find("i201");
  if (inicio != std::string::npos) {
    texto.erase(0, inicio);
  } else {
    std::erase_if(texto, [](char c) { return c == kSoh || c == kEtx; });
  }
  DefinirUltimaRespostaVeeder(texto);
  return texto;
}

bool DecompoeStringVeeder(std::string_view resposta) {
  const std::string_view texto = resposta.substr(0, kTamanhoRespostaInventario);
  const std::int64_t deslocamento = PosicaoCamposVeeder();
  // The echo "i201" sits right before the offset's first field position: anything else means the
  // fields are not where the offset says (noise ahead of the reply, or the wrong "POSICAO").
  const bool alinhada = deslocamento >= 0 &&
                        static_cast<std::uint64_t>(deslocamento) + 33 <= texto.size() &&
                        texto.substr(static_cast<std::size_t>(deslocamento), 4) == "i201";
  if (!alinhada) {
    GravarLog("2-Erro decompomdo string veeder->" + std::string(resposta));
    return false;
  }
  ValoresVeeder valores{};
  for (std::size_t campo = 0; campo < valores.size(); ++campo) {
    // Positions count from 1: field n starts at offset + 26 + 8 * (n - 1).
    const std::size_t inicio = static_cast<std::size_t>(deslocamento) + 25 + 8 * campo;
    if (inicio < texto.size()) {
      valores[campo] = ConverteFloatVeeder(texto.substr(inicio, 8));
    }
  }
  DefinirValoresVeeder(valores);
  return true;
}

} // namespace sondex
