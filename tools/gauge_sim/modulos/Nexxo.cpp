// The Nexxo gauge family: its configuration, its answers to the measurement order and the data
// request, its own fault switches, the module that serves them and the simulator the tests run
// in-process.
#include "modulos/Nexxo.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace sondex::gauge_sim::nexxo {
namespace {

// The longest frame the gauge takes: "(" + two command characters + a tank number of up to
// three characters + check + ")".
constexpr std::size_t kMaximoQuadro = 8;

int Inteiro(const LinhaConfiguracao& linha, std::string_view texto, int maximo) {
  const double valor = NumeroNaLinha(linha, texto);
  if (valor < 0 || valor != std::floor(valor) || valor > maximo) {
    throw ErroNaLinha(linha, fmt::format("número inválido '{}'", texto));
  }
  return static_cast<int>(valor);
}

// One line of the gauge's own: tank and its fault switches.
bool LerLinhaNexxo(const LinhaConfiguracao& linha, ConfiguracaoNexxo& config) {
  if (linha.Tipo == "tank") {
    TanqueSimulado t;
    t.Numero = Inteiro(linha, linha.Primeiro, 99);
    for (const auto& [chave, valor] : linha.Pares) {
      if (chave == "volume") {
        t.Volume = Inteiro(linha, valor, 999999);
      } else if (chave == "level") {
        t.Nivel = Inteiro(linha, valor, 999999);
      } else if (chave == "temperature") {
        t.Temperatura = NumeroNaLinha(linha, valor);
      } else if (chave == "water") {
        t.Agua = Inteiro(linha, valor, 99);
      } else {
        throw ChaveDesconhecida(linha, chave);
      }
    }
    config.Tanques.push_back(t);
    return true;
  }
  if (linha.Tipo != "fault") {
    return false;
  }
  const std::string chave = linha.Chave();
  if (chave == "other-tank") {
    config.Falhas.OutroTanque = true;
  } else if (chave == "late") {
    config.Falhas.Atrasado = Inteiro(linha, linha.Valor(), 99);
  } else {
    return false;
  }
  return true;
}

char Verificador(std::string_view corpo) {
  unsigned soma = 0;
  for (const char c : corpo) {
    soma += static_cast<unsigned char>(c);
  }
  soma %= 256;
  return soma == 0x28 ? '\x2A' : static_cast<char>(soma);
}

// The tank number of a body after its two command characters: digits only.
std::optional<int> NumeroTanque(std::string_view corpo) {
  const std::string_view numero = corpo.substr(2);
  if (numero.empty() || numero.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return std::atoi(std::string(numero).c_str());
}

// A frame starts at "(" and ends at the first ")" whose previous byte is the right check of the
// bytes between (a check may itself be ")"). Bytes before "(" are dropped, and so is a "(" that
// no valid frame follows.
class ModuloNexxo final : public ModuloMedidor {
public:
  explicit ModuloNexxo(ConfiguracaoNexxo config) : config_(std::move(config)) {}

  std::string_view Nome() const override { return "nexxo"; }

  bool LerLinha(const LinhaConfiguracao& linha) override {
    std::lock_guard lock(mutex_);
    return LerLinhaNexxo(linha, config_);
  }

  bool AtendeFluxo() const override { return true; }

  Troca AtenderFluxo(std::string_view recebidos) override {
    const auto inicio = recebidos.find('(');
    if (inicio == std::string_view::npos) {
      return {recebidos.size(), {}, {}};
    }
    if (inicio > 0) {
      return {inicio, {}, {}};
    }
    for (std::size_t fim = 4; fim < recebidos.size() && fim < kMaximoQuadro; ++fim) {
      const std::string_view corpo = recebidos.substr(1, fim - 2);
      if (recebidos[fim] == ')' && recebidos[fim - 1] == Verificador(corpo)) {
        return Atender(fim + 1, std::string(corpo));
      }
    }
    // Wait for the rest of a frame; past the longest one, this "(" starts none.
    return {recebidos.size() < kMaximoQuadro ? std::size_t{0} : std::size_t{1}, {}, {}};
  }

  void DefinirFalhas(const FalhasSimuladas& falhas) {
    std::lock_guard lock(mutex_);
    config_.Falhas = falhas;
  }

private:
  Troca Atender(std::size_t consumidos, std::string corpo) {
    std::lock_guard lock(mutex_);
    std::string resposta = RespostaNexxo(config_, corpo);
    // The late data answer is held back and goes out ahead of the next answer.
    if (corpo.starts_with("$H") && !resposta.empty() && NumeroTanque(corpo) &&
        *NumeroTanque(corpo) == config_.Falhas.Atrasado && !retida_) {
      retida_ = std::move(resposta);
      return {consumidos, std::move(corpo), std::nullopt};
    }
    if (retida_ && !resposta.empty()) {
      resposta = *retida_ + resposta;
      retida_.reset();
    }
    if (resposta.empty()) {
      return {consumidos, std::move(corpo), std::nullopt};
    }
    return {consumidos, std::move(corpo), std::move(resposta)};
  }

  std::mutex mutex_;
  ConfiguracaoNexxo config_;
  std::optional<std::string> retida_;
};

} // namespace

ConfiguracaoNexxo LerConfiguracao(std::string_view texto) {
  ConfiguracaoNexxo config;
  const FalhasComuns comuns = LerTextoConfiguracao(
      texto, [&config](const LinhaConfiguracao& linha) { return LerLinhaNexxo(linha, config); });
  static_cast<FalhasComuns&>(config.Falhas) = comuns;
  return config;
}

std::string QuadroNexxo(std::string_view corpo) {
  return "(" + std::string(corpo) + Verificador(corpo) + ")";
}

std::string RespostaNexxo(const ConfiguracaoNexxo& config, std::string_view corpo) {
  const bool medida = corpo.starts_with("@M");
  if (!medida && !corpo.starts_with("$H")) {
    return {};
  }
  const std::optional<int> numero = NumeroTanque(corpo);
  const TanqueSimulado* tanque = nullptr;
  for (const auto& t : config.Tanques) {
    if (numero && t.Numero == *numero) {
      tanque = &t;
    }
  }
  if (tanque == nullptr) {
    return {};
  }
  if (medida) {
    return QuadroNexxo(corpo);
  }
  const int nomeado = config.Falhas.OutroTanque ? (tanque->Numero + 1) % 100 : tanque->Numero;
  const long decimos = std::lround(std::fabs(tanque->Temperatura) * 10);
  return QuadroNexxo(fmt::format("{:02d}D{:06d}{}{:04d}{:02d}{:06d}", nomeado, tanque->Nivel,
                                 tanque->Temperatura < 0 ? '-' : '+', decimos % 10000, tanque->Agua,
                                 tanque->Volume));
}

std::unique_ptr<ModuloMedidor> CriarModuloNexxo() {
  return std::make_unique<ModuloNexxo>(ConfiguracaoNexxo{});
}

SimuladorNexxo::SimuladorNexxo(const ConfiguracaoNexxo& config)
    : SimuladorMedidor(std::make_unique<ModuloNexxo>(config), config.Falhas) {}

void SimuladorNexxo::DefinirFalhas(const FalhasSimuladas& falhas) {
  static_cast<ModuloNexxo&>(Modulo()).DefinirFalhas(falhas);
  DefinirFalhasComuns(falhas);
}

} // namespace sondex::gauge_sim::nexxo
