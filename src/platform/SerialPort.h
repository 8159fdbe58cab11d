// SerialPort: an open serial device (or pseudo-terminal) with line settings and bounded reads.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace sondex {

enum class BitsParadaSerial { Um, UmEMeio, Dois };
enum class ParidadeSerial { Nenhuma, Impar, Par, Marca, Espaco };

struct LinhaSerial {
  unsigned Velocidade = 9600;
  int BitsDados = 8;
  BitsParadaSerial BitsParada = BitsParadaSerial::Um;
  ParidadeSerial Paridade = ParidadeSerial::Nenhuma;
  // Received characters with a parity error are dropped (input parity checking).
  bool ChecarParidade = false;
  bool ControleHardware = false;
  bool ControleSoftware = false;
  bool Dtr = false;
  bool Rts = false;
};

// How long the line stays silent before a reply counts as ended: four characters' time at the
// line's speed, never under 5 ms. The port asks the adapter for low latency when it opens (a USB
// adapter otherwise holds received bytes back for up to 16 ms), so the bytes of one reply follow
// one another closer than that.
int IntervaloOciosoMs(const LinhaSerial& linha);

// The device file a station port name stands for: "COM<n>" (any case) is the n-th serial port
// of the machine (/dev/ttyS<n-1>); any other name is taken as the device path itself.
std::string DispositivoDaPorta(std::string_view nomePorta);

// Move-only owner of the device: the line settings found at open are restored before it closes.
class SerialPort {
public:
  SerialPort();
  ~SerialPort();
  SerialPort(SerialPort&&) noexcept;
  SerialPort& operator=(SerialPort&&) noexcept;
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // Opens the device in raw mode with the given line. Throws EInOutError naming the device and the
  // system's reason. The modem lines are set on a best-effort basis (a pseudo-terminal has none).
  void Abrir(const std::string& dispositivo, const LinhaSerial& linha);
  void Fechar() noexcept;
  bool Aberta() const;

  // Writes every byte. Throws EInOutError, also when the output cannot move for a second (held
  // back by flow control).
  void Escrever(std::string_view bytes);
  // What has arrived, at most maximo bytes: waits up to esperaMs for the first byte, then keeps
  // taking bytes while the next one follows within intervaloMs. Empty when nothing came. Never
  // blocks longer than esperaMs + (maximo * intervaloMs). Throws EInOutError on a device error.
  std::string Ler(std::size_t maximo, int esperaMs, int intervaloMs);
  // Drops what is waiting in the input and/or the output queue.
  void Limpar(bool entrada = true, bool saida = true);

private:
  struct Estado;
  std::unique_ptr<Estado> estado_;
};

} // namespace sondex
