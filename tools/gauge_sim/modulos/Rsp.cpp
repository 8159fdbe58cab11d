// The RSP gauge family: its configuration, its answers to product-volume requests and its own
// fault switches, the module that serves them and the simulator the tests run in-process.
#include "modulos/Rsp.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace sondex::gauge_sim::rsp {
namespace {

// Marks where a request ends; AtenderFluxo cuts the buffer just after the first occurrence of this
// text.
constexpr std::string_view kFim = "(end)";
// Bytes without a request end that the gauge gives up on as noise.
constexpr std::size_t kMaximoPedido = 256;

// Reads a whole count for probe numbers and the late switch. "12" gives 12, while "-1", "3.5" or
// anything above 99999999 throws with the line named. The upper bound keeps the cast to int in
// range.
int NumeroNaoNegativo(const LinhaConfiguracao& linha, std::string_view texto) {
  const double valor = NumeroNaLinha(linha, texto);
  if (valor < 0 || valor != std::floor(valor) || valor > 99999999) {
    throw ErroNaLinha(linha, fmt::format("número inválido '{}'", texto));
  }
  return static_cast<int>(valor);
}

// One line of the gauge's own: probe and its fault switches.
bool LerLinhaRsp(const LinhaConfiguracao& linha, ConfiguracaoRsp& config) {
  // A probe line accepts only the volume key, and any other key throws. Probes are appended in
  // file order, so duplicate numbers are kept, and RespostaRsp decides which one answers.
  if (linha.Tipo == "probe") {
    SondaSimulada s;
    s.Numero = NumeroNaoNegativo(linha, linha.Primeiro);
    for (const auto& [chave, valor] : linha.Pares) {
      if (chave == "volume") {
        s.Volume = NumeroNaLinha(linha, valor);
      } else {
        throw ChaveDesconhecida(linha, chave);
      }
    }
    config.Sondas.push_back(s);
    return true;
  }
  // Returning false hands the line back to the caller, which in LerConfiguracao is the shared
  // parser. Fault keys not listed here take the same path.
  if (linha.Tipo != "fault") {
    return false;
  }
  const std::string chave = linha.Chave();
  auto& f = config.Falhas;
  if (chave == "status") {
    f.Status = linha.Valor();
  } else if (chave == "other-request") {
    f.OutroPedido = true;
  } else if (chave == "bad-volume") {
    f.VolumeInvalido = true;
  } else if (chave == "late") {
    f.Atrasado = NumeroNaoNegativo(linha, linha.Valor());
  } else {
    return false;
  }
  return true;
}

// A decimal number that is the whole text, with no sign.
std::optional<int> Decimal(std::string_view texto) {
  // Nine digits at most keep the value below 10^9, inside int range, so atoi cannot overflow. A
  // sign, a space or empty text is refused. "007" gives 7.
  if (texto.empty() || texto.size() > 9 ||
      texto.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return std::atoi(std::string(texto).c_str());
}

struct PedidoLido {
  int Numero = 0;
  int Sonda = 0;
};

// "[n]<get><product_volume><probe><p>(end)", byte for byte.
std::optional<PedidoLido> LerPedido(std::string_view pedido) {
  constexpr std::string_view kMeio = "]<get><product_volume><probe><";
  constexpr std::string_view kCauda = ">(end)";
  if (!pedido.starts_with('[') || !pedido.ends_with(kCauda)) {
    return std::nullopt;
  }
  const auto meio = pedido.find(kMeio);
  if (meio == std::string_view::npos) {
    return std::nullopt;
  }
  // Byte 0 is '[', so meio is at least 1 and the number is the text between '[' and the fixed
  // middle. "[]" leaves empty text, which Decimal refuses.
  const auto numero = Decimal(pedido.substr(1, meio - 1));
  const std::size_t inicioSonda = meio + kMeio.size();
  if (inicioSonda > pedido.size() - kCauda.size()) {
    return std::nullopt;
  }
  const auto sonda =
      Decimal(pedido.substr(inicioSonda, pedido.size() - kCauda.size() - inicioSonda));
  if (!numero || !sonda) {
    return std::nullopt;
  }
  // "[42]<get><product_volume><probe><3>(end)" gives {42, 3}. Leading zeros are accepted and lost,
  // so "[042]" reads as 42.
  return PedidoLido{*numero, *sonda};
}

// Requests end with "(end)"; bytes that never reach one are dropped.
class ModuloRsp final : public ModuloMedidor {
public:
  explicit ModuloRsp(ConfiguracaoRsp config) : config_(std::move(config)) {}

  std::string_view Nome() const override { return "rsp"; }

  bool LerLinha(const LinhaConfiguracao& linha) override {
    std::lock_guard lock(mutex_);
    return LerLinhaRsp(linha, config_);
  }

  bool AtendeFluxo() const override { return true; }

  // Handles one request per call, and the first returned count is how many bytes are taken.
  // Without "(end)", nothing is taken until more than kMaximoPedido bytes pile up; then the whole
  // buffer is dropped unanswered.
  Troca AtenderFluxo(std::string_view recebidos) override {
    const auto fim = recebidos.find(kFim);
    if (fim == std::string_view::npos) {
      return {recebidos.size() > kMaximoPedido ? recebidos.size() : 0, {}, {}};
    }
    const std::size_t tamanho = fim + kFim.size();
    // Only the bytes up to and including the first "(end)" form the request. Anything after it
    // waits for the next call.
    std::string pedido(recebidos.substr(0, tamanho));
    std::lock_guard lock(mutex_);
    // The answer is built even for a malformed request, which gets the bad_request error. Only a
    // parsed request can be the late one.
    std::string resposta = RespostaRsp(config_, pedido);
    const auto lido = LerPedido(pedido);
    // The late answer is held back and goes out ahead of the next one.
    if (lido && config_.Falhas.Atrasado == lido->Numero && !retida_) {
      // An answer is held only when none is already held. A second request with the late number
      // right after is therefore answered, with the held answer ahead of it.
      retida_ = std::move(resposta);
      return {tamanho, std::move(pedido), std::nullopt};
    }
    if (retida_) {
      // With Atrasado 5, request [5] gets no answer. Request [6] then gets the answer to [5]
      // followed by its own, in one reply.
      resposta = *retida_ + resposta;
      retida_.reset();
    }
    return {tamanho, std::move(pedido), std::move(resposta)};
  }

  void DefinirFalhas(const FalhasSimuladas& falhas) {
    std::lock_guard lock(mutex_);
    config_.Falhas = falhas;
  }

private:
  // Guards config_ and retida_ for every method that reads or changes them.
  std::mutex mutex_;
  ConfiguracaoRsp config_;
  std::optional<std::string> retida_;
};

} // namespace

ConfiguracaoRsp LerConfiguracao(std::string_view texto) {
  ConfiguracaoRsp config;
  const FalhasComuns comuns = LerTextoConfiguracao(
      texto, [&config](const LinhaConfiguracao& linha) { return LerLinhaRsp(linha, config); });
  // Assigning only the FalhasComuns base keeps the family's own switches that the callback already
  // wrote. Assigning the whole Falhas would reset them.
  static_cast<FalhasComuns&>(config.Falhas) = comuns;
  return config;
}

// Works on the absolute value in hundredths and strips trailing zeros while the exponent is
// negative. It then divides by ten, with rounding, while more than eight digits remain. 1500 gives
// 150000, then 15000 E-1, then 1500 E0, so "+00001500E+00". 1234567890.12 ends as 12345679 with
// exponent +02.
std::string NumeroRsp(double valor) {
  long long mantissa = std::llround(std::fabs(valor) * 100);
  int expoente = -2;
  while (expoente < 0 && mantissa != 0 && mantissa % 10 == 0) {
    mantissa /= 10;
    ++expoente;
  }
  if (mantissa == 0) {
    expoente = 0;
  }
  while (mantissa > 99999999) {
    mantissa = std::llround(static_cast<double>(mantissa) / 10.0);
    ++expoente;
  }
  // The sign comes from the original value, so -0.5 gives "-00000005E-01".
  return fmt::format("{}{:08d}E{}{:02d}", valor < 0 ? '-' : '+', mantissa, expoente < 0 ? '-' : '+',
                     std::abs(expoente));
}

std::string RespostaRsp(const ConfiguracaoRsp& config, std::string_view pedido) {
  const auto lido = LerPedido(pedido);
  if (!lido) {
    return "<error><bad_request>(end)";
  }
  const std::string numero = std::to_string(lido->Numero);
  const SondaSimulada* sonda = nullptr;
  // There is no break here, so with duplicate probe numbers the last configured probe answers.
  for (const auto& s : config.Sondas) {
    if (s.Numero == lido->Sonda) {
      sonda = &s;
    }
  }
  if (sonda == nullptr) {
    // The probe is printed as parsed: a request for "<007>" answers "<7>".
    return fmt::format("[{}]<error><unknown_probe><{}>(end)", numero, lido->Sonda);
  }
  const auto& f = config.Falhas;
  std::string volume = NumeroRsp(sonda->Volume);
  if (f.VolumeInvalido) {
    // Index 5 is the fourth mantissa digit after the sign: "+00012345E-02" becomes
    // "+0001x345E-02".
    volume[5] = 'x';
  }
  // Fields in order: request number, status, probe, the echoed request number (one more under
  // OutroPedido), and volume.
  return fmt::format("[{}]<{}><product_volume><{}><{}><{}>(end)", numero, f.Status, sonda->Numero,
                     f.OutroPedido ? lido->Numero + 1 : lido->Numero, volume);
}

std::unique_ptr<ModuloMedidor> CriarModuloRsp() {
  return std::make_unique<ModuloRsp>(ConfiguracaoRsp{});
}

SimuladorRsp::SimuladorRsp(const ConfiguracaoRsp& config)
    : SimuladorMedidor(std::make_unique<ModuloRsp>(config), config.Falhas) {}

void SimuladorRsp::DefinirFalhas(const FalhasSimuladas& falhas) {
  // The cast holds because the constructor always builds a ModuloRsp. The module takes the
  // family's own switches, and the base takes the shared ones.
  static_cast<ModuloRsp&>(Modulo()).DefinirFalhas(falhas);
  DefinirFalhasComuns(falhas);
}

} // namespace sondex::gauge_sim::rsp
