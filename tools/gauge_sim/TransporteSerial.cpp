// The serial transport: a pseudo-terminal whose slave side a client opens as its serial port; its
// master side is a byte stream the family module answers.
#include "TransporteSerial.h"

#include "FluxoBytes.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace sondex::gauge_sim {

std::string TransporteSerial::Abrir() {
  const int mestre = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (mestre < 0 || ::grantpt(mestre) != 0 || ::unlockpt(mestre) != 0) {
    const int codigo = errno;
    if (mestre >= 0) {
      ::close(mestre);
    }
    throw std::system_error(codigo, std::generic_category(), "posix_openpt");
  }
  char nome[128] = {};
  if (::ptsname_r(mestre, nome, sizeof nome) != 0) {
    const int codigo = errno;
    ::close(mestre);
    throw std::system_error(codigo, std::generic_category(), "ptsname");
  }
  // The simulator keeps the slave side open too: the master then never sees a hang-up while no
  // client has the port open, and the line is raw before any client comes.
  const int escravo = ::open(nome, O_RDWR | O_NOCTTY);
  if (escravo < 0) {
    const int codigo = errno;
    ::close(mestre);
    throw std::system_error(codigo, std::generic_category(), nome);
  }
  termios t{};
  ::tcgetattr(escravo, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(escravo, TCSANOW, &t);
  escravo_ = escravo;
  mestre_ = std::make_unique<asio::posix::stream_descriptor>(contexto_, mestre);
  return nome;
}

void TransporteSerial::Iniciar() {
  if (mestre_) {
    using SessaoPty = SessaoFluxo<asio::posix::stream_descriptor>;
    std::make_shared<SessaoPty>(atendente_, *mestre_, nullptr)->Ler();
  }
}

void TransporteSerial::Fechar() {
  if (mestre_) {
    asio::error_code ignorado;
    mestre_->close(ignorado);
  }
  if (escravo_ >= 0) {
    ::close(escravo_);
    escravo_ = -1;
  }
}

} // namespace sondex::gauge_sim
