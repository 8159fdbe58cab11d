// The simulated Veeder-Root console: its configuration, its computer-format replies and its
// fault switches, without any I/O.
#include "ConsoleVeeder.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <sstream>
#include <stdexcept>

namespace sondex::veeder_sim {
namespace {

// The reply for any command the console does not know or any tank it cannot find; ResponderComando
// still puts the noise bytes in front of it.
constexpr std::string_view kDesconhecido = "\x01"
                                           "9999FF1B"
                                           "\x03";

// std::from_chars must consume the whole text, so "12x" fails, and so does an empty value such as
// "fault delay" given with nothing after it; the error names the line.
double Numero(std::string_view texto, int linha) {
  double valor = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (erro != std::errc() || fim != texto.data() + texto.size()) {
    throw std::runtime_error(fmt::format("linha {}: número inválido '{}'", linha, texto));
  }
  return valor;
}

// Checks only the length and that every character is a digit, so an impossible month such as 13 is
// accepted.
std::string DataHora(std::string_view texto, int linha) {
  if (texto.size() != 10 || texto.find_first_not_of("0123456789") != std::string_view::npos) {
    throw std::runtime_error(
        fmt::format("linha {}: data e hora '{}' não é YYMMDDHHmm", linha, texto));
  }
  return std::string(texto);
}

// Tanks are later matched as text, so "1" is rejected here rather than silently never matching
// "01".
std::string NumeroTanque(std::string_view texto, int linha) {
  if (texto.size() != 2 || texto.find_first_not_of("0123456789") != std::string_view::npos) {
    throw std::runtime_error(
        fmt::format("linha {}: tanque '{}' não tem dois dígitos", linha, texto));
  }
  return std::string(texto);
}

// Local time in the console's YYMMDDHHmm form: tm_year 124 becomes "24" and tm_mon 0 becomes "01".
std::string AgoraConsole() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return fmt::format("{:02d}{:02d}{:02d}{:02d}{:02d}", local.tm_year % 100, local.tm_mon + 1,
                     local.tm_mday, local.tm_hour, local.tm_min);
}

// The unknown-tank switch makes every lookup fail before the list is searched; if two tanks share
// a number, the first one configured wins.
const TanqueSimulado* AcharTanque(const ConfiguracaoConsole& config, std::string_view numero) {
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

// Indexes 4 and 5 hold digits here because ResponderComando checks the length and the lookup only
// matches a configured two-digit number; with wrong-echo, "i20101" echoes "i20102" and "i20199"
// wraps to "i20100".
std::string Eco(const ConfiguracaoConsole& config, std::string_view comando) {
  std::string eco(comando);
  if (config.Falhas.EcoErrado) {
    const int tanque = (eco[4] - '0') * 10 + (eco[5] - '0');
    const std::string outro = fmt::format("{:02d}", (tanque + 1) % 100);
    eco.replace(4, 2, outro);
  }
  return eco;
}

// Zero wins when both switches are set; only the two volume fields pass through this, while ullage
// and height use the configured volume.
double VolumeInformado(const ConfiguracaoConsole& config, double volume) {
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
  // Height on a 2500 scale in proportion to fill, e.g. 15000 of 30000 gives 1250; a capacity of 0
  // or below gives 0 instead of dividing by it.
  const double altura = tanque.Capacidade > 0 ? 2500.0 * tanque.Volume / tanque.Capacidade : 0;
  // "07" is the count of the seven hex fields appended below.
  std::string corpo =
      Eco(config, comando) + agora + tanque.Numero + tanque.Produto + tanque.Status + "07";
  // Volume twice, the room left (capacity minus volume), the height, then the constants 0, 20.5
  // and 0, each as eight hex digits.
  for (const double campo :
       {volume, volume, tanque.Capacidade - tanque.Volume, altura, 0.0, 20.5, 0.0}) {
    corpo += HexadecimalVeeder(campo);
  }
  return QuadroVeeder(corpo);
}

std::string Entregas(const ConfiguracaoConsole& config, const TanqueSimulado& tanque,
                     std::string_view comando, const std::string& agora) {
  std::string registros;
  int quantidade = 0;
  for (const auto& e : config.Entregas) {
    if (e.Tanque != tanque.Numero) {
      continue;
    }
    ++quantidade;
    // Each record holds start and end times, then "0A" for the ten hex fields that follow; records
    // keep configuration order.
    registros += e.Inicio + e.Fim + "0A";
    for (const double campo : {e.VolumeInicio, e.VolumeInicio, 0.0, 20.0, e.VolumeFim, e.VolumeFim,
                               0.0, 20.0, 0.0, 0.0}) {
      registros += HexadecimalVeeder(campo);
    }
  }
  // The count goes in two hex digits ahead of the records, e.g. 3 gives "03"; past 255 it wraps
  // while every record is still appended.
  return QuadroVeeder(Eco(config, comando) + agora + tanque.Numero + tanque.Produto +
                      fmt::format("{:02X}", quantidade % 256) + registros);
}

} // namespace

// Lines are counted from 1 for the errors; text after '#' is dropped and blank lines are skipped.
// The first bare word after the type becomes the clock or tank value; later bare words become keys
// with empty values, which tank and delivery lines reject. A later clock line overwrites an
// earlier one.
ConfiguracaoConsole LerConfiguracao(std::string_view texto) {
  ConfiguracaoConsole config;
  std::istringstream entrada{std::string(texto)};
  std::string linhaTexto;
  int linha = 0;
  while (std::getline(entrada, linhaTexto)) {
    ++linha;
    if (const auto comentario = linhaTexto.find('#'); comentario != std::string::npos) {
      linhaTexto.erase(comentario);
    }
    std::istringstream palavras(linhaTexto);
    std::string tipo;
    if (!(palavras >> tipo)) {
      continue;
    }
    std::vector<std::pair<std::string, std::string>> pares;
    std::string palavra;
    std::string primeiro;
    while (palavras >> palavra) {
      const auto igual = palavra.find('=');
      if (igual == std::string::npos) {
        if (!primeiro.empty() || !pares.empty()) {
          pares.emplace_back(palavra, "");
        } else {
          primeiro = palavra;
        }
      } else {
        pares.emplace_back(palavra.substr(0, igual), palavra.substr(igual + 1));
      }
    }
    auto desconhecida = [&](const std::string& chave) {
      return std::runtime_error(fmt::format("linha {}: chave desconhecida '{}'", linha, chave));
    };
    if (tipo == "clock") {
      config.DataHora = DataHora(primeiro, linha);
    } else if (tipo == "tank") {
      TanqueSimulado t;
      t.Numero = NumeroTanque(primeiro, linha);
      for (const auto& [chave, valor] : pares) {
        if (chave == "volume") {
          t.Volume = Numero(valor, linha);
        } else if (chave == "capacity") {
          t.Capacidade = Numero(valor, linha);
        } else if (chave == "product" && valor.size() == 1) {
          t.Produto = valor[0];
        } else if (chave == "status" && valor.size() == 4) {
          t.Status = valor;
        } else {
          throw desconhecida(chave);
        }
      }
      config.Tanques.push_back(t);
    } else if (tipo == "delivery") {
      EntregaSimulada e;
      e.Tanque = NumeroTanque(primeiro, linha);
      for (const auto& [chave, valor] : pares) {
        if (chave == "start") {
          e.Inicio = DataHora(valor, linha);
        } else if (chave == "end") {
          e.Fim = DataHora(valor, linha);
        } else if (chave == "from") {
          e.VolumeInicio = Numero(valor, linha);
        } else if (chave == "to") {
          e.VolumeFim = Numero(valor, linha);
        } else {
          throw desconhecida(chave);
        }
      }
      // start and end are required; from and to default to 0.
      if (e.Inicio.empty() || e.Fim.empty()) {
        throw std::runtime_error(fmt::format("linha {}: entrega sem start ou end", linha));
      }
      config.Entregas.push_back(e);
    } else if (tipo == "fault") {
      // Accepts both "fault noise" and "fault noise=XY": the key is the first bare word or else
      // the first pair, and later words are ignored.
      const std::string chave = primeiro.empty() && !pares.empty() ? pares[0].first : primeiro;
      const std::string valor = primeiro.empty() && !pares.empty() ? pares[0].second : "";
      auto& f = config.Falhas;
      if (chave == "silence") {
        f.Silencio = true;
      } else if (chave == "wrong-echo") {
        f.EcoErrado = true;
      } else if (chave == "noise") {
        f.Ruido = valor.empty() ? "@@##" : valor;
      } else if (chave == "delay") {
        // Parsed as a double and truncated, so "delay=1.9" waits 1 ms.
        f.AtrasoMs = static_cast<int>(Numero(valor, linha));
      } else if (chave == "zero-volume") {
        f.VolumeZero = true;
      } else if (chave == "negative-volume") {
        f.VolumeNegativo = true;
      } else if (chave == "unknown-tank") {
        f.TanqueDesconhecido = true;
      } else {
        throw desconhecida(chave);
      }
    } else {
      throw std::runtime_error(fmt::format("linha {}: linha desconhecida '{}'", linha, tipo));
    }
  }
  return config;
}

// Rounds to single precision and prints its bits, e.g. 1.0 gives "3F800000"; large volumes lose
// their low digits.
std::string HexadecimalVeeder(double valor) {
  return fmt::format("{:08X}", std::bit_cast<std::uint32_t>(static_cast<float>(valor)));
}

std::string ChecksumVeeder(std::string_view quadro) {
  unsigned soma = 0;
  for (const char c : quadro) {
    soma += static_cast<unsigned char>(c);
  }
  // Frame plus checksum then sums to 0 modulo 65536: a byte sum of 0x1234 gives "EDCC", and a sum
  // whose low 16 bits are 0 gives "0000" thanks to the final mask.
  return fmt::format("{:04X}", (0x10000u - (soma & 0xFFFFu)) & 0xFFFFu);
}

std::string QuadroVeeder(std::string_view corpo) {
  // SOH and "&&" are part of the summed text; ETX is added after the checksum and is not summed.
  std::string quadro = "\x01" + std::string(corpo) + "&&";
  quadro += ChecksumVeeder(quadro);
  quadro += '\x03';
  return quadro;
}

std::string ResponderComando(const ConfiguracaoConsole& config, std::string_view comando) {
  if (comando.size() != 6 || (comando.substr(0, 4) != "i201" && comando.substr(0, 4) != "i202")) {
    return config.Falhas.Ruido + std::string(kDesconhecido);
  }
  const TanqueSimulado* tanque = AcharTanque(config, comando.substr(4, 2));
  if (tanque == nullptr) {
    return config.Falhas.Ruido + std::string(kDesconhecido);
  }
  // A configured clock makes replies repeatable byte for byte; otherwise the time is read once per
  // reply.
  const std::string agora = config.DataHora.empty() ? AgoraConsole() : config.DataHora;
  const std::string resposta = comando.substr(0, 4) == "i201"
                                   ? Inventario(config, *tanque, comando, agora)
                                   : Entregas(config, *tanque, comando, agora);
  return config.Falhas.Ruido + resposta;
}

} // namespace sondex::veeder_sim
