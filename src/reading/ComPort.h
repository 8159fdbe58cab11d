// TComPort: the serial port component of the gauge links, its settings and the name tables of its
// line settings.
#pragma once

#include "platform/SerialPort.h"
#include "reading/Enlace.h"

#include <string>
#include <string_view>

namespace sondex {

enum class TBaudRate {
  brCustom,
  br110,
  br300,
  br600,
  br1200,
  br2400,
  br4800,
  br9600,
  br14400,
  br19200,
  br38400,
  br56000,
  br57600,
  br115200,
  br128000,
  br256000
};
enum class TDataBits { dbFive, dbSix, dbSeven, dbEight };
enum class TStopBits { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
enum class TParityBits { prNone, prOdd, prEven, prMark, prSpace };
enum class TDTRFlowControl { dtrDisable, dtrEnable };
enum class TRTSFlowControl { rtsDisable, rtsEnable };

// Name tables, matched without regard to case; a text that matches no entry gives br9600,
// dbEight, sbOneStopBit and prNone respectively.
TBaudRate StrToBaudRate(std::string_view texto);
TDataBits StrToDataBits(std::string_view texto);
TStopBits StrToStopBits(std::string_view texto);
TParityBits StrToParity(std::string_view texto);
// The speed in bit/s of a table entry (brCustom gives customBaudRate).
unsigned BaudRateToInt(TBaudRate baudRate, unsigned customBaudRate);

struct TComParity {
  TParityBits Bits = TParityBits::prNone;
  bool Check = false;
};

struct TComFlowControl {
  TDTRFlowControl ControlDTR = TDTRFlowControl::dtrDisable;
  TRTSFlowControl ControlRTS = TRTSFlowControl::rtsDisable;
  bool OutCTSFlow = false;
  bool XonXoffOut = false;
  bool XonXoffIn = false;
};

// A serial link a reader opens: line settings, then Open. The port component below in production,
// a scripted link in tests. Design-time settings: COM1, 9600 bit/s, 8 data bits, 1 stop bit, no
// parity, no flow control, DTR and RTS disabled, closed.
class TEnlaceSerial : public TEnlace {
public:
  std::string Port = "COM1";
  TBaudRate BaudRate = TBaudRate::br9600;
  unsigned CustomBaudRate = 9600;
  TDataBits DataBits = TDataBits::dbEight;
  TStopBits StopBits = TStopBits::sbOneStopBit;
  TComParity Parity;
  TComFlowControl FlowControl;

  // Opens the link with the current settings (closing it first when open). Throws EInOutError.
  virtual void Open() = 0;
};

// The data module's serial port component. The port name is mapped to a device by
// DispositivoDaPorta, so a device path (a pseudo-terminal, /dev/ttyUSB0) may be given directly.
class TComPort final : public TEnlaceSerial {
public:
  // Bounded read: how long a read waits for the first character, and for each next one (a
  // negative interval: the line's idle time at its speed, IntervaloOciosoMs).
  int ReadTimeoutMs = 100;
  int ReadIntervalMs = -1;

  bool Connected() const { return porta_.Aberta(); }
  void Open() override;
  // The line the settings above describe.
  LinhaSerial Linha() const;
  void Close() noexcept { porta_.Fechar(); }
  void ClearBuffer(bool input, bool output);
  // Throws EInOutError (also when the port is closed).
  void WriteStr(std::string_view texto);
  // The characters that have arrived, at most count, within the bounded read time. Throws
  // EInOutError (also when the port is closed).
  std::string ReadStr(std::size_t count);

  bool Conectado() const override { return Connected(); }
  void Enviar(std::string_view bytes) override { WriteStr(bytes); }
  std::string Receber(std::size_t maximo) override { return ReadStr(maximo); }
  std::string ReceberAte(std::size_t maximo, int esperaMs) override;
  void LimparBuffers() override { ClearBuffer(true, true); }
  void Fechar() override { Close(); }

private:
  int Intervalo() const;

  SerialPort porta_;
};

} // namespace sondex
