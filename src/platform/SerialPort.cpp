// SerialPort: an open serial device (or pseudo-terminal) with line settings and bounded reads.
#include "platform/SerialPort.h"

#include "platform/Espera.h"
#include "platform/Exception.h"
#include "platform/VelocidadeSerial.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <asio/io_context.hpp>
#include <asio/serial_port.hpp>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace sondex {
namespace {

// Maps a rate in bit/s to its termios constant. Any rate without one, such as 14400 or a custom
// value, gives B0, which Abrir takes as the signal to set the rate in bit/s afterwards.
speed_t CodigoVelocidade(unsigned velocidade) {
  switch (velocidade) {
  case 110:
    return B110;
  case 300:
    return B300;
  case 600:
    return B600;
  case 1200:
    return B1200;
  case 2400:
    return B2400;
  case 4800:
    return B4800;
  case 9600:
    return B9600;
  case 19200:
    return B19200;
  case 38400:
    return B38400;
  case 57600:
    return B57600;
  case 115200:
    return B115200;
  case 230400:
    return B230400;
  default:
    return B0;
  }
}

// Gives the system message for an errno code with the code in parentheses; every EInOutError in
// this file uses it.
std::string Razao(int codigo) {
  return std::string(std::strerror(codigo)) + " (" + std::to_string(codigo) + ")";
}

// Waits until fd is readable or the time is up; true when readable.
bool EsperarLeitura(int fd, int esperaMs) {
  const int r = AguardarDescritor(fd, POLLIN, esperaMs);
  if (r < 0) {
    throw EInOutError("Erro ao aguardar a porta serial: " + Razao(-r));
  }
  return r > 0;
}

} // namespace

// Only a name longer than three characters can match: "COM", one to three digits and a number of
// at least 1. So "com3" gives "/dev/ttyS2", while "COM0", "COM1234" and "COMX" come back
// unchanged.
std::string DispositivoDaPorta(std::string_view nomePorta) {
  if (nomePorta.size() > 3) {
    std::string prefixo(nomePorta.substr(0, 3));
    std::transform(prefixo.begin(), prefixo.end(), prefixo.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::string_view numero = nomePorta.substr(3);
    const bool soDigitos = std::all_of(numero.begin(), numero.end(),
                                       [](unsigned char c) { return std::isdigit(c) != 0; });
    if (prefixo == "COM" && soDigitos && numero.size() <= 3) {
      // The three-digit limit keeps stoi from overflowing, and a nonempty run of so few digits
      // always converts.
      const int n = std::stoi(std::string(numero));
      if (n >= 1) {
        return "/dev/ttyS" + std::to_string(n - 1);
      }
    }
  }
  return std::string(nomePorta);
}

// Sits behind one pointer so the class moves as a single unique_ptr. contexto is declared first,
// so it outlives the port built on it. original is meaningful only while temOriginal is set.
struct SerialPort::Estado {
  asio::io_context contexto;
  asio::serial_port porta{contexto};
  termios original{};
  bool temOriginal = false;
};

SerialPort::SerialPort() : estado_(std::make_unique<Estado>()) {}

SerialPort::~SerialPort() {
  Fechar();
}

SerialPort::SerialPort(SerialPort&&) noexcept = default;
// Closes the port already held, restoring its line, before taking the other's state. The
// moved-from object is left with a null estado_, which Aberta treats as closed and Abrir rebuilds.
SerialPort& SerialPort::operator=(SerialPort&& outro) noexcept {
  if (this != &outro) {
    Fechar();
    estado_ = std::move(outro.estado_);
  }
  return *this;
}

bool SerialPort::Aberta() const {
  return estado_ && estado_->porta.is_open();
}

// Counts UmEMeio as two stop bits and rounds up. At 9600 8N1 a character is 10 bits, so 40 bits
// take 40000/9600, which rounds up to 5 ms. At 1200 the same line gives (40000+1199)/1200 = 34 ms.
// Raising the rate to at least 1 keeps the division defined.
int IntervaloOciosoMs(const LinhaSerial& linha) {
  const int paridade = linha.Paridade == ParidadeSerial::Nenhuma ? 0 : 1;
  const int parada = linha.BitsParada == BitsParadaSerial::Um ? 1 : 2;
  const long long bits = 4LL * (1 + linha.BitsDados + paridade + parada);
  const long long velocidade = std::max(linha.Velocidade, 1U);
  return static_cast<int>(std::max(5LL, (bits * 1000 + velocidade - 1) / velocidade));
}

void SerialPort::Abrir(const std::string& dispositivo, const LinhaSerial& linha) {
  // Reopening first restores and closes whatever device this object held.
  Fechar();
  if (!estado_) {
    estado_ = std::make_unique<Estado>();
  }
  asio::error_code erro;
  estado_->porta.open(dispositivo, erro);
  if (erro) {
    throw EInOutError("Erro ao abrir " + dispositivo + ": " + erro.message());
  }
  const int fd = estado_->porta.native_handle();
  termios t{};
  if (::tcgetattr(fd, &t) != 0) {
    const int codigo = errno;
    Fechar();
    throw EInOutError("Erro ao configurar " + dispositivo + ": " + Razao(codigo));
  }
  // Saves the settings before any change so Fechar can put the device back as it was found. Every
  // later failure calls Fechar, which restores them.
  estado_->original = t;
  estado_->temOriginal = true;

  ::cfmakeraw(&t);
  t.c_cflag |= CREAD | CLOCAL;
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE);
  switch (linha.BitsDados) {
  case 5:
    t.c_cflag |= CS5;
    break;
  case 6:
    t.c_cflag |= CS6;
    break;
  case 7:
    t.c_cflag |= CS7;
    break;
  default:
    t.c_cflag |= CS8;
    break;
  }
  // 1.5 stop bits do not exist here; two is the nearest line.
  if (linha.BitsParada == BitsParadaSerial::Um) {
    t.c_cflag &= ~static_cast<tcflag_t>(CSTOPB);
  } else {
    t.c_cflag |= CSTOPB;
  }
  // Clears the parity bits first so the case below alone decides them. With CMSPAR, PARODD makes
  // the parity bit always 1 (mark) and its absence makes it always 0 (space).
  t.c_cflag &= ~static_cast<tcflag_t>(PARENB | PARODD | CMSPAR);
  switch (linha.Paridade) {
  case ParidadeSerial::Nenhuma:
    break;
  case ParidadeSerial::Impar:
    t.c_cflag |= PARENB | PARODD;
    break;
  case ParidadeSerial::Par:
    t.c_cflag |= PARENB;
    break;
  case ParidadeSerial::Marca:
    t.c_cflag |= PARENB | CMSPAR | PARODD;
    break;
  case ParidadeSerial::Espaco:
    t.c_cflag |= PARENB | CMSPAR;
    break;
  }
  // PARMRK stays off, so a bad character is not marked in the data; with INPCK and IGNPAR it is
  // dropped. Checking is enabled only when the line has a parity bit.
  t.c_iflag &= ~static_cast<tcflag_t>(INPCK | IGNPAR | PARMRK);
  if (linha.ChecarParidade && linha.Paridade != ParidadeSerial::Nenhuma) {
    t.c_iflag |= INPCK | IGNPAR;
  }
  if (linha.ControleHardware) {
    t.c_cflag |= CRTSCTS;
  } else {
    t.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
  }
  if (linha.ControleSoftware) {
    t.c_iflag |= IXON | IXOFF;
  } else {
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  }
  // With VMIN and VTIME at zero, a read returns at once with what is there, so only the poll waits
  // in Ler time a reply.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (linha.Velocidade == 0) {
    Fechar();
    throw EInOutError("Erro ao configurar " + dispositivo + ": velocidade 0 não suportada");
  }
  // A rate without its own constant (14400, 56000, a custom one) is set in bit/s once the rest
  // of the line is in place.
  const speed_t codigo = CodigoVelocidade(linha.Velocidade);
  // A rate without a constant is first written as B9600 so tcsetattr receives a valid code; the
  // real rate is set right after it.
  const bool velocidadeLivre = codigo == B0;
  ::cfsetispeed(&t, velocidadeLivre ? B9600 : codigo);
  ::cfsetospeed(&t, velocidadeLivre ? B9600 : codigo);
  if (::tcsetattr(fd, TCSANOW, &t) != 0) {
    const int erroSistema = errno;
    Fechar();
    throw EInOutError("Erro ao configurar " + dispositivo + ": " + Razao(erroSistema));
  }
  if (velocidadeLivre) {
    const int erroSistema = DefinirVelocidadeSerial(fd, linha.Velocidade);
    if (erroSistema != 0) {
      Fechar();
      throw EInOutError("Erro ao configurar " + dispositivo + ": velocidade " +
                        std::to_string(linha.Velocidade) + " não suportada: " + Razao(erroSistema));
    }
  }
  // Reads and writes must come back when nothing can move (a silent device, output held by flow
  // control), so that the bounded waits below are what limits them. They go to the descriptor
  // itself: Asio's synchronous calls on a serial port wait without end when it would block.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
    const int erroSistema = errno;
    Fechar();
    throw EInOutError("Erro ao configurar " + dispositivo + ": " + Razao(erroSistema));
  }
  // A USB adapter passes received bytes on at once instead of after its latency timer. A
  // pseudo-terminal or a plain UART has no such setting, so a refusal is not an error.
  serial_struct serial{};
  // Changes the flags only when the driver reports them and low latency is off. The result of the
  // write is not checked.
  if (::ioctl(fd, TIOCGSERIAL, &serial) == 0 && (serial.flags & ASYNC_LOW_LATENCY) == 0) {
    serial.flags |= ASYNC_LOW_LATENCY;
    ::ioctl(fd, TIOCSSERIAL, &serial);
  }
  // Modem lines: a pseudo-terminal has none, so a refusal is not an error.
  int bits = TIOCM_DTR;
  ::ioctl(fd, linha.Dtr ? TIOCMBIS : TIOCMBIC, &bits);
  // bits is reused, and each ioctl raises (TIOCMBIS) or drops (TIOCMBIC) only the one line it
  // names.
  bits = TIOCM_RTS;
  ::ioctl(fd, linha.Rts ? TIOCMBIS : TIOCMBIC, &bits);
}

// A closed or moved-from port needs nothing. The saved line is restored before the descriptor
// closes, and errors from both steps are ignored because this runs from the destructor and from
// move assignment.
void SerialPort::Fechar() noexcept {
  if (!Aberta()) {
    return;
  }
  if (estado_->temOriginal) {
    ::tcsetattr(estado_->porta.native_handle(), TCSANOW, &estado_->original);
    estado_->temOriginal = false;
  }
  asio::error_code erro;
  estado_->porta.close(erro);
}

// Loops over partial writes and retries EINTR at once. A full output buffer waits up to one second
// per stall, so a slow line that keeps moving may take longer in total.
void SerialPort::Escrever(std::string_view bytes) {
  if (!Aberta()) {
    throw EInOutError("Porta serial fechada");
  }
  const int fd = estado_->porta.native_handle();
  std::size_t enviados = 0;
  while (enviados < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + enviados, bytes.size() - enviados);
    if (n >= 0) {
      enviados += static_cast<std::size_t>(n);
      continue;
    }
    if (errno == EINTR) {
      continue;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      throw EInOutError("Erro ao escrever na porta serial: " + Razao(errno));
    }
    if (AguardarDescritor(fd, POLLOUT, 1000) <= 0) {
      throw EInOutError("Erro ao escrever na porta serial: tempo esgotado");
    }
  }
}

// The first wait uses esperaMs and every later one intervaloMs. A reply ends at the first silence
// longer than intervaloMs or when maximo bytes are in; bytes beyond maximo stay queued for the
// next call.
std::string SerialPort::Ler(std::size_t maximo, int esperaMs, int intervaloMs) {
  if (!Aberta()) {
    throw EInOutError("Porta serial fechada");
  }
  const int fd = estado_->porta.native_handle();
  std::string lido;
  char bloco[512];
  while (lido.size() < maximo) {
    if (!EsperarLeitura(fd, lido.empty() ? esperaMs : intervaloMs)) {
      break;
    }
    const ssize_t n = ::read(fd, bloco, std::min(sizeof bloco, maximo - lido.size()));
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
      continue;
    }
    if (n < 0) {
      throw EInOutError("Erro ao ler a porta serial: " + Razao(errno));
    }
    // Zero bytes after poll reported the descriptor readable ends the reply with what was read.
    if (n == 0) {
      break;
    }
    lido.append(bloco, static_cast<std::size_t>(n));
  }
  return lido;
}

// Does nothing on a closed port or when neither queue is named.
void SerialPort::Limpar(bool entrada, bool saida) {
  if (Aberta() && (entrada || saida)) {
    ::tcflush(estado_->porta.native_handle(),
              entrada && saida ? TCIOFLUSH : (entrada ? TCIFLUSH : TCOFLUSH));
  }
}

} // namespace sondex
