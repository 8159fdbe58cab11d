// The Veeder-Root console family: its configuration, its computer-format replies and its own fault
// switches, the module that serves them and the simulator the tests run in-process.
#include "modulos/Veeder.h"

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <stdexcept>

namespace sondex::gauge_sim::veeder {
namespace {

// Fixed reply for an unrecognised command or tank. It is returned as is, so neither the wrong-echo
// nor the wrong-checksum switch touches it.
constexpr std::string_view kDesconhecido = "\x01"
                                           "9999FF1B"
                                           "\x03";

// Exactly ten digits; only length and digits are checked, so a month of 13 passes.
std::string DataHora(const LinhaConfiguracao& linha, std::string_view texto) {
  if (texto.size() != 10 || texto.find_first_not_of("0123456789") != std::string_view::npos) {
    throw ErroNaLinha(linha, fmt::format("data e hora '{}' não é YYMMDDHHmm", texto));
  }
  return std::string(texto);
}

// Tank numbers stay text of exactly two digits. "01" is accepted and "1" throws, and lookups
// compare the text.
std::string NumeroTanque(const LinhaConfiguracao& linha, std::string_view texto) {
  if (texto.size() != 2 || texto.find_first_not_of("0123456789") != std::string_view::npos) {
    throw ErroNaLinha(linha, fmt::format("tanque '{}' não tem dois dígitos", texto));
  }
  return std::string(texto);
}

// One line of the console's own: clock, tank, delivery and its fault switches.
bool LerLinhaConsole(const LinhaConfiguracao& linha, ConfiguracaoConsole& config) {
  if (linha.Tipo == "clock") {
    config.DataHora = DataHora(linha, linha.Primeiro);
  } else if (linha.Tipo == "tank") {
    TanqueSimulado t;
    t.Numero = NumeroTanque(linha, linha.Primeiro);
    for (const auto& [chave, valor] : linha.Pares) {
      if (chave == "volume") {
        t.Volume = NumeroNaLinha(linha, valor);
      } else if (chave == "capacity") {
        t.Capacidade = NumeroNaLinha(linha, valor);
      } else if (chave == "product" && valor.size() == 1) {
        // Product must be one character and status four; any other length falls through to the
        // unknown-key error.
        t.Produto = valor[0];
      } else if (chave == "status" && valor.size() == 4) {
        t.Status = valor;
      } else {
        throw ChaveDesconhecida(linha, chave);
      }
    }
    config.Tanques.push_back(t);
  } else if (linha.Tipo == "delivery") {
    EntregaSimulada e;
    e.Tanque = NumeroTanque(linha, linha.Primeiro);
    for (const auto& [chave, valor] : linha.Pares) {
      if (chave == "start") {
        e.Inicio = DataHora(linha, valor);
      } else if (chave == "end") {
        e.Fim = DataHora(linha, valor);
      } else if (chave == "from") {
        e.VolumeInicio = NumeroNaLinha(linha, valor);
      } else if (chave == "to") {
        e.VolumeFim = NumeroNaLinha(linha, valor);
      } else {
        throw ChaveDesconhecida(linha, chave);
      }
    }
    // Both times are required, while from and to may be omitted.
    if (e.Inicio.empty() || e.Fim.empty()) {
      throw ErroNaLinha(linha, "entrega sem start ou end");
    }
    // Deliveries are kept in file order, which is the order Entregas reports them in.
    config.Entregas.push_back(e);
  } else if (linha.Tipo == "fault") {
    const std::string chave = linha.Chave();
    auto& f = config.Falhas;
    if (chave == "wrong-echo") {
      f.EcoErrado = true;
    } else if (chave == "zero-volume") {
      f.VolumeZero = true;
    } else if (chave == "negative-volume") {
      f.VolumeNegativo = true;
    } else if (chave == "unknown-tank") {
      f.TanqueDesconhecido = true;
    } else if (chave == "bad-checksum") {
      f.ChecksumErrado = true;
    } else {
      return false;
    }
  } else {
    return false;
  }
  return true;
}

// Local time as YYMMDDHHmm, the same form the clock line takes, so answers without a configured
// clock change from minute to minute.
std::string AgoraConsole() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return fmt::format("{:02d}{:02d}{:02d}{:02d}{:02d}", local.tm_year % 100, local.tm_mon + 1,
                     local.tm_mday, local.tm_hour, local.tm_min);
}

const TanqueSimulado* AcharTanque(const ConfiguracaoConsole& config, std::string_view numero) {
  // This switch hides every tank, so both commands get the fixed unknown reply.
  if (config.Falhas.TanqueDesconhecido) {
    return nullptr;
  }
  for (const auto& tanque : config.Tanques) {
    if (tanque.Numero == numero) {
      return &tanque;
    }
  }
  return nullptr;
}

std::string Eco(const ConfiguracaoConsole& config, std::string_view comando) {
  std::string eco(comando);
  if (config.Falhas.EcoErrado) {
    // Positions 4 and 5 hold the tank digits; they are digits because a two-digit tank has already
    // matched. Tank 07 is echoed as 08, and 99 as 00.
    const int tanque = (eco[4] - '0') * 10 + (eco[5] - '0');
    const std::string outro = fmt::format("{:02d}", (tanque + 1) % 100);
    eco.replace(4, 2, outro);
  }
  return eco;
}

double VolumeInformado(const ConfiguracaoConsole& config, double volume) {
  // Zero wins when both switches are set. Only the two reported volume fields use this value; the
  // ullage and height fields use the configured volume.
  if (config.Falhas.VolumeZero) {
    return 0;
  }
  if (config.Falhas.VolumeNegativo) {
    return -100;
  }
  return volume;
}

std::string Inventario(const ConfiguracaoConsole& config, const TanqueSimulado& tanque,
                       std::string_view comando, const std::string& agora) {
  const double volume = VolumeInformado(config, tanque.Volume);
  // Height scales the volume to 2500 at full capacity: 5000 of 20000 gives 625. A capacity of zero
  // gives 0 instead of dividing.
  const double altura = tanque.Capacidade > 0 ? 2500.0 * tanque.Volume / tanque.Capacidade : 0;
  // The header is the echoed command, ten-digit time, two-digit tank, product, four-character
  // status and "07". Seven hex fields follow: the reported volume twice, capacity minus volume,
  // height and three fixed values.
  std::string corpo =
      Eco(config, comando) + agora + tanque.Numero + tanque.Produto + tanque.Status + "07";
  for (const double campo :
       {volume, volume, tanque.Capacidade - tanque.Volume, altura, 0.0, 20.5, 0.0}) {
    corpo += HexadecimalVeeder(campo);
  }
  return QuadroVeeder(corpo);
}

std::string Entregas(const ConfiguracaoConsole& config, const TanqueSimulado& tanque,
                     std::string_view comando, const std::string& agora) {
  std::string registros;
  // The count covers only this tank's deliveries and goes out as two hex digits, wrapping past
  // 255.
  int quantidade = 0;
  for (const auto& e : config.Entregas) {
    if (e.Tanque != tanque.Numero) {
      continue;
    }
    ++quantidade;
    // Each record is start, end and "0A", followed by ten hex fields built from the from and to
    // volumes and fixed values.
    registros += e.Inicio + e.Fim + "0A";
    for (const double campo : {e.VolumeInicio, e.VolumeInicio, 0.0, 20.0, e.VolumeFim, e.VolumeFim,
                               0.0, 20.0, 0.0, 0.0}) {
      registros += HexadecimalVeeder(campo);
    }
  }
  return QuadroVeeder(Eco(config, comando) + agora + tanque.Numero + tanque.Produto +
                      fmt::format("{:02X}", quantidade % 256) + registros);
}

// A request is SOH and the six characters after it; nothing ends it.
class ModuloVeeder final : public ModuloMedidor {
public:
  explicit ModuloVeeder(ConfiguracaoConsole config) : config_(std::move(config)) {}

  std::string_view Nome() const override { return "veeder"; }

  bool LerLinha(const LinhaConfiguracao& linha) override {
    std::lock_guard lock(mutex_);
    return LerLinhaConsole(linha, config_);
  }

  bool AtendeFluxo() const override { return true; }

  // Bytes before SOH are dropped. A command cut short by the next SOH (a one-digit tank number)
  // is dropped unanswered instead of swallowing the start of the next one.
  Troca AtenderFluxo(std::string_view recebidos) override {
    // Tracing "x\x01i20101": the first call drops "x", and the next takes seven bytes and answers
    // command "i20101".
    const auto soh = recebidos.find('\x01');
    if (soh == std::string_view::npos) {
      return {recebidos.size(), {}, {}};
    }
    if (soh > 0) {
      return {soh, {}, {}};
    }
    // Tracing "\x01i2011\x01i20102": the second SOH sits at index 6, so six bytes are dropped and
    // the next command stays whole.
    if (const auto seguinte = recebidos.find('\x01', 1);
        seguinte != std::string_view::npos && seguinte < 7) {
      return {seguinte, {}, {}};
    }
    // Fewer than seven bytes: nothing is taken until the command is complete.
    if (recebidos.size() < 7) {
      return {0, {}, {}};
    }
    std::string comando(recebidos.substr(1, 6));
    std::lock_guard lock(mutex_);
    std::string resposta = RespostaVeeder(config_, comando);
    // Every complete command gets an answer, including the fixed unknown reply.
    return {7, std::move(comando), std::move(resposta)};
  }

  void DefinirFalhas(const FalhasSimuladas& falhas) {
    std::lock_guard lock(mutex_);
    config_.Falhas = falhas;
  }

private:
  std::mutex mutex_;
  ConfiguracaoConsole config_;
};

} // namespace

ConfiguracaoConsole LerConfiguracao(std::string_view texto) {
  ConfiguracaoConsole config;
  const FalhasComuns comuns = LerTextoConfiguracao(
      texto, [&config](const LinhaConfiguracao& linha) { return LerLinhaConsole(linha, config); });
  static_cast<FalhasComuns&>(config.Falhas) = comuns;
  return config;
}

std::string HexadecimalVeeder(double valor) {
  // Converts to single precision and prints its IEEE 754 bits as eight upper-case hex digits: 1.0
  // gives "3F800000", and 20.5 gives "41A40000".
  return fmt::format("{:08X}", std::bit_cast<std::uint32_t>(static_cast<float>(valor)));
}

std::string ChecksumVeeder(std::string_view quadro) {
  unsigned soma = 0;
  for (const char c : quadro) {
    soma += static_cast<unsigned char>(c);
  }
  // Takes the two's complement of the low 16 bits of the byte sum, so the bytes plus this value
  // add to 0 modulo 0x10000. A sum of 0x0123 gives "FEDD", and a sum whose low 16 bits are zero
  // gives "0000".
  return fmt::format("{:04X}", (0x10000u - (soma & 0xFFFFu)) & 0xFFFFu);
}

std::string QuadroVeeder(std::string_view corpo) {
  // The checksum covers SOH, the body and "&&"; ETX is appended after it.
  std::string quadro = "\x01" + std::string(corpo) + "&&";
  quadro += ChecksumVeeder(quadro);
  quadro += '\x03';
  return quadro;
}

std::string RespostaVeeder(const ConfiguracaoConsole& config, std::string_view comando) {
  // Only six-character commands starting "i201" (answered by Inventario) or "i202" (answered by
  // Entregas) are served. Anything else gets the fixed reply.
  if (comando.size() != 6 || (comando.substr(0, 4) != "i201" && comando.substr(0, 4) != "i202")) {
    return std::string(kDesconhecido);
  }
  const TanqueSimulado* tanque = AcharTanque(config, comando.substr(4, 2));
  if (tanque == nullptr) {
    return std::string(kDesconhecido);
  }
  // A configured clock fixes the time in every answer; otherwise local time is read on each
  // request.
  const std::string agora = config.DataHora.empty() ? AgoraConsole() : config.DataHora;
  std::string resposta = comando.substr(0, 4) == "i201"
                             ? Inventario(config, *tanque, comando, agora)
                             : Entregas(config, *tanque, comando, agora);
  // Only framed replies reach this point, since the fixed unknown reply returned earlier.
  if (config.Falhas.ChecksumErrado && resposta.size() >= 5) {
    // The four digits before ETX: one above what the bytes sum to.
    const std::size_t digitos = resposta.size() - 5;
    // The digits are parsed as hex and raised by one, so "FFFF" wraps to "0000".
    const unsigned valor = std::stoul(resposta.substr(digitos, 4), nullptr, 16);
    resposta.replace(digitos, 4, fmt::format("{:04X}", (valor + 1) & 0xFFFFu));
  }
  return resposta;
}

std::string ResponderComando(const ConfiguracaoConsole& config, std::string_view comando) {
  // Passes RespostaVeeder's reply through AplicarFalhas with this configuration's switches.
  return AplicarFalhas(config.Falhas, RespostaVeeder(config, comando));
}

std::unique_ptr<ModuloMedidor> CriarModuloVeeder() {
  return std::make_unique<ModuloVeeder>(ConfiguracaoConsole{});
}

SimuladorVeeder::SimuladorVeeder(const ConfiguracaoConsole& config)
    : SimuladorMedidor(std::make_unique<ModuloVeeder>(config), config.Falhas) {}

void SimuladorVeeder::DefinirFalhas(const FalhasSimuladas& falhas) {
  // The cast holds because the constructor always builds a ModuloVeeder. The module takes the
  // console's own switches, and the base takes the shared ones.
  static_cast<ModuloVeeder&>(Modulo()).DefinirFalhas(falhas);
  DefinirFalhasComuns(falhas);
}

} // namespace sondex::gauge_sim::veeder
