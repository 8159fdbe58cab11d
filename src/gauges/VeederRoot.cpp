// The Veeder-Root family: the console's computer format (functions 201 and 202) and its reader.
#include "gauges/Familias.h"
#include "gauges/VeederRootProtocolo.h"
#include "platform/ConfiguracaoVeeder.h"
#include "platform/Exception.h"
#include "platform/Log.h"
#include "reading/AberturaEnlaces.h"
#include "reading/ClientSocket.h"
#include "reading/LoteTanques.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace sondex {
namespace {

namespace ini = veeder_ini;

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

bool HexMaiusculo(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

constexpr std::size_t kCabecalho = 21;
constexpr std::size_t kInicioCampos = 22;
constexpr std::size_t kTamanhoCampo = 8;
// Data field 5, the ending volume, starts at position 55 of the record.
constexpr std::size_t kInicioVolumeFim = 54;

int HexadecimalDeDoisDigitos(std::string_view texto) {
  int valor = 0;
  for (const char c : texto) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isxdigit(u) == 0) {
      throw EConvertError("'$" + std::string(texto) + "' is not a valid integer value");
    }
    valor = valor * 16 + (std::isdigit(u) != 0 ? c - '0' : std::toupper(u) - 'A' + 10);
  }
  return valor;
}

} // namespace

std::string ComandoVeeder(std::string_view funcao, std::string_view tanque) {
  return std::string(1, kSoh) + std::string(funcao) + std::string(Trim(tanque));
}

std::string EcoVeeder(std::string_view texto) {
  const auto i = texto.find('i');
  return std::string(texto.substr(i == std::string_view::npos ? 0 : i, 6));
}

namespace {

constexpr std::string_view kRespostaNaoSuportada = "\x01"
                                                   "9999FF1B\x03";

// The framed replies in what was received (SOH, text, "&&", four upper-case hexadecimal digits,
// ETX): whether one verifies, and the checksums of the first that does not.
struct TQuadrosVeeder {
  bool verificado = false;
  std::optional<TChecksumVeeder> divergente;
};

TQuadrosVeeder ExaminarQuadros(std::string_view recebido) {
  TQuadrosVeeder quadros;
  for (auto soh = recebido.find(kSoh); soh != std::string_view::npos;
       soh = recebido.find(kSoh, soh + 1)) {
    const auto fim = recebido.find("&&", soh);
    if (fim == std::string_view::npos || fim + 7 > recebido.size() || recebido[fim + 6] != kEtx) {
      continue;
    }
    const std::string_view lido = recebido.substr(fim + 2, 4);
    if (!std::all_of(lido.begin(), lido.end(), HexMaiusculo)) {
      continue;
    }
    unsigned soma = 0;
    for (const char c : recebido.substr(soh, fim + 2 - soh)) {
      soma += static_cast<unsigned char>(c);
    }
    const std::string esperado = fmt::format("{:04X}", (0x10000u - (soma & 0xFFFFu)) & 0xFFFFu);
    if (esperado == lido) {
      quadros.verificado = true;
      return quadros;
    }
    if (!quadros.divergente) {
      quadros.divergente = TChecksumVeeder{esperado, std::string(lido)};
    }
  }
  return quadros;
}

// Logs the checksum line of a reply whose frame never verified; true when one verifies or none is
// whole (a reply cut short and the "unsupported" answer keep their own handling).
bool ConfereChecksum(std::string_view resposta) {
  const auto divergente = ChecksumDivergenteVeeder(resposta);
  if (divergente) {
    GravarLog("Checksum inválido: esperado " + divergente->esperado + ", lido " + divergente->lido);
    return false;
  }
  return true;
}

} // namespace

std::optional<TChecksumVeeder> ChecksumDivergenteVeeder(std::string_view recebido) {
  if (recebido.find(kRespostaNaoSuportada) != std::string_view::npos) {
    return std::nullopt;
  }
  TQuadrosVeeder quadros = ExaminarQuadros(recebido);
  return quadros.verificado ? std::nullopt : std::move(quadros.divergente);
}

bool RespostaCompletaVeeder(std::string_view recebido) {
  return recebido.find(kRespostaNaoSuportada) != std::string_view::npos ||
         ExaminarQuadros(recebido).verificado;
}

std::string getDadosVeederCom(const TIniFile& ini, TRelogio& relogio, TEnlace& porta,
                              std::string_view comando, std::size_t maximo, bool* checksumConfere) {
  porta.LimparBuffers();
  if (!porta.Conectado()) {
    FalhaDaPorta("Porta serial não pode ser inicializada !");
  }
  try {
    porta.Enviar(comando);
  } catch (const Exception&) {
    FalhaDaPorta("[Erro ao escrever na porta serial]" + std::string(comando));
  }
  std::string resposta;
  try {
    resposta = ReceberAteCompleta(porta, relogio, TempoEspera(ini), maximo, RespostaCompletaVeeder);
  } catch (const Exception&) {
    FalhaDaPorta("[Erro ao ler a porta");
  }
  const bool confere = ConfereChecksum(resposta);
  if (checksumConfere != nullptr) {
    *checksumConfere = confere;
  }
  return resposta;
}

std::string getDadosVeederSocket(const TIniFile& ini, TRelogio& relogio, TEnlace& socket,
                                 std::string_view comando, bool* checksumConfere) {
  // A reply that came after the previous exchange gave up would otherwise be read as this one's.
  socket.LimparBuffers();
  socket.Enviar(comando);
  std::string texto = ReceberAteCompleta(socket, relogio, TempoEspera(ini),
                                         TClientSocket::kMaximoRecepcao, RespostaCompletaVeeder);
  const bool confere = ConfereChecksum(texto);
  if (checksumConfere != nullptr) {
    *checksumConfere = confere;
  }
  const auto inicio = texto.find("i201");
  if (inicio != std::string::npos) {
    texto.erase(0, inicio);
  } else {
    std::erase_if(texto, [](char c) { return c == kSoh || c == kEtx; });
  }
  return texto;
}

std::string ConverteHexBinario(std::string_view hexadecimal) {
  std::string bits;
  bits.reserve(hexadecimal.size() * 4);
  for (const char c : hexadecimal) {
    if (!HexMaiusculo(c)) {
      bits += c;
      continue;
    }
    const int valor = c <= '9' ? c - '0' : c - 'A' + 10;
    for (int peso = 3; peso >= 0; --peso) {
      bits += ((valor >> peso) & 1) != 0 ? '1' : '0';
    }
  }
  return bits;
}

std::int32_t ConverteBinarioInteiro(std::string_view binario) {
  std::int64_t soma = 0;
  std::size_t distancia = 0;
  for (auto it = binario.rbegin(); it != binario.rend(); ++it, ++distancia) {
    if (*it < '0' || *it > '9') {
      throw EConvertError("'" + std::string(1, *it) + "' is not a valid integer value");
    }
    const int digito = *it - '0';
    if (digito == 0) {
      continue;
    }
    if (distancia >= 31) {
      throw EConvertError("'" + std::string(binario) + "' is not a valid integer value");
    }
    soma += static_cast<std::int64_t>(digito) << distancia;
    if (soma > std::numeric_limits<std::int32_t>::max()) {
      throw EConvertError("'" + std::string(binario) + "' is not a valid integer value");
    }
  }
  return static_cast<std::int32_t>(soma);
}

std::optional<std::int32_t> ValorFloatVeeder(std::string_view hexadecimal) {
  if (hexadecimal.size() != 8) {
    return std::nullopt;
  }
  const std::string bits = ConverteHexBinario(hexadecimal);
  if (bits.size() != 32) {
    return std::nullopt;
  }
  try {
    const int sinal = bits[0] == '1' ? -1 : 1;
    const int expoente = ConverteBinarioInteiro(std::string_view(bits).substr(1, 8));
    const int mantissa = ConverteBinarioInteiro(std::string_view(bits).substr(9, 23));
    const double valor =
        sinal * std::ldexp(1.0 + static_cast<double>(mantissa) / 8388608.0, expoente - 127);
    const double truncado = std::trunc(valor);
    if (!std::isfinite(truncado) || truncado > std::numeric_limits<std::int32_t>::max() ||
        truncado < std::numeric_limits<std::int32_t>::min()) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(truncado);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

std::int32_t ConverteFloatVeeder(std::string_view hexadecimal) {
  const std::optional<std::int32_t> valor = ValorFloatVeeder(hexadecimal);
  if (!valor) {
    GravarLog("erro - calculo retorno veeder");
    return 0;
  }
  return *valor;
}

std::optional<TValoresVeeder> DecompoeStringVeeder(std::string_view resposta, int deslocamento) {
  const std::string_view texto = resposta.substr(0, kTamanhoRespostaInventario);
  // The echo "i201" sits right before the offset's first field position: anything else means the
  // fields are not where the offset says (noise ahead of the reply, or the wrong "POSICAO").
  const bool alinhada = deslocamento >= 0 &&
                        static_cast<std::size_t>(deslocamento) + 33 <= texto.size() &&
                        texto.substr(static_cast<std::size_t>(deslocamento), 4) == "i201";
  if (!alinhada) {
    return std::nullopt;
  }
  TValoresVeeder valores;
  for (std::size_t campo = 0; campo < valores.campos.size(); ++campo) {
    // Positions count from 1: field n starts at offset + 26 + 8 * (n - 1).
    const std::size_t inicio = static_cast<std::size_t>(deslocamento) + 25 + 8 * campo;
    if (inicio >= texto.size()) {
      break;
    }
    const std::optional<std::int32_t> valor = ValorFloatVeeder(texto.substr(inicio, 8));
    if (valor) {
      valores.campos[campo] = *valor;
    } else {
      ++valores.camposInvalidos;
    }
  }
  return valores;
}

TDateTime DataHoraVeeder(std::string_view t) {
  if (t.size() != 10) {
    throw EConvertError("'" + std::string(t) + "' is not a valid date and time");
  }
  const std::string texto = std::string(t.substr(4, 2)) + "/" + std::string(t.substr(2, 2)) + "/" +
                            std::string(t.substr(0, 2)) + " " + std::string(t.substr(6, 2)) + ":" +
                            std::string(t.substr(8, 2)) + ":00";
  return StrToDateTime(texto);
}

TEntregasVeeder::TEntregasVeeder(std::string_view comando, std::string_view resposta) {
  const auto i = resposta.find('i');
  std::string_view texto = resposta.substr(i == std::string_view::npos ? 0 : i);
  if (!texto.empty()) {
    texto.remove_suffix(1);
  }
  ecoEnviado_ = EcoVeeder(comando);
  ecoLido_ = EcoVeeder(texto);
  if (texto.size() > kCabecalho) {
    restante_ = texto.substr(kCabecalho);
    restante_.pop_back();
  }
}

bool TEntregasVeeder::Proxima(TEntregaVeeder& entrega) {
  if (restante_.empty() || restante_.starts_with("&&")) {
    return false;
  }
  const std::string_view texto = restante_;
  if (texto.size() < kInicioCampos) {
    restante_.clear();
    return false;
  }
  int campos = 0;
  try {
    campos = HexadecimalDeDoisDigitos(texto.substr(20, 2));
  } catch (const EConvertError&) {
    // Without its field count the next record cannot be found: the walk ends here.
    entrega.Registro = std::string(texto);
    restante_.clear();
    throw;
  }
  const std::size_t tamanho = kInicioCampos + kTamanhoCampo * static_cast<std::size_t>(campos);
  // The walk needs the record up to its ending volume; a reply read with a size limit may cut
  // the fields after it, which are not used.
  if (campos < 5 || texto.size() < kInicioVolumeFim + kTamanhoCampo) {
    restante_.clear();
    return false;
  }
  // The walk moves past the record before reading it, so a record that cannot be read leaves the
  // later ones to be walked.
  const std::string registro(texto.substr(0, tamanho));
  restante_.erase(0, std::min(tamanho, restante_.size()));
  entrega.Registro = registro;
  const std::string_view r = registro;
  entrega.Inicio = DataHoraVeeder(r.substr(0, 10));
  entrega.Fim = DataHoraVeeder(r.substr(10, 10));
  entrega.VolumeInicio = ConverteFloatVeeder(r.substr(kInicioCampos, kTamanhoCampo));
  entrega.VolumeFim = ConverteFloatVeeder(r.substr(kInicioVolumeFim, kTamanhoCampo));
  return true;
}

namespace {

// One exchange: the reply, at most maximo characters; confere says whether its checksum held.
using TTroca =
    std::function<std::string(const std::string& comando, std::size_t maximo, bool& confere)>;

// One tank's inventory: the request, the echo check and the volume.
TLeituraTanque LerTanqueVeeder(const TTroca& trocar, int deslocamento, TRelogio& relogio,
                               const TTanqueMedidor& tanque) {
  const std::string comando = ComandoVeeder("i201", tanque.medidor);
  GravarLog("[Envio]" + comando);
  bool confere = true;
  const std::string resposta = trocar(comando, kTamanhoRespostaInventario, confere);
  GravarLog("[String Lida na Porta]" + TextoDispositivo(resposta));
  if (resposta.empty()) {
    return TLeituraTanque::Inexistente();
  }
  const std::string enviado = EcoVeeder(comando);
  const std::string lido = EcoVeeder(resposta);
  GravarLog("SEnvio: " + enviado);
  GravarLog("StrLida: " + TextoDispositivo(lido));
  std::optional<TValoresVeeder> valores;
  if (confere && enviado == lido) {
    valores = DecompoeStringVeeder(resposta, deslocamento);
    if (!valores) {
      GravarLog("2-Erro decompomdo string veeder->" + TextoDispositivo(resposta));
    } else {
      for (int i = 0; i < valores->camposInvalidos; ++i) {
        GravarLog("erro - calculo retorno veeder");
      }
    }
  }
  if (!valores || valores->Volume() < 1) {
    GravarLog("STRING INVÁLIDA TANQUE " + tanque.referencia + " " + DataHoraAtual(relogio));
    return TLeituraTanque::Descartada();
  }
  return TLeituraTanque::Medida(valores->Volume());
}

// The delivery pass: one tank per cycle, rotating through the list; each delivery newer than the
// one recorded for the tank is sent and recorded.
void LerEntradasVeederRoot(TContextoLeitura& contexto, const TTroca& trocar) {
  TIniFile& arquivo = contexto.ini;
  Tdm_veeder& dm = contexto.dm;
  TJsonClientDataSet& tanques = dm.jcdsTanque;
  GravarLog("Leitura das Entradas");
  if (tanques.IsEmpty()) {
    return;
  }
  const int total = static_cast<int>(tanques.RecordCount());
  if (arquivo.ReadInteger(ini::kLeituraEntrada, ini::kPosicao, ini::kPosicaoEntradaPadrao) >
      total) {
    arquivo.WriteInteger(ini::kLeituraEntrada, ini::kPosicao, 1);
  }
  tanques.First();
  int linha = arquivo.ReadInteger(ini::kLeituraEntrada, ini::kPosicao, ini::kPosicaoEntradaPadrao);
  if (linha < 1) {
    linha = 1;
  }
  tanques.SetRecNo(static_cast<std::size_t>(linha));
  arquivo.WriteInteger(ini::kLeituraEntrada, ini::kPosicao, linha + 1);

  const std::string filtro = arquivo.ReadString(ini::kTanques, ini::kReferencia, "");
  if (ForaDoFiltro(filtro, tanques.FieldByName("tan_ds_referencia").AsString())) {
    return;
  }
  const std::string numero = tanques.FieldByName("tan_ds_veeder_root").AsString();
  const int codigo = tanques.FieldByName("tan_cd_tanque").AsInteger();
  const std::string comando = ComandoVeeder("i202", numero);
  GravarLog("[Envio]" + comando);
  bool confere = true;
  const std::string resposta = trocar(comando, kMaximoRespostaEntregas, confere);
  GravarLog("[String Lida na Porta]" + TextoDispositivo(resposta));

  TEntregasVeeder entregas(comando, resposta);
  GravarLog("SEnvio: " + entregas.EcoEnviado());
  GravarLog("StrLida: " + TextoDispositivo(entregas.EcoLido()));
  if (!confere || !entregas.EcoConfere()) {
    return;
  }
  const std::string chave = std::string(ini::kUltimaEntradaTanque) + numero;
  TEntregaVeeder entrega;
  for (;;) {
    try {
      if (!entregas.Proxima(entrega)) {
        break;
      }
    } catch (const EConvertError& erro) {
      // One bad record (line noise, a console's own fault) must not hold back the tank's other
      // deliveries cycle after cycle.
      GravarLog("Registro de entrega ignorado: " + TextoDispositivo(entrega.Registro) + " (" +
                TextoDispositivo(erro.what()) + ")");
      continue;
    }
    const TDateTime ultima =
        arquivo.ReadDateTime(ini::kLeituraEntrada, chave, entrega.Fim.IncSecond(-60));
    if (ultima >= entrega.Fim) {
      continue;
    }
    const TEntradaTanque entrada{codigo,
                                 entrega.Inicio,
                                 entrega.Fim,
                                 static_cast<double>(entrega.VolumeInicio),
                                 static_cast<double>(entrega.VolumeFim),
                                 static_cast<double>(entrega.VolumeFim) -
                                     static_cast<double>(entrega.VolumeInicio)};
    // A refusal without a report will not change on a second offer, and holding on to it would
    // keep every later delivery back: recorded as sent. No reply or a server error settles
    // nothing: the record stays unsent, and so do the later ones, until the next report.
    if (dm.EnviarEntrada(entrada) == TEnvioEntrada::Pendente) {
      GravarLog(kEntregaPendente);
      return;
    }
    arquivo.WriteDateTime(ini::kLeituraEntrada, chave, entrega.Fim);
  }
}

} // namespace

double LeituraTanquesVeederRoot(TContextoLeitura& contexto, std::string_view referencia) {
  const TIniFile& arquivo = contexto.ini;
  const bool lerDescarga = ini::Ligado(arquivo, ini::kConfiguracao, ini::kLerDescarga);
  GravarLog("Leitura de Tanques VeederRoot");
  const bool rede = ini::Ligado(arquivo, ini::kConfiguracao, ini::kRede);
  int deslocamento = 0;
  if (rede) {
    AbreSocket(arquivo, contexto.relogio, contexto.rede);
  } else {
    deslocamento = PosicaoCampos(arquivo);
    AbrePortaComVeeder(arquivo, contexto.serial);
  }
  const TTroca trocar = [&](const std::string& comando, std::size_t maximo, bool& confere) {
    return rede ? getDadosVeederSocket(arquivo, contexto.relogio, contexto.rede, comando, &confere)
                : getDadosVeederCom(arquivo, contexto.relogio, contexto.serial, comando, maximo,
                                    &confere);
  };

  TLoteTanques lote(contexto);
  lote.calcularDescarga = !lerDescarga;
  const std::optional<double> unico = lote.LerTanques(
      [&](const TTanqueMedidor& tanque) {
        return LerTanqueVeeder(trocar, deslocamento, contexto.relogio, tanque);
      },
      true, referencia);
  // Reading a single tank on request: its volume is the answer, nothing is uploaded.
  if (unico) {
    return *unico;
  }
  lote.Enviar(true);
  if (lerDescarga) {
    LerEntradasVeederRoot(contexto, trocar);
  }
  return 0;
}

const TFamiliaMedidor kFamiliaVeederRoot{"VEDEER_ROOT", nullptr, [](TContextoLeitura& contexto) {
                                           LeituraTanquesVeederRoot(contexto, "");
                                         }};

} // namespace sondex
