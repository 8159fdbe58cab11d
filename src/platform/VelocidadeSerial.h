// Serial line speeds in bit/s, any rate the device takes, not only those with a Bxxx constant.
#pragma once

namespace sondex {

// Sets both directions of the open terminal fd to velocidade bit/s. Returns 0, or the system's
// error code when the device refuses the rate.
int DefinirVelocidadeSerial(int fd, unsigned velocidade);
// The output speed of the terminal fd in bit/s; 0 when it cannot be read.
unsigned VelocidadeSerial(int fd);

} // namespace sondex
