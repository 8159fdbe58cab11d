// The gauge simulator: one family module served over the transports it talks through (a TCP
// listener, a pseudo-terminal, an HTTP server on loopback), with the shared fault switches.
#include "SimuladorMedidor.h"

#include "Atendente.h"
#include "TransporteHttp.h"
#include "TransporteSerial.h"
#include "TransporteTcp.h"

#include <fmt/format.h>

#include <stdexcept>
#include <thread>

namespace sondex::gauge_sim {

// Everything the simulator owns. Declaration order is construction order: atendente comes before
// the transports that hold a reference to it, and contexto comes before tcp and serial, which are
// built on it.
struct SimuladorMedidor::Estado {
  Estado(std::unique_ptr<ModuloMedidor> modulo, FalhasComuns falhas)
      : atendente(std::move(modulo), std::move(falhas)) {}

  // Both byte-stream transports call this before opening anything, so a family without stream
  // support fails before any port or device exists.
  void ExigirFluxo() {
    if (!atendente.Modulo().AtendeFluxo()) {
      throw std::runtime_error(fmt::format("a família {} não fala por TCP nem pela porta serial",
                                           atendente.Modulo().Nome()));
    }
  }

  Atendente atendente;
  // The TCP and serial transports run on this one thread.
  asio::io_context contexto;
  TransporteTcp tcp{contexto, atendente};
  TransporteSerial serial{contexto, atendente};
  TransporteHttp http{atendente};
  std::thread servidor;
};

SimuladorMedidor::SimuladorMedidor(std::unique_ptr<ModuloMedidor> modulo, FalhasComuns falhas)
    : estado_(std::make_unique<Estado>(std::move(modulo), std::move(falhas))) {}

// Parar joins the context thread here, because destroying a std::thread that is still joinable
// calls std::terminate.
SimuladorMedidor::~SimuladorMedidor() {
  Parar();
}

int SimuladorMedidor::OuvirTcp(const std::string& endereco, int porta) {
  estado_->ExigirFluxo();
  return estado_->tcp.Ouvir(endereco, porta);
}

std::string SimuladorMedidor::AbrirPseudoTerminal() {
  estado_->ExigirFluxo();
  return estado_->serial.Abrir();
}

int SimuladorMedidor::OuvirHttp(int porta, const std::string& certificado,
                                const std::string& chave) {
  if (!estado_->atendente.Modulo().AtendeHttp()) {
    throw std::runtime_error(
        fmt::format("a família {} não fala HTTP", estado_->atendente.Modulo().Nome()));
  }
  return estado_->http.Ouvir(porta, certificado, chave);
}

// tcp and serial queue their first accept or read before the thread calls run(). An io_context
// with no pending work returns from run() at once and would then serve nothing.
void SimuladorMedidor::Iniciar() {
  estado_->tcp.Iniciar();
  estado_->serial.Iniciar();
  estado_->servidor = std::thread([this] { estado_->contexto.run(); });
  estado_->http.Iniciar();
}

// HTTP stops first, so its requests held by silence or a delay are released. The context is then
// stopped and its thread joined before the transports close, so no handler runs on a closing
// descriptor. A second call finds no thread left to join.
void SimuladorMedidor::Parar() {
  if (!estado_) {
    return;
  }
  estado_->http.Parar();
  estado_->contexto.stop();
  if (estado_->servidor.joinable()) {
    estado_->servidor.join();
  }
  estado_->tcp.Fechar();
  estado_->serial.Fechar();
}

void SimuladorMedidor::DefinirFalhasComuns(const FalhasComuns& falhas) {
  estado_->atendente.DefinirFalhas(falhas);
}

std::vector<std::string> SimuladorMedidor::ComandosRecebidos() const {
  return estado_->atendente.Pedidos();
}

ModuloMedidor& SimuladorMedidor::Modulo() {
  return estado_->atendente.Modulo();
}

} // namespace sondex::gauge_sim
