// TcpClient: a TCP client connection with a bounded connect and reads of what has arrived.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace sondex {

// Move-only owner of one connected socket.
class TcpClient {
public:
  TcpClient();
  ~TcpClient();
  TcpClient(TcpClient&&) noexcept;
  TcpClient& operator=(TcpClient&&) noexcept;
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  // Resolves the host (name or address) and connects, giving up after prazoMs. Throws
  // ESocketError with the system's reason ("Connection refused", a time-out, an unknown host).
  void Conectar(const std::string& host, int porta, int prazoMs);
  void Fechar() noexcept;
  bool Conectado() const;

  // Sends every byte. Throws ESocketError (the connection is then closed).
  void Enviar(std::string_view bytes);
  // What has arrived, at most maximo bytes: waits up to esperaMs for the first byte, then keeps
  // taking bytes while the next one follows within intervaloMs. When the peer has closed the
  // connection, what came before is returned and the client is no longer connected. Throws
  // ESocketError on other failures.
  std::string Receber(std::size_t maximo, int esperaMs, int intervaloMs);
  // Drops what has arrived and was not read yet, without waiting. Never throws; a connection the
  // peer has closed stays open until the next read finds it closed.
  void Descartar();

private:
  struct Estado;
  std::unique_ptr<Estado> estado_;
};

} // namespace sondex
