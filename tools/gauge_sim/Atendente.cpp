// What every transport hands its requests to: the family module, the shared fault switches and
// the record of the requests received.
#include "Atendente.h"

#include <algorithm>

namespace sondex::gauge_sim {

Atendente::Atendente(std::unique_ptr<ModuloMedidor> modulo, FalhasComuns falhas)
    : modulo_(std::move(modulo)), falhas_(std::move(falhas)) {}

std::vector<Atendente::Envio> Atendente::ReceberFluxo(std::string& pendente) {
  std::vector<Envio> envios;
  while (!pendente.empty()) {
    Troca troca = modulo_->AtenderFluxo(pendente);
    // 0 means the module needs more bytes; what is left stays in pendente for the next read.
    if (troca.Consumidos == 0) {
      break;
    }
    // min keeps a module that reports more than it was given from erasing past the end.
    pendente.erase(0, std::min(troca.Consumidos, pendente.size()));
    // Dropped bytes are used up but neither recorded nor answered.
    if (troca.Pedido.empty()) {
      continue;
    }
    FalhasComuns falhas;
    {
      std::lock_guard lock(mutex_);
      // Silenced requests are still recorded, so Pedidos lists every request received.
      pedidos_.push_back(std::move(troca.Pedido));
      // The switches are copied under the lock, so a DefinirFalhas from another thread takes
      // effect from the next request on and never midway through one.
      falhas = falhas_;
    }
    if (falhas.Silencio) {
      continue;
    }
    if (troca.Resposta) {
      envios.push_back({AplicarFalhas(falhas, *troca.Resposta), falhas.AtrasoMs, falhas.RitmoMs});
    }
    for (auto& [bytes, atrasoMs] : troca.Depois) {
      // Each later part waits its own delay plus the shared delay and keeps the shared pace; noise
      // and cut apply only to the immediate reply.
      envios.push_back({std::move(bytes), falhas.AtrasoMs + atrasoMs, falhas.RitmoMs});
    }
  }
  return envios;
}

std::pair<RespostaHttp, FalhasComuns> Atendente::AtenderHttp(const PedidoHttp& pedido) {
  FalhasComuns falhas;
  {
    std::lock_guard lock(mutex_);
    // Recorded as "GET /tanks?id=1", without "?" when the query is empty.
    pedidos_.push_back(pedido.Metodo + " " + pedido.Caminho +
                       (pedido.Consulta.empty() ? "" : "?" + pedido.Consulta));
    falhas = falhas_;
  }
  // The module is called outside the lock, so a slow reply does not hold back other transports.
  return {modulo_->AtenderHttp(pedido), falhas};
}

FalhasComuns Atendente::Falhas() const {
  std::lock_guard lock(mutex_);
  return falhas_;
}

void Atendente::DefinirFalhas(const FalhasComuns& falhas) {
  std::lock_guard lock(mutex_);
  falhas_ = falhas;
}

std::vector<std::string> Atendente::Pedidos() const {
  std::lock_guard lock(mutex_);
  return pedidos_;
}

} // namespace sondex::gauge_sim
