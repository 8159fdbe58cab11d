// TcpClient: a TCP client connection with a bounded connect and reads of what has arrived.
#include "platform/TcpClient.h"

#include "platform/Espera.h"
#include "platform/Exception.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cerrno>
#include <chrono>

#include <poll.h>
#include <sys/socket.h>

namespace sondex {
namespace {

std::string Razao(const asio::error_code& erro) {
  return erro.message() + " (" + std::to_string(erro.value()) + ")";
}

bool EsperarLeitura(int fd, int esperaMs) {
  const int r = AguardarDescritor(fd, POLLIN, esperaMs);
  if (r < 0) {
    throw ESocketError("Socket error: poll failed (" + std::to_string(-r) + ")");
  }
  return r > 0;
}

} // namespace

// The socket is bound to this context, so both move together in one unique_ptr. A moved-from
// client has none, which Conectado reports as closed and Conectar rebuilds.
struct TcpClient::Estado {
  asio::io_context contexto;
  asio::ip::tcp::socket socket{contexto};
};

TcpClient::TcpClient() : estado_(std::make_unique<Estado>()) {}

TcpClient::~TcpClient() {
  Fechar();
}

TcpClient::TcpClient(TcpClient&&) noexcept = default;
TcpClient& TcpClient::operator=(TcpClient&& outro) noexcept {
  if (this != &outro) {
    Fechar();
    estado_ = std::move(outro.estado_);
  }
  return *this;
}

bool TcpClient::Conectado() const {
  return estado_ && estado_->socket.is_open();
}

void TcpClient::Conectar(const std::string& host, int porta, int prazoMs) {
  Fechar();
  if (!estado_) {
    estado_ = std::make_unique<Estado>();
  }
  auto& contexto = estado_->contexto;
  // A previous run_for leaves the context stopped; restart lets it run again.
  contexto.restart();
  asio::ip::tcp::resolver resolvedor(contexto);
  asio::error_code erro;
  // Resolution is synchronous and is not limited by prazoMs.
  const auto destinos = resolvedor.resolve(host, std::to_string(porta), erro);
  if (erro) {
    throw ESocketError("Socket error: " + Razao(erro) + ", on API 'gethostbyname'");
  }
  bool terminou = false;
  // Tries each resolved address in turn; the handler only records the result in locals captured by
  // reference.
  asio::async_connect(estado_->socket, destinos,
                      [&](const asio::error_code& e, const asio::ip::tcp::endpoint&) {
                        erro = e;
                        terminou = true;
                      });
  contexto.run_for(std::chrono::milliseconds(std::max(0, prazoMs)));
  if (!terminou) {
    // Closing cancels the pending connect. Running the context again lets the handler finish
    // before the captured locals go out of scope, and timed_out then replaces the aborted code it
    // stored.
    asio::error_code ignorado;
    estado_->socket.close(ignorado);
    contexto.restart();
    contexto.run();
    erro = asio::error::timed_out;
  }
  if (erro) {
    asio::error_code ignorado;
    estado_->socket.close(ignorado);
    throw ESocketError("Socket error: " + Razao(erro) + ", on API 'connect'");
  }
  // Failures of these two options are not reported. Non-blocking mode makes write_some and
  // read_some return would_block instead of waiting, so the poll waits below set every limit.
  estado_->socket.set_option(asio::ip::tcp::no_delay(true), erro);
  estado_->socket.non_blocking(true, erro);
}

void TcpClient::Fechar() noexcept {
  if (!Conectado()) {
    return;
  }
  asio::error_code erro;
  // shutdown before close ends both directions for the peer; errors are ignored because this runs
  // from the destructor.
  estado_->socket.shutdown(asio::ip::tcp::socket::shutdown_both, erro);
  estado_->socket.close(erro);
}

void TcpClient::Enviar(std::string_view bytes) {
  if (!Conectado()) {
    throw ESocketError("Socket error: not connected, on API 'send'");
  }
  const int fd = estado_->socket.native_handle();
  std::size_t enviados = 0;
  while (enviados < bytes.size()) {
    asio::error_code erro;
    const std::size_t n = estado_->socket.write_some(
        asio::buffer(bytes.data() + enviados, bytes.size() - enviados), erro);
    // Each stall waits up to five seconds for room. A longer stall or a poll failure closes the
    // connection before throwing, so Conectado is false afterwards.
    if (erro == asio::error::would_block || erro == asio::error::try_again) {
      if (AguardarDescritor(fd, POLLOUT, 5000) <= 0) {
        Fechar();
        throw ESocketError("Socket error: send timed out, on API 'send'");
      }
      continue;
    }
    if (erro) {
      Fechar();
      throw ESocketError("Socket error: " + Razao(erro) + ", on API 'send'");
    }
    enviados += n;
  }
}

std::string TcpClient::Receber(std::size_t maximo, int esperaMs, int intervaloMs) {
  if (!Conectado()) {
    throw ESocketError("Socket error: not connected, on API 'recv'");
  }
  const int fd = estado_->socket.native_handle();
  std::string lido;
  char bloco[4096];
  while (lido.size() < maximo) {
    if (!EsperarLeitura(fd, lido.empty() ? esperaMs : intervaloMs)) {
      break;
    }
    asio::error_code erro;
    const std::size_t n = estado_->socket.read_some(
        asio::buffer(bloco, std::min(sizeof bloco, maximo - lido.size())), erro);
    if (erro == asio::error::would_block || erro == asio::error::try_again) {
      continue;
    }
    // A hang-up closes the client and returns what arrived; the next call then throws not
    // connected.
    if (erro == asio::error::eof || erro == asio::error::connection_reset) {
      Fechar();
      break;
    }
    if (erro) {
      Fechar();
      throw ESocketError("Socket error: " + Razao(erro) + ", on API 'recv'");
    }
    lido.append(bloco, n);
  }
  return lido;
}

void TcpClient::Descartar() {
  if (!Conectado()) {
    return;
  }
  const int fd = estado_->socket.native_handle();
  char bloco[4096];
  // Bounded: a peer that never stops sending must not keep us here. A peer that hung up is left
  // for the next read to find, so that hang-ups show the same way whether or not we cleared.
  for (int i = 0; i < 256; ++i) {
    // MSG_DONTWAIT keeps each call from waiting, and at most 256 reads of 4096 bytes (1 MiB) are
    // dropped. Zero (hang-up) and EAGAIN both stop the loop without closing.
    const ssize_t n = ::recv(fd, bloco, sizeof bloco, MSG_DONTWAIT);
    if (n > 0) {
      continue;
    }
    if (n < 0 && errno == EINTR) {
      continue;
    }
    break;
  }
}

} // namespace sondex
