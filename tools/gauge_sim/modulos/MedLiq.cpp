// The MEDLIQ gauge family: its configuration, its acknowledgement and answer and its own fault
// switches, the module that serves them and the simulator the tests run in-process.
#include "modulos/MedLiq.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>

namespace sondex::gauge_sim::medliq {
namespace {

// Returns true for a line it took and false for a type or fault key it does not know; throws for a
// bad value.
bool LerLinhaMedLiq(const LinhaConfiguracao& linha, ConfiguracaoMedLiq& config) {
  if (linha.Tipo == "tank") {
    const double numero = NumeroNaLinha(linha, linha.Primeiro);
    // Tank numbers must be whole: 2.5 fails because it differs from its int cast, 2.
    if (numero < 1 || numero > 99 || numero != static_cast<int>(numero)) {
      throw ErroNaLinha(linha, fmt::format("tanque '{}' fora de 1 a 99", linha.Primeiro));
    }
    bool comVolume = false;
    // Every pair must be volume. A repeated volume keeps the last one, cut to a whole number.
    for (const auto& [chave, valor] : linha.Pares) {
      if (chave != "volume") {
        throw ChaveDesconhecida(linha, chave);
      }
      config.Volumes[static_cast<int>(numero)] =
          static_cast<long long>(NumeroNaLinha(linha, valor));
      comVolume = true;
    }
    if (!comVolume) {
      throw ErroNaLinha(linha, "tanque sem volume");
    }
    return true;
  }
  if (linha.Tipo == "measure") {
    const double ms = NumeroNaLinha(linha, linha.Primeiro);
    if (ms < 0) {
      throw ErroNaLinha(linha, "tempo de medição negativo");
    }
    // Fractions of a millisecond are dropped.
    config.MedicaoMs = static_cast<int>(ms);
    return true;
  }
  if (linha.Tipo != "fault") {
    return false;
  }
  const std::string chave = linha.Chave();
  FalhasMedLiq& f = config.Falhas;
  if (chave == "wrong-ack") {
    f.ConfirmacaoErrada = true;
  } else if (chave == "ack-newline") {
    f.ConfirmacaoComLinha = true;
  } else if (chave == "short-answer") {
    f.RespostaCurta = true;
  } else if (chave == "no-answer") {
    f.SemResposta = true;
  } else {
    return false;
  }
  return true;
}

// A request is the 14 characters of the command; nothing ends it. Bytes that cannot start it are
// recorded as invalid and dropped. The command is acknowledged at once; the answer follows after
// the measure time.
class ModuloMedLiq final : public ModuloMedidor {
public:
  explicit ModuloMedLiq(ConfiguracaoMedLiq config) : config_(std::move(config)) {}

  std::string_view Nome() const override { return "medliq"; }

  // config_ is only changed under the same mutex that AtenderFluxo holds while it reads it.
  bool LerLinha(const LinhaConfiguracao& linha) override {
    std::lock_guard lock(mutex_);
    return LerLinhaMedLiq(linha, config_);
  }

  bool AtendeFluxo() const override { return true; }

  // Compares what has arrived with the same-length start of the command. Example: "C67B" matches
  // the first 4 characters, so 0 bytes are consumed and the module waits for more.
  Troca AtenderFluxo(std::string_view recebidos) override {
    const std::size_t comum = std::min(recebidos.size(), kComando.size());
    if (recebidos.substr(0, comum) == kComando.substr(0, comum)) {
      if (recebidos.size() < kComando.size()) {
        return {0, {}, {}};
      }
      std::lock_guard lock(mutex_);
      // All 14 bytes are consumed, recorded as the command and acknowledged at once. The answer is
      // queued in Depois to go out MedicaoMs later.
      Troca troca{kComando.size(), std::string(kComando), Confirmacao(config_)};
      if (!config_.Falhas.SemResposta) {
        troca.Depois.push_back({Resposta(config_), config_.MedicaoMs});
      }
      return troca;
    }
    // Up to the next byte that could start the command.
    std::size_t fim = recebidos.find(kComando.front(), 1);
    if (fim == std::string_view::npos) {
      fim = recebidos.size();
    }
    return {fim, "invalid " + std::string(recebidos.substr(0, fim)), std::nullopt};
  }

private:
  std::mutex mutex_;
  ConfiguracaoMedLiq config_;
};

} // namespace

ConfiguracaoMedLiq LerConfiguracao(std::string_view texto) {
  ConfiguracaoMedLiq config;
  const FalhasComuns comuns = LerTextoConfiguracao(
      texto, [&config](const LinhaConfiguracao& linha) { return LerLinhaMedLiq(linha, config); });
  // The common switches parsed by LerTextoConfiguracao fill the FalhasComuns part of Falhas.
  static_cast<FalhasComuns&>(config.Falhas) = comuns;
  return config;
}

// wrong-ack takes precedence over ack-newline.
std::string Confirmacao(const ConfiguracaoMedLiq& config) {
  if (config.Falhas.ConfirmacaoErrada) {
    return "*?";
  }
  return config.Falhas.ConfirmacaoComLinha ? "?*\r\n" : "?*";
}

// The third item counts configured tanks, not the highest tank number. Example: Volumes {1: 500,
// 3: 700} gives "0,0,2,500,0,700", and a short answer cuts that to "0,0,2,500,".
std::string Resposta(const ConfiguracaoMedLiq& config) {
  const int ultimo = config.Volumes.empty() ? 0 : config.Volumes.rbegin()->first;
  std::string texto = fmt::format("0,0,{}", config.Volumes.size());
  for (int tanque = 1; tanque <= ultimo; ++tanque) {
    const auto volume = config.Volumes.find(tanque);
    texto += fmt::format(",{}", volume == config.Volumes.end() ? 0 : volume->second);
  }
  if (config.Falhas.RespostaCurta) {
    texto.resize(std::min<std::size_t>(texto.size(), 10));
  }
  return texto;
}

// Starts with no tanks and a 5000 ms measure; the configuration lines fill it through LerLinha.
std::unique_ptr<ModuloMedidor> CriarModuloMedLiq() {
  return std::make_unique<ModuloMedLiq>(ConfiguracaoMedLiq{});
}

// The module gets the whole configuration; the simulator's shared switches are its FalhasComuns
// part.
SimuladorMedLiq::SimuladorMedLiq(const ConfiguracaoMedLiq& config)
    : SimuladorMedidor(std::make_unique<ModuloMedLiq>(config), config.Falhas) {}

} // namespace sondex::gauge_sim::medliq
