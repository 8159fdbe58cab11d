// The TCP listener: every connection it accepts is a byte stream the family module answers.
#pragma once

#include "Atendente.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#pragma GCC diagnostic pop

#include <memory>
#include <string>
#include <vector>

namespace sondex::gauge_sim {

class TransporteTcp {
public:
  TransporteTcp(asio::io_context& contexto, Atendente& atendente)
      : atendente_(atendente), aceitador_(contexto) {}

  // Listens on the address and port (0 = any free port); returns the port. Throws
  // std::system_error.
  int Ouvir(const std::string& endereco, int porta);
  bool Aberto() const { return aceitador_.is_open(); }
  // Starts accepting; the connections are served on the context's thread.
  void Iniciar();
  // Closes the listener and every connection; once the context no longer runs.
  void Fechar();

private:
  void Aceitar();

  Atendente& atendente_;
  asio::ip::tcp::acceptor aceitador_;
  std::vector<std::weak_ptr<asio::ip::tcp::socket>> conexoes_;
};

} // namespace sondex::gauge_sim
