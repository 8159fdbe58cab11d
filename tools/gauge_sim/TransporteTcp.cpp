// The TCP listener: every connection it accepts is a byte stream the family module answers.
#include "TransporteTcp.h"

#include "FluxoBytes.h"

namespace sondex::gauge_sim {

// The port is narrowed to unsigned short. With 0 the system picks one, which local_endpoint
// reports. The throwing Asio overloads are what raise std::system_error.
int TransporteTcp::Ouvir(const std::string& endereco, int porta) {
  const asio::ip::tcp::endpoint ponto(asio::ip::make_address(endereco),
                                      static_cast<unsigned short>(porta));
  aceitador_.open(ponto.protocol());
  aceitador_.set_option(asio::ip::tcp::acceptor::reuse_address(true));
  aceitador_.bind(ponto);
  aceitador_.listen();
  return aceitador_.local_endpoint().port();
}

void TransporteTcp::Iniciar() {
  if (aceitador_.is_open()) {
    Aceitar();
  }
}

void TransporteTcp::Aceitar() {
  auto socket = std::make_shared<asio::ip::tcp::socket>(aceitador_.get_executor());
  // On success the handler chains the next accept. Any error, such as the abort when Fechar closes
  // the acceptor, ends the chain.
  aceitador_.async_accept(*socket, [this, socket](const asio::error_code& erro) {
    if (erro) {
      return;
    }
    asio::error_code ignorado;
    socket->set_option(asio::ip::tcp::no_delay(true), ignorado);
    // Held weakly so Fechar can close sockets still in use without keeping ended ones alive;
    // entries are only removed by Fechar.
    conexoes_.push_back(socket);
    std::make_shared<SessaoFluxo<asio::ip::tcp::socket>>(atendente_, *socket, socket)->Ler();
    Aceitar();
  });
}

void TransporteTcp::Fechar() {
  asio::error_code ignorado;
  aceitador_.close(ignorado);
  for (const auto& conexao : conexoes_) {
    if (auto socket = conexao.lock()) {
      socket->close(ignorado);
    }
  }
  conexoes_.clear();
}

} // namespace sondex::gauge_sim
