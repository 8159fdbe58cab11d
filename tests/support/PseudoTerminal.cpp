// A pseudo-terminal pair for serial tests: the test holds the far (master) side, the code under
// test opens the device path as its serial port.
#include "support/PseudoTerminal.h"

#include "platform/VelocidadeSerial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace sondex::testing {

PseudoTerminal::PseudoTerminal() {
  // O_NOCTTY keeps the master from becoming the test process's controlling terminal. grantpt and
  // unlockpt must succeed before the slave can be opened.
  mestre_ = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (mestre_ < 0 || ::grantpt(mestre_) != 0 || ::unlockpt(mestre_) != 0) {
    ADD_FAILURE() << "posix_openpt failed: errno " << errno;
    return;
  }
  char nome[128] = {};
  ::ptsname_r(mestre_, nome, sizeof nome);
  dispositivo_ = nome;
  // The test keeps its own slave handle, and Linha reads settings through it; settings the code
  // under test makes on the device path show there.
  escravo_ = ::open(nome, O_RDWR | O_NOCTTY);
  // Raw mode turns off echo, line editing and CR/LF translation, so bytes pass unchanged.
  termios t{};
  ::tcgetattr(escravo_, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(escravo_, TCSANOW, &t);
}

PseudoTerminal::~PseudoTerminal() {
  if (escravo_ >= 0) {
    ::close(escravo_);
  }
  if (mestre_ >= 0) {
    ::close(mestre_);
  }
}

void PseudoTerminal::Escrever(std::string_view bytes) {
  // A short write fails the test and returns from Escrever.
  ASSERT_EQ(::write(mestre_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

std::string PseudoTerminal::Ler(std::size_t maximo, int esperaMs) {
  std::string lido;
  int espera = esperaMs;
  while (lido.size() < maximo) {
    pollfd pfd{mestre_, POLLIN, 0};
    if (::poll(&pfd, 1, espera) <= 0) {
      break;
    }
    char bloco[256];
    // Each read is capped by the room left, so the result never exceeds maximo.
    const ssize_t n = ::read(mestre_, bloco, std::min(sizeof bloco, maximo - lido.size()));
    if (n <= 0) {
      break;
    }
    lido.append(bloco, static_cast<std::size_t>(n));
    // After the first data only 50 ms is allowed for more, so the call returns soon after the
    // writer pauses.
    espera = 50;
  }
  return lido;
}

LinhaObservada PseudoTerminal::Linha() const {
  termios t{};
  ::tcgetattr(escravo_, &t);
  LinhaObservada linha;
  linha.Velocidade = VelocidadeSerial(escravo_);
  switch (t.c_cflag & CSIZE) {
  case CS5:
    linha.BitsDados = 5;
    break;
  case CS6:
    linha.BitsDados = 6;
    break;
  case CS7:
    linha.BitsDados = 7;
    break;
  // CS8 and any other size are reported as 8.
  default:
    linha.BitsDados = 8;
    break;
  }
  linha.DoisBitsParada = (t.c_cflag & CSTOPB) != 0;
  linha.Paridade = (t.c_cflag & PARENB) != 0;
  linha.ParidadeImpar = (t.c_cflag & PARODD) != 0;
  linha.ChecaParidade = (t.c_iflag & INPCK) != 0;
  return linha;
}

} // namespace sondex::testing
