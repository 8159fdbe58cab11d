// What every transport hands its requests to: the family module, the shared fault switches and
// the record of the requests received.
#pragma once

#include "Falhas.h"
#include "ModuloMedidor.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sondex::gauge_sim {

class Atendente {
public:
  Atendente(std::unique_ptr<ModuloMedidor> modulo, FalhasComuns falhas);

  // One reply to send on a byte stream: its bytes (noise and cut applied) after a wait.
  struct Envio {
    std::string Bytes;
    int AtrasoMs = 0;
    int RitmoMs = 0; // one byte every this many milliseconds; 0: all at once
  };
  // Takes the requests out of the bytes received on one stream (pendente keeps what the module
  // left for later), records them and returns what goes out for each one answered: a silenced
  // request or one without a reply sends nothing.
  std::vector<Envio> ReceberFluxo(std::string& pendente);

  // Records one HTTP request ("GET /path?query") and returns the module's reply with the switches
  // in force; the HTTP transport applies them.
  std::pair<RespostaHttp, FalhasComuns> AtenderHttp(const PedidoHttp& pedido);

  ModuloMedidor& Modulo() { return *modulo_; }
  FalhasComuns Falhas() const;
  void DefinirFalhas(const FalhasComuns& falhas);
  std::vector<std::string> Pedidos() const;

private:
  std::unique_ptr<ModuloMedidor> modulo_;
  mutable std::mutex mutex_;
  FalhasComuns falhas_;
  std::vector<std::string> pedidos_;
};

} // namespace sondex::gauge_sim
