// TComPort: the data module's serial port component, its settings and the name tables of its line
// settings.
#include "reading/ComPort.h"

#include "platform/Exception.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace sondex {
namespace {

// A linear scan returns the first entry whose whole name matches without regard to case, so "even"
// gives prEven. Padded text such as " 9600" matches nothing and gives semPar.
template <typename T, std::size_t N>
T Procurar(const std::array<std::pair<std::string_view, T>, N>& tabela, std::string_view texto,
           T semPar) {
  for (const auto& [nome, valor] : tabela) {
    if (IguaisSemCaixa(nome, texto)) {
      return valor;
    }
  }
  return semPar;
}

// "Custom" gives brCustom, and its speed then comes from CustomBaudRate. A rate missing from this
// list cannot be chosen by name.
constexpr std::array<std::pair<std::string_view, TBaudRate>, 16> kVelocidades{{
    {"Custom", TBaudRate::brCustom},
    {"110", TBaudRate::br110},
    {"300", TBaudRate::br300},
    {"600", TBaudRate::br600},
    {"1200", TBaudRate::br1200},
    {"2400", TBaudRate::br2400},
    {"4800", TBaudRate::br4800},
    {"9600", TBaudRate::br9600},
    {"14400", TBaudRate::br14400},
    {"19200", TBaudRate::br19200},
    {"38400", TBaudRate::br38400},
    {"56000", TBaudRate::br56000},
    {"57600", TBaudRate::br57600},
    {"115200", TBaudRate::br115200},
    {"128000", TBaudRate::br128000},
    {"256000", TBaudRate::br256000},
}};

constexpr std::array<std::pair<std::string_view, TDataBits>, 4> kBitsDados{{
    {"5", TDataBits::dbFive},
    {"6", TDataBits::dbSix},
    {"7", TDataBits::dbSeven},
    {"8", TDataBits::dbEight},
}};

// Only the dotted form "1.5" matches, so "1,5" falls back to one stop bit.
constexpr std::array<std::pair<std::string_view, TStopBits>, 3> kBitsParada{{
    {"1", TStopBits::sbOneStopBit},
    {"1.5", TStopBits::sbOne5StopBits},
    {"2", TStopBits::sbTwoStopBits},
}};

constexpr std::array<std::pair<std::string_view, TParityBits>, 5> kParidades{{
    {"None", TParityBits::prNone},
    {"Odd", TParityBits::prOdd},
    {"Even", TParityBits::prEven},
    {"Mark", TParityBits::prMark},
    {"Space", TParityBits::prSpace},
}};

} // namespace

TBaudRate StrToBaudRate(std::string_view texto) {
  return Procurar(kVelocidades, texto, TBaudRate::br9600);
}

TDataBits StrToDataBits(std::string_view texto) {
  return Procurar(kBitsDados, texto, TDataBits::dbEight);
}

TStopBits StrToStopBits(std::string_view texto) {
  return Procurar(kBitsParada, texto, TStopBits::sbOneStopBit);
}

TParityBits StrToParity(std::string_view texto) {
  return Procurar(kParidades, texto, TParityBits::prNone);
}

unsigned BaudRateToInt(TBaudRate baudRate, unsigned customBaudRate) {
  // kBits is indexed by TBaudRate's ordinal and must keep the enum's declaration order, so br1200
  // (ordinal 4) gives 1200. Slot 0 is never read because brCustom returns customBaudRate.
  constexpr std::array<unsigned, 16> kBits{0,     110,    300,    600,   1200,  2400,
                                           4800,  9600,   14400,  19200, 38400, 56000,
                                           57600, 115200, 128000, 256000};
  return baudRate == TBaudRate::brCustom ? customBaudRate
                                         : kBits[static_cast<std::size_t>(baudRate)];
}

LinhaSerial TComPort::Linha() const {
  LinhaSerial linha;
  linha.Velocidade = BaudRateToInt(BaudRate, CustomBaudRate);
  // This relies on TDataBits' order: dbFive (0) gives 5 and dbEight (3) gives 8.
  linha.BitsDados = 5 + static_cast<int>(DataBits);
  linha.BitsParada = StopBits == TStopBits::sbOneStopBit     ? BitsParadaSerial::Um
                     : StopBits == TStopBits::sbOne5StopBits ? BitsParadaSerial::UmEMeio
                                                             : BitsParadaSerial::Dois;
  // The array follows TParityBits' order (None, Odd, Even, Mark, Space), since it is indexed by
  // the enum's ordinal.
  constexpr std::array<ParidadeSerial, 5> kParidadeSerial{
      ParidadeSerial::Nenhuma, ParidadeSerial::Impar, ParidadeSerial::Par, ParidadeSerial::Marca,
      ParidadeSerial::Espaco};
  linha.Paridade = kParidadeSerial[static_cast<std::size_t>(Parity.Bits)];
  linha.ChecarParidade = Parity.Check;
  // Hardware flow control follows the CTS output flag alone, and XON/XOFF in either direction
  // turns on software flow control.
  linha.ControleHardware = FlowControl.OutCTSFlow;
  linha.ControleSoftware = FlowControl.XonXoffOut || FlowControl.XonXoffIn;
  // DTR and RTS are asserted only for the explicit enable values.
  linha.Dtr = FlowControl.ControlDTR == TDTRFlowControl::dtrEnable;
  linha.Rts = FlowControl.ControlRTS == TRTSFlowControl::rtsEnable;
  return linha;
}

void TComPort::Open() {
  // The line is rebuilt from the current fields at each Open, so settings changed since the last
  // Open take effect. The port name goes through DispositivoDaPorta first.
  porta_.Abrir(DispositivoDaPorta(Port), Linha());
}

int TComPort::Intervalo() const {
  // A negative setting uses the idle time of the line at its current settings, while zero or more,
  // 0 included, is used as given.
  return ReadIntervalMs >= 0 ? ReadIntervalMs : IntervaloOciosoMs(Linha());
}

void TComPort::ClearBuffer(bool input, bool output) {
  // Each direction is cleared only when its flag is set.
  porta_.Limpar(input, output);
}

void TComPort::WriteStr(std::string_view texto) {
  porta_.Escrever(texto);
}

std::string TComPort::ReadStr(std::size_t count) {
  // The first character waits ReadTimeoutMs, while ReceberAte below waits the caller's esperaMs.
  // Both use the same gap between characters.
  return porta_.Ler(count, ReadTimeoutMs, Intervalo());
}

std::string TComPort::ReceberAte(std::size_t maximo, int esperaMs) {
  return porta_.Ler(maximo, esperaMs, Intervalo());
}

} // namespace sondex
