// SerialPort: an open serial device (or pseudo-terminal) with line settings and bounded reads.
#include "platform/SerialPort.h"

#include "platform/Exception.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <asio/io_context.hpp>
#include <asio/serial_port.hpp>
#include <asio/write.hpp>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

namespace sondex {
namespace {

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

std::string Razao(int codigo) {
  return std::string(std::strerror(codigo)) + " (" + std::to_string(codigo) + ")";
}

// Waits until fd is readable or the time is up; true when readable.
bool EsperarLeitura(int fd, int esperaMs) {
  pollfd pfd{fd, POLLIN, 0};
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(esperaMs);
  for (;;) {
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
        limite - std::chrono::steady_clock::now());
    const int r = ::poll(&pfd, 1, static_cast<int>(std::max<std::int64_t>(0, resta.count())));
    if (r > 0) {
      return true;
    }
    if (r == 0) {
      return false;
    }
    if (errno != EINTR) {
      throw EInOutError("Erro ao aguardar a porta serial: " + Razao(errno));
    }
  }
}

} // namespace

std::string DispositivoDaPorta(std::string_view nomePorta) {
  if (nomePorta.size() > 3) {
    std::string prefixo(nomePorta.substr(0, 3));
    std::transform(prefixo.begin(), prefixo.end(), prefixo.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::string_view numero = nomePorta.substr(3);
    const bool soDigitos = std::all_of(numero.begin(), numero.end(),
                                       [](unsigned char c) { return std::isdigit(c) != 0; });
    if (prefixo == "COM" && soDigitos && numero.size() <= 3) {
      const int n = std::stoi(std::string(numero));
      if (n >= 1) {
        return "/dev/ttyS" + std::to_string(n - 1);
      }
    }
  }
  return std::string(nomePorta);
}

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

void SerialPort::Abrir(const std::string& dispositivo, const LinhaSerial& linha) {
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
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  const speed_t velocidade = CodigoVelocidade(linha.Velocidade);
  if (velocidade == B0) {
    Fechar();
    throw EInOutError("Erro ao configurar " + dispositivo + ": velocidade " +
                      std::to_string(linha.Velocidade) + " não suportada");
  }
  ::cfsetispeed(&t, velocidade);
  ::cfsetospeed(&t, velocidade);
  if (::tcsetattr(fd, TCSANOW, &t) != 0) {
    const int codigo = errno;
    Fechar();
    throw EInOutError("Erro ao configurar " + dispositivo + ": " + Razao(codigo));
  }
  // Modem lines: a pseudo-terminal has none, so a refusal is not an error.
  int bits = TIOCM_DTR;
  ::ioctl(fd, linha.Dtr ? TIOCMBIS : TIOCMBIC, &bits);
  bits = TIOCM_RTS;
  ::ioctl(fd, linha.Rts ? TIOCMBIS : TIOCMBIC, &bits);
}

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

void SerialPort::Escrever(std::string_view bytes) {
  if (!Aberta()) {
    throw EInOutError("Porta serial fechada");
  }
  const int fd = estado_->porta.native_handle();
  std::size_t enviados = 0;
  while (enviados < bytes.size()) {
    asio::error_code erro;
    const std::size_t n = estado_->porta.write_some(
        asio::buffer(bytes.data() + enviados, bytes.size() - enviados), erro);
    if (erro == asio::error::would_block || erro == asio::error::try_again) {
      pollfd pfd{fd, POLLOUT, 0};
      if (::poll(&pfd, 1, 1000) <= 0) {
        throw EInOutError("Erro ao escrever na porta serial: tempo esgotado");
      }
      continue;
    }
    if (erro) {
      throw EInOutError("Erro ao escrever na porta serial: " + erro.message());
    }
    enviados += n;
  }
}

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
    asio::error_code erro;
    const std::size_t n = estado_->porta.read_some(
        asio::buffer(bloco, std::min(sizeof bloco, maximo - lido.size())), erro);
    if (erro == asio::error::would_block || erro == asio::error::try_again) {
      continue;
    }
    if (erro == asio::error::eof) {
      break;
    }
    if (erro) {
      throw EInOutError("Erro ao ler a porta serial: " + erro.message());
    }
    lido.append(bloco, n);
  }
  return lido;
}

void SerialPort::Limpar(bool entrada, bool saida) {
  if (Aberta() && (entrada || saida)) {
    ::tcflush(estado_->porta.native_handle(),
              entrada && saida ? TCIOFLUSH : (entrada ? TCIFLUSH : TCOFLUSH));
  }
}

} // namespace sondex
