// Serial line speeds in bit/s, any rate the device takes, not only those with a Bxxx constant.
// Linux: the kernel's termios2 with BOTHER carries the rate itself (the C library's termios only
// knows the fixed list). This file must not see <termios.h>: both define struct termios.
#include "platform/VelocidadeSerial.h"

#include <cerrno>

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace sondex {

int DefinirVelocidadeSerial(int fd, unsigned velocidade) {
  termios2 t{};
  if (::ioctl(fd, TCGETS2, &t) != 0) {
    return errno;
  }
  t.c_cflag &= ~static_cast<tcflag_t>(CBAUD | (CBAUD << IBSHIFT));
  t.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
  t.c_ispeed = velocidade;
  t.c_ospeed = velocidade;
  if (::ioctl(fd, TCSETS2, &t) != 0) {
    return errno;
  }
  return 0;
}

unsigned VelocidadeSerial(int fd) {
  termios2 t{};
  if (::ioctl(fd, TCGETS2, &t) != 0) {
    return 0;
  }
  return t.c_ospeed;
}

} // namespace sondex
