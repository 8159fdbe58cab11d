// The MEDTEST gauge family: its configuration, its 32-byte blocks and its own fault switches, the
// module that serves them and the simulator the tests run in-process.
#include "modulos/MedTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <optional>

namespace sondex::gauge_sim::medtest {
namespace {

// Byte 0 of an order request; kPoll is byte 0 of a poll.
constexpr std::uint8_t kOrdem = 0x37;
constexpr std::uint8_t kPoll = 0x33;
// The data block types, in the order SequenciaBlocos sends them.
constexpr std::array<std::uint8_t, 3> kTipos = {0x33, 0x34, 0x38};

// The block type and first byte of tank n's value.
std::optional<std::pair<std::uint8_t, std::size_t>> Lugar(int n) {
  // Each tank takes four bytes. Tank 6 lands on bytes 27 to 30 of block 0x33, just before end byte
  // 31; tank 13 on bytes 26 to 29 of 0x34; tank 16 on bytes 10 to 13 of 0x38.
  if (n >= 1 && n <= 6) {
    return std::pair<std::uint8_t, std::size_t>{0x33, 7 + 4 * (n - 1)};
  }
  if (n >= 7 && n <= 13) {
    return std::pair<std::uint8_t, std::size_t>{0x34, 2 + 4 * (n - 7)};
  }
  if (n >= 14 && n <= 16) {
    return std::pair<std::uint8_t, std::size_t>{0x38, 2 + 4 * (n - 14)};
  }
  return std::nullopt;
}

// Accepts only the spellings "0x33", "0x34" and "0x38"; the two format calls give the same text
// for these digits.
std::uint8_t TipoNaLinha(const LinhaConfiguracao& linha, std::string_view texto) {
  for (const std::uint8_t tipo : kTipos) {
    if (texto == fmt::format("0x{:02x}", tipo) || texto == fmt::format("0x{:02X}", tipo)) {
      return tipo;
    }
  }
  throw ErroNaLinha(linha, fmt::format("tipo de bloco '{}' não é 0x33, 0x34 ou 0x38", texto));
}

bool LerLinhaMedTest(const LinhaConfiguracao& linha, ConfiguracaoMedTest& config) {
  if (linha.Tipo == "tank") {
    const double numero = NumeroNaLinha(linha, linha.Primeiro);
    // 2.5 casts to 2, which has a place, and then fails the whole-number check.
    if (!Lugar(static_cast<int>(numero)) || numero != static_cast<int>(numero)) {
      throw ErroNaLinha(linha, fmt::format("tanque '{}' fora de 1 a 16", linha.Primeiro));
    }
    std::optional<std::int32_t> volume;
    for (const auto& [chave, valor] : linha.Pares) {
      if (chave != "volume") {
        throw ChaveDesconhecida(linha, chave);
      }
      // A repeated volume keeps the last one, converted to int32_t.
      volume = static_cast<std::int32_t>(NumeroNaLinha(linha, valor));
    }
    if (!volume) {
      throw ErroNaLinha(linha, "tanque sem volume");
    }
    config.Volumes[static_cast<int>(numero)] = *volume;
    return true;
  }
  if (linha.Tipo != "fault") {
    return false;
  }
  const std::string chave = linha.Chave();
  FalhasMedTest& f = config.Falhas;
  if (chave == "end-zero") {
    f.FimZero = true;
  } else if (chave == "bad-byte1") {
    f.Byte1Invalido = true;
  } else if (chave == "repeat-block") {
    f.BlocoRepetido = true;
  } else if (chave == "endless") {
    f.SemFim = true;
  } else if (chave == "missing") {
    // missing may repeat; each such line adds one more block type to leave out.
    f.Faltando.push_back(TipoNaLinha(linha, linha.Valor()));
  } else {
    return false;
  }
  return true;
}

// A request block has the command in byte 0 and the other 31 bytes zero; incoming requests are
// matched against it byte for byte.
Bloco Pedido(std::uint8_t comando) {
  Bloco b{};
  b[0] = comando;
  return b;
}

std::string Bytes(const Bloco& b) {
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// Upper-case hex pairs separated by spaces, such as "37 00 01".
std::string Hexadecimal(std::string_view bytes) {
  std::string texto;
  for (const char c : bytes) {
    texto += fmt::format("{}{:02X}", texto.empty() ? "" : " ", static_cast<unsigned char>(c));
  }
  return texto;
}

// A request is 32 bytes: 0x37 (order) or 0x33 (next block), the other 31 bytes 0. The answers to
// the polls after an order go out one per poll; before any order, and once they are all out, a
// poll gets no answer.
class ModuloMedTest final : public ModuloMedidor {
public:
  explicit ModuloMedTest(ConfiguracaoMedTest config) : config_(std::move(config)) {}

  std::string_view Nome() const override { return "medtest"; }

  bool LerLinha(const LinhaConfiguracao& linha) override {
    std::lock_guard lock(mutex_);
    return LerLinhaMedTest(linha, config_);
  }

  bool AtendeFluxo() const override { return true; }

  Troca AtenderFluxo(std::string_view recebidos) override {
    // Nothing is consumed until a whole 32-byte request has arrived.
    if (recebidos.size() < 32) {
      return {0, {}, {}};
    }
    const std::string pedido(recebidos.substr(0, 32));
    std::lock_guard lock(mutex_);
    // An order rebuilds the sequence from the current configuration and rewinds, so lines read
    // since then take effect at the next order.
    if (pedido == Bytes(Pedido(kOrdem))) {
      sequencia_ = SequenciaBlocos(config_);
      proximo_ = 0;
      return {32, "measure", std::nullopt};
    }
    if (pedido != Bytes(Pedido(kPoll))) {
      // Not a request of this gauge: recorded byte by byte, never answered.
      return {32, "invalid " + Hexadecimal(pedido), std::nullopt};
    }
    // No answer comes before any order, when every type is missing, or once all blocks have gone
    // out. With endless, proximo_ wraps: with 3 blocks, the fourth poll gets block 0 again.
    if (sequencia_.empty() || (proximo_ >= sequencia_.size() && !config_.Falhas.SemFim)) {
      return {32, "poll", std::nullopt};
    }
    const Bloco& bloco = sequencia_[proximo_ % sequencia_.size()];
    ++proximo_;
    return {32, "poll", Bytes(bloco)};
  }

private:
  std::mutex mutex_;
  ConfiguracaoMedTest config_;
  std::vector<Bloco> sequencia_;
  std::size_t proximo_ = 0;
};

} // namespace

ConfiguracaoMedTest LerConfiguracao(std::string_view texto) {
  ConfiguracaoMedTest config;
  const FalhasComuns comuns = LerTextoConfiguracao(
      texto, [&config](const LinhaConfiguracao& linha) { return LerLinhaMedTest(linha, config); });
  static_cast<FalhasComuns&>(config.Falhas) = comuns;
  return config;
}

// Byte 31 is 1 in a good block. Each configured tank whose place is in this type writes volume
// plus acrescimo little-endian, so 1000 gives E8 03 00 00; all other bytes stay zero.
Bloco BlocoDados(const ConfiguracaoMedTest& config, std::uint8_t tipo, std::int32_t acrescimo) {
  Bloco bloco{};
  bloco[0] = tipo;
  bloco[31] = 1;
  for (const auto& [tanque, volume] : config.Volumes) {
    const auto lugar = Lugar(tanque);
    if (!lugar || lugar->first != tipo) {
      continue;
    }
    // Converting to uint32_t keeps the two's-complement bits, so -1 gives FF FF FF FF.
    const auto bits = static_cast<std::uint32_t>(volume + acrescimo);
    for (std::size_t i = 0; i < 4; ++i) {
      bloco[lugar->second + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
  }
  return bloco;
}

// Each type that is not missing adds its faulty copies before its good block. Example: end-zero
// and bad-byte1 together, with nothing missing, give 9 blocks; repeat-block adds a tenth, a 0x33
// block with every volume raised by 1000.
std::vector<Bloco> SequenciaBlocos(const ConfiguracaoMedTest& config) {
  const FalhasMedTest& f = config.Falhas;
  std::vector<Bloco> blocos;
  for (const std::uint8_t tipo : kTipos) {
    if (std::find(f.Faltando.begin(), f.Faltando.end(), tipo) != f.Faltando.end()) {
      continue;
    }
    const Bloco bloco = BlocoDados(config, tipo);
    if (f.FimZero) {
      Bloco ruim = bloco;
      ruim[31] = 0;
      blocos.push_back(ruim);
    }
    if (f.Byte1Invalido) {
      Bloco ruim = bloco;
      ruim[1] = 2;
      blocos.push_back(ruim);
    }
    blocos.push_back(bloco);
  }
  if (f.BlocoRepetido) {
    blocos.push_back(BlocoDados(config, 0x33, 1000));
  }
  return blocos;
}

std::unique_ptr<ModuloMedidor> CriarModuloMedTest() {
  // Starts with no tanks; the configuration lines fill it through LerLinha.
  return std::make_unique<ModuloMedTest>(ConfiguracaoMedTest{});
}

// Like SimuladorMedLiq, the module gets the whole configuration and the simulator only its common
// switches.
SimuladorMedTest::SimuladorMedTest(const ConfiguracaoMedTest& config)
    : SimuladorMedidor(std::make_unique<ModuloMedTest>(config), config.Falhas) {}

} // namespace sondex::gauge_sim::medtest
