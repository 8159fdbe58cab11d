// The Telemed gauge families: the first generation's short text requests, the second generation's
// framed requests on the serial line, and the second generation's HTTP interface.
#include "modulos/Telemed.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace sondex::gauge_sim::telemed {
namespace {

// Second-generation frame delimiters: STX opens a frame, and ETX closes its body, followed by one
// checksum byte.
constexpr char kStx = '\x02';
constexpr char kEtx = '\x03';

// Accepts one to three digits with a value of at least 1. "007" gives 7, while "0", "1000" or "-1"
// throw.
int NumeroTanque(const LinhaConfiguracao& linha, std::string_view texto) {
  if (texto.empty() || texto.size() > 3 ||
      texto.find_first_not_of("0123456789") != std::string_view::npos) {
    throw ErroNaLinha(linha, fmt::format("tanque '{}' não é um número de 1 a 999", texto));
  }
  const int numero = std::stoi(std::string(texto));
  if (numero < 1) {
    throw ErroNaLinha(linha, fmt::format("tanque '{}' não é um número de 1 a 999", texto));
  }
  return numero;
}

bool LerLinhaTelemed(const LinhaConfiguracao& linha, ConfiguracaoTelemed& config) {
  if (linha.Tipo == "tank") {
    TanqueTelemed t;
    t.Numero = NumeroTanque(linha, linha.Primeiro);
    for (const auto& [chave, valor] : linha.Pares) {
      if (chave == "volume") {
        t.Volume = NumeroNaLinha(linha, valor);
      } else if (chave == "layout" && (valor == "short" || valor == "long")) {
        t.Longa = valor == "long";
      } else {
        throw ChaveDesconhecida(linha, chave);
      }
    }
    config.Tanques.push_back(t);
  } else if (linha.Tipo == "password") {
    if (linha.Primeiro.empty()) {
      throw ErroNaLinha(linha, "senha vazia");
    }
    config.Senha = linha.Primeiro;
  } else if (linha.Tipo == "volume-text") {
    config.VolumeTexto = true;
  } else if (linha.Tipo == "fault") {
    const std::string chave = linha.Chave();
    auto& f = config.Falhas;
    if (chave == "silent-tank") {
      // Each silent-tank line adds one number, so several tanks can be silenced.
      f.TanquesMudos.push_back(NumeroTanque(linha, linha.Valor()));
    } else if (chave == "other-tank") {
      f.OutroTanque = true;
    } else if (chave == "no-id") {
      f.SemId = true;
    } else if (chave == "refuse-password") {
      f.RecusaSenha = true;
    } else if (chave == "refuse-reading") {
      f.RecusaLeitura = true;
    } else {
      // Unlisted fault keys return false, so the caller's shared parser gets the line.
      return false;
    }
  } else {
    return false;
  }
  return true;
}

// The tank a request names (digits, leading zeros allowed), unless it is unknown or silent.
const TanqueTelemed* AcharTanque(const ConfiguracaoTelemed& config, std::string_view texto) {
  // Uses the same digit rule as NumeroTanque but without throwing, and "0042" is refused for its
  // length. Silence is checked before the tank list, so a silent tank looks exactly like an
  // unknown one to callers. The first configured tank with the number wins.
  if (texto.empty() || texto.size() > 3 ||
      texto.find_first_not_of("0123456789") != std::string_view::npos) {
    return nullptr;
  }
  const int numero = std::stoi(std::string(texto));
  const auto& mudos = config.Falhas.TanquesMudos;
  if (std::find(mudos.begin(), mudos.end(), numero) != mudos.end()) {
    return nullptr;
  }
  for (const auto& tanque : config.Tanques) {
    if (tanque.Numero == numero) {
      return &tanque;
    }
  }
  return nullptr;
}

// Under OutroTanque, tank 999 becomes 1000. The serial answers reduce it to their width (modulo
// 100 in V1, 1000 in V2); the HTTP reading does not.
int NumeroRespondido(const ConfiguracaoTelemed& config, const TanqueTelemed& tanque) {
  return config.Falhas.OutroTanque ? tanque.Numero + 1 : tanque.Numero;
}

// Whole litres in six digits, as the serial answers carry them.
std::string VolumeSeisDigitos(double volume) {
  // Rounds to whole litres and clamps to six digits. 1234.6 gives "001235", and a negative volume
  // gives "000000".
  return fmt::format("{:06d}", std::clamp(static_cast<int>(std::lround(volume)), 0, 999999));
}

nlohmann::ordered_json Erro(std::string_view mensagem) {
  return {{"Erro", mensagem}};
}

RespostaHttp Json(const nlohmann::ordered_json& corpo, int status = 200) {
  return {status, "application/json", corpo.dump(), {}};
}

// The first pair with the name wins. A missing parameter reads as empty text, so "/MT/" without a
// tanque parameter gets "Tanque inexistente".
std::string Parametro(const PedidoHttp& pedido, std::string_view nome) {
  for (const auto& [chave, valor] : pedido.Parametros) {
    if (chave == nome) {
      return valor;
    }
  }
  return {};
}

class ModuloTelemed final : public ModuloMedidor {
public:
  ModuloTelemed(bool segundaGeracao, ConfiguracaoTelemed config)
      : segundaGeracao_(segundaGeracao), config_(std::move(config)) {}

  // The generation chosen at construction decides the module's name, its serial protocol and
  // whether HTTP is served.
  std::string_view Nome() const override { return segundaGeracao_ ? "telemed_v2" : "telemed_v1"; }

  bool LerLinha(const LinhaConfiguracao& linha) override {
    std::lock_guard trava(mutex_);
    return LerLinhaTelemed(linha, config_);
  }

  bool AtendeFluxo() const override { return true; }

  Troca AtenderFluxo(std::string_view recebidos) override {
    std::lock_guard trava(mutex_);
    // One lock covers both protocols, since both read config_, which LerLinha can change.
    return segundaGeracao_ ? Fluxo_V2(recebidos) : Fluxo_V1(recebidos);
  }

  bool AtendeHttp() const override { return segundaGeracao_; }

  RespostaHttp AtenderHttp(const PedidoHttp& pedido) override {
    std::lock_guard trava(mutex_);
    return RespostaTelemedHttp(config_, pedido);
  }

private:
  // "*2" + tank + "*"; bytes before the first "*" are dropped, and so is a "*" that does not
  // start "*2".
  Troca Fluxo_V1(std::string_view recebidos) const {
    // Tracing "xx*205*": the first call drops "xx", and the next takes "*205*" whole and asks for
    // tank text "05". A buffer starting "*3" drops one byte. With no closing "*", nothing is
    // taken, and there is no size limit.
    const auto inicio = recebidos.find('*');
    if (inicio == std::string_view::npos) {
      return {recebidos.size(), {}, {}};
    }
    if (inicio > 0) {
      return {inicio, {}, {}};
    }
    // A lone "*" waits for the byte that decides whether it starts "*2".
    if (recebidos.size() < 2) {
      return {0, {}, {}};
    }
    if (recebidos[1] != '2') {
      return {1, {}, {}};
    }
    const auto fim = recebidos.find('*', 2);
    if (fim == std::string_view::npos) {
      return {0, {}, {}};
    }
    std::string pedido(recebidos.substr(0, fim + 1));
    std::string resposta = RespostaTelemed_V1(config_, recebidos.substr(2, fim - 2));
    // An unknown or silent tank still consumes its request, which is recorded without an answer.
    if (resposta.empty()) {
      return {fim + 1, std::move(pedido), std::nullopt};
    }
    return {fim + 1, std::move(pedido), std::move(resposta)};
  }

  // STX + body + ETX + checksum, or the read-all command STX "MA" + 0x00 (no ETX, no answer).
  // Bytes before STX are dropped; a frame whose checksum does not match gets no answer.
  Troca Fluxo_V2(std::string_view recebidos) const {
    const auto inicio = recebidos.find(kStx);
    if (inicio == std::string_view::npos) {
      return {recebidos.size(), {}, {}};
    }
    if (inicio > 0) {
      return {inicio, {}, {}};
    }
    // Built with an explicit length because the command ends in a NUL byte, which a plain literal
    // would cut off.
    const std::string_view lerTodos("\x02MA\x00", 4);
    // True also while the buffer holds only a prefix of the command, such as "\x02" or "\x02M".
    // Those bytes then wait below instead of being read as a frame. "\x02MAX" fails here and is
    // handled as a frame.
    if (lerTodos.starts_with(recebidos.substr(0, 4))) {
      if (recebidos.size() < lerTodos.size()) {
        return {0, {}, {}};
      }
      // Consumed and recorded as "MA", but never answered.
      return {lerTodos.size(), "MA", std::nullopt};
    }
    const auto fim = recebidos.find(kEtx, 1);
    // Nothing is taken until both the ETX and the checksum byte after it have arrived.
    if (fim == std::string_view::npos || fim + 1 >= recebidos.size()) {
      return {0, {}, {}};
    }
    const std::string_view corpo = recebidos.substr(1, fim - 1);
    // The checksum covers the body and ETX but not STX, matching QuadroTelemed.
    const bool confere = ChecksumTelemed(std::string(corpo) + kEtx) == recebidos[fim + 1];
    std::string resposta = confere ? RespostaTelemed_V2(config_, corpo) : std::string();
    std::string pedido(corpo);
    if (resposta.empty()) {
      // The frame is consumed including its checksum byte (fim + 2). A bad checksum, an unknown
      // body or a silent tank all leave it unanswered.
      return {fim + 2, std::move(pedido), std::nullopt};
    }
    return {fim + 2, std::move(pedido), std::move(resposta)};
  }

  bool segundaGeracao_;
  std::mutex mutex_;
  ConfiguracaoTelemed config_;
};

} // namespace

char ChecksumTelemed(std::string_view texto) {
  // XOR of every byte: "AB" gives 0x41 ^ 0x42 = 0x03, and empty text gives 0.
  unsigned char lcr = 0;
  for (const char c : texto) {
    lcr ^= static_cast<unsigned char>(c);
  }
  return static_cast<char>(lcr);
}

std::string QuadroTelemed(std::string_view corpo) {
  const std::string verificado = std::string(corpo) + kEtx;
  // Body "ID01" becomes STX, "ID01", ETX, then the XOR of "ID01" and ETX.
  return kStx + verificado + ChecksumTelemed(verificado);
}

std::string RespostaTelemed_V1(const ConfiguracaoTelemed& config, std::string_view tanque) {
  const TanqueTelemed* t = AcharTanque(config, tanque);
  if (t == nullptr) {
    return {};
  }
  // No digits around the volume: the reader looks for the tank number's first occurrence, and
  // another tank's answer must not offer it in the middle of a field.
  return fmt::format("{} VOLUME{}\r", NumeroRespondido(config, *t) % 100,
                     VolumeSeisDigitos(t->Volume));
}

std::string RespostaTelemed_V2(const ConfiguracaoTelemed& config, std::string_view corpo) {
  if (corpo == "ID01") {
    // This is the handshake; under SemId its answer starts "OK01" instead of "ID01".
    return QuadroTelemed(config.Falhas.SemId ? "OK01TELEMED" : "ID01TELEMED");
  }
  if (!corpo.starts_with("LM")) {
    return {};
  }
  // Everything after "LM" is the tank text, so "LM7" and "LM007" both name tank 7, while "LM0007"
  // names none.
  const TanqueTelemed* t = AcharTanque(config, corpo.substr(2));
  if (t == nullptr) {
    return {};
  }
  // Tank 7 gives "LM007". The short answer is then 23 characters and the long one 46. The
  // temperature and height texts are fixed whatever the volume.
  const std::string numero = fmt::format("LM{:03d}", NumeroRespondido(config, *t) % 1000);
  const std::string volume = VolumeSeisDigitos(t->Volume);
  // Short: temperature and height ahead of the volume. Long: also product, water and ullage,
  // and the capacity after it.
  return QuadroTelemed(t->Longa ? numero + "P1T+021.5H0950W0000U0015000" + volume + "C0020000"
                                : numero + "T+021.5H0950" + volume);
}

RespostaHttp RespostaTelemedHttp(const ConfiguracaoTelemed& config, const PedidoHttp& pedido) {
  // The method is checked before the path, so a non-POST request gets 405 even on an unknown path.
  if (pedido.Metodo != "POST") {
    return {405, "text/plain", "", {}};
  }
  if (pedido.Caminho == "/CL/") {
    return Json(nlohmann::ordered_json::object());
  }
  if (pedido.Caminho == "/OP/") {
    // Without an ID parameter, the configured password is compared with empty text.
    if (config.Falhas.RecusaSenha || Parametro(pedido, "ID") != config.Senha) {
      return Json(Erro("Senha inválida"));
    }
    return Json({{"Status", "Conectado"}});
  }
  if (pedido.Caminho == "/MT/") {
    if (config.Falhas.RecusaLeitura) {
      return Json(Erro("Leitura indisponível"));
    }
    const std::string numero = Parametro(pedido, "tanque");
    const auto& mudos = config.Falhas.TanquesMudos;
    const TanqueTelemed* t = AcharTanque(config, numero);
    if (t == nullptr) {
      // AcharTanque returns null for unknown and silent tanks alike, so silence is checked again
      // here. The same digit rule also keeps stoi to at most three digits.
      const bool mudo = !numero.empty() &&
                        numero.find_first_not_of("0123456789") == std::string::npos &&
                        numero.size() <= 3 &&
                        std::find(mudos.begin(), mudos.end(), std::stoi(numero)) != mudos.end();
      // A silent tank: the interface could not reach the gauge.
      return mudo ? RespostaHttp{500, "text/plain", "", {}} : Json(Erro("Tanque inexistente"));
    }
    // The number is not reduced here: tank 999 under OutroTanque reports 1000.
    nlohmann::ordered_json leitura{{"Tanque", NumeroRespondido(config, *t)}};
    if (config.VolumeTexto) {
      // Two decimals with a comma, so 1234.5 becomes "1234,50".
      std::string texto = fmt::format("{:.2f}", t->Volume);
      std::replace(texto.begin(), texto.end(), '.', ',');
      leitura["VolumeMedido"] = texto;
    } else {
      leitura["VolumeMedido"] = t->Volume;
    }
    // The single reading is wrapped in a one-element array.
    return Json({{"LeituraTanque", nlohmann::ordered_json::array({leitura})}});
  }
  return {404, "text/plain", "", {}};
}

ConfiguracaoTelemed LerConfiguracao(std::string_view texto) {
  ConfiguracaoTelemed config;
  const FalhasComuns comuns = LerTextoConfiguracao(
      texto, [&config](const LinhaConfiguracao& linha) { return LerLinhaTelemed(linha, config); });
  // Assigning only the FalhasComuns base keeps the silent tanks and other own switches that the
  // callback already wrote.
  static_cast<FalhasComuns&>(config.Falhas) = comuns;
  return config;
}

std::unique_ptr<ModuloMedidor> CriarModuloTelemed_V1() {
  // Starts with no tanks and the default password; tanks and switches arrive later through
  // LerLinha.
  return std::make_unique<ModuloTelemed>(false, ConfiguracaoTelemed{});
}

std::unique_ptr<ModuloMedidor> CriarModuloTelemed_V2() {
  return std::make_unique<ModuloTelemed>(true, ConfiguracaoTelemed{});
}

SimuladorTelemed::SimuladorTelemed(bool segundaGeracao, const ConfiguracaoTelemed& config)
    : SimuladorMedidor(std::make_unique<ModuloTelemed>(segundaGeracao, config), config.Falhas) {}

} // namespace sondex::gauge_sim::telemed
