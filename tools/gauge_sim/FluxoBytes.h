// One byte stream (a TCP connection or the pseudo-terminal): what comes in goes to the family
// module through the Atendente; each reply goes out after its delay. Shared by the TCP and serial
// transports, which run it on the simulator's Asio thread.
#pragma once

#include "Atendente.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <asio/buffer.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#pragma GCC diagnostic pop

#include <chrono>
#include <memory>
#include <string>

namespace sondex::gauge_sim {

template <typename Fluxo>
class SessaoFluxo : public std::enable_shared_from_this<SessaoFluxo<Fluxo>> {
public:
  // dono keeps the stream alive as long as the session (a TCP socket); null when the transport
  // owns it (the pseudo-terminal).
  SessaoFluxo(Atendente& atendente, Fluxo& fluxo, std::shared_ptr<void> dono)
      : atendente_(atendente), fluxo_(fluxo), dono_(std::move(dono)) {}

  void Ler() {
    auto eu = this->shared_from_this();
    fluxo_.async_read_some(asio::buffer(bloco_), [eu](const asio::error_code& erro, std::size_t n) {
      if (erro) {
        return;
      }
      eu->pendente_.append(eu->bloco_, n);
      for (auto& envio : eu->atendente_.ReceberFluxo(eu->pendente_)) {
        eu->Enviar(std::move(envio));
      }
      eu->Ler();
    });
  }

private:
  void Enviar(Atendente::Envio envio) {
    auto bytes = std::make_shared<std::string>(std::move(envio.Bytes));
    auto eu = this->shared_from_this();
    const int ritmo = envio.RitmoMs;
    auto escrever = [eu, bytes, ritmo] {
      if (ritmo > 0) {
        eu->EnviarAosPoucos(bytes, 0, ritmo);
        return;
      }
      asio::async_write(eu->fluxo_, asio::buffer(*bytes),
                        [eu, bytes](const asio::error_code&, std::size_t) {});
    };
    if (envio.AtrasoMs <= 0) {
      escrever();
      return;
    }
    auto relogio = std::make_shared<asio::steady_timer>(fluxo_.get_executor(),
                                                        std::chrono::milliseconds(envio.AtrasoMs));
    relogio->async_wait([relogio, escrever](const asio::error_code& erro) {
      if (!erro) {
        escrever();
      }
    });
  }

  // One byte, then the next after ritmoMs: a slow line.
  void EnviarAosPoucos(std::shared_ptr<std::string> bytes, std::size_t posicao, int ritmoMs) {
    if (posicao >= bytes->size()) {
      return;
    }
    auto eu = this->shared_from_this();
    asio::async_write(
        fluxo_, asio::buffer(bytes->data() + posicao, 1),
        [eu, bytes, posicao, ritmoMs](const asio::error_code& erro, std::size_t) {
          if (erro) {
            return;
          }
          auto relogio = std::make_shared<asio::steady_timer>(eu->fluxo_.get_executor(),
                                                              std::chrono::milliseconds(ritmoMs));
          relogio->async_wait([eu, bytes, posicao, ritmoMs, relogio](const asio::error_code& e) {
            if (!e) {
              eu->EnviarAosPoucos(bytes, posicao + 1, ritmoMs);
            }
          });
        });
  }

  Atendente& atendente_;
  Fluxo& fluxo_;
  std::shared_ptr<void> dono_;
  std::string pendente_;
  char bloco_[512] = {};
};

} // namespace sondex::gauge_sim
