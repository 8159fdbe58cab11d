// The delivery report of the Veeder-Root console (function 202), walked record by record.
#include "reading/VeederRootEntregas.h"

#include "platform/Exception.h"
#include "reading/VeederRoot.h"
#include "reading/VeederRootNumeros.h"

#include <cctype>

namespace sondex {
namespace {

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
  const int campos = HexadecimalDeDoisDigitos(texto.substr(20, 2));
  const std::size_t tamanho = kInicioCampos + kTamanhoCampo * static_cast<std::size_t>(campos);
  // The walk needs the record up to its ending volume; a reply read with a size limit may cut
  // the fields after it, which are not used.
  if (campos < 5 || texto.size() < kInicioVolumeFim + kTamanhoCampo) {
    restante_.clear();
    return false;
  }
  entrega.Registro = std::string(texto.substr(0, tamanho));
  entrega.Inicio = DataHoraVeeder(texto.substr(0, 10));
  entrega.Fim = DataHoraVeeder(texto.substr(10, 10));
  entrega.VolumeInicio = ConverteFloatVeeder(texto.substr(kInicioCampos, kTamanhoCampo));
  entrega.VolumeFim = ConverteFloatVeeder(texto.substr(kInicioVolumeFim, kTamanhoCampo));
  restante_.erase(0, tamanho);
  return true;
}

} // namespace sondex
