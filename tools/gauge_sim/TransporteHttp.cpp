// The HTTP transport: a cpp-httplib server on 127.0.0.1 (HTTPS with a certificate) whose requests
// the family module answers, with the shared fault switches applied to each reply.
#include "TransporteHttp.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace sondex::gauge_sim {
namespace {

// Copies the request into the module's form. Consulta is the raw text after the first '?' of the
// target, so "/tanques?n=1" gives "n=1". Parametros holds the pairs httplib parsed.
PedidoHttp Pedido(const httplib::Request& req) {
  PedidoHttp pedido;
  pedido.Metodo = req.method;
  pedido.Caminho = req.path;
  if (const auto interrogacao = req.target.find('?'); interrogacao != std::string::npos) {
    pedido.Consulta = req.target.substr(interrogacao + 1);
  }
  for (const auto& [nome, valor] : req.params) {
    pedido.Parametros.emplace_back(nome, valor);
  }
  for (const auto& [nome, valor] : req.headers) {
    pedido.Cabecalhos.emplace_back(nome, valor);
  }
  pedido.Corpo = req.body;
  return pedido;
}

// Declares the whole body, sends only enviado and closes the connection: the client sees the
// reply stop short.
void Derrubar(httplib::Response& res, std::size_t tamanho, const std::string& tipo,
              std::string enviado) {
  // The provider writes enviado once, at offset 0, and returns false on any later call, so httplib
  // gives up before the declared length is reached. When enviado is empty it returns false at once
  // and no body byte goes out.
  res.set_content_provider(tamanho, tipo,
                           [enviado = std::move(enviado)](std::size_t deslocamento, std::size_t,
                                                          httplib::DataSink& sink) {
                             if (deslocamento == 0 && !enviado.empty()) {
                               sink.write(enviado.data(), enviado.size());
                               return true;
                             }
                             return false;
                           });
}

} // namespace

TransporteHttp::TransporteHttp(Atendente& atendente) : atendente_(atendente) {}

TransporteHttp::~TransporteHttp() {
  Parar();
}

int TransporteHttp::Ouvir(int porta, const std::string& certificado, const std::string& chave) {
  if (certificado.empty()) {
    servidor_ = std::make_unique<httplib::Server>();
  } else {
    servidor_ = std::make_unique<httplib::SSLServer>(certificado.c_str(), chave.c_str());
  }
  // An SSLServer whose certificate or key failed to load is not valid; dropping it keeps Aberto
  // false.
  if (!servidor_->is_valid()) {
    servidor_.reset();
    throw std::runtime_error("certificado ou chave inválidos: " + certificado + " " + chave);
  }
  // Runs on httplib's worker threads for each request. The atendente answers and hands back the
  // fault switches to apply to that reply.
  const auto tratar = [this](const httplib::Request& req, httplib::Response& res) {
    auto [resposta, falhas] = atendente_.AtenderHttp(Pedido(req));
    // Silence always ends in a dropped reply: even when the switch goes off, the held request
    // still closes unanswered.
    if (falhas.Silencio) {
      Esperar(-1);
      Derrubar(res, 1, resposta.TipoConteudo, "");
      return;
    }
    // A delay cut short by Parar drops the reply; a delay that runs its full length lets the reply
    // through.
    if (falhas.AtrasoMs > 0 && !Esperar(falhas.AtrasoMs)) {
      Derrubar(res, 1, resposta.TipoConteudo, "");
      return;
    }
    res.status = resposta.Status;
    for (const auto& [nome, valor] : resposta.Cabecalhos) {
      res.set_header(nome.c_str(), valor);
    }
    // The full length is noise plus body. When the faults leave fewer bytes, that length is still
    // declared and the reply stops short. Example: 3 noise bytes and a 100-byte body declare 103;
    // if 60 bytes remain, only 60 are sent.
    const std::size_t tamanho = falhas.Ruido.size() + resposta.Corpo.size();
    std::string enviado = AplicarFalhas(falhas, resposta.Corpo);
    if (enviado.size() < tamanho) {
      Derrubar(res, tamanho, resposta.TipoConteudo, std::move(enviado));
    } else {
      res.set_content(enviado, resposta.TipoConteudo.c_str());
    }
  };
  servidor_->Get(R"(/.*)", tratar);
  servidor_->Post(R"(/.*)", tratar);
  servidor_->Put(R"(/.*)", tratar);
  servidor_->Patch(R"(/.*)", tratar);
  servidor_->Delete(R"(/.*)", tratar);
  // With port 0 the result is the port bind_to_any_port picked. Otherwise a failed bind becomes
  // -1, and any result of 0 or less counts as a failure.
  const int aberta = porta == 0 ? servidor_->bind_to_any_port("127.0.0.1")
                                : (servidor_->bind_to_port("127.0.0.1", porta) ? porta : -1);
  if (aberta <= 0) {
    servidor_.reset();
    throw std::runtime_error("não foi possível escutar HTTP em 127.0.0.1:" + std::to_string(porta));
  }
  return aberta;
}

void TransporteHttp::Iniciar() {
  if (!servidor_ || thread_.joinable()) {
    return;
  }
  thread_ = std::thread([this] { servidor_->listen_after_bind(); });
  // A stop issued before the loop runs would be lost, so only return once it runs.
  while (!servidor_->is_running()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// parando_ is set under the mutex before the notify, so a waiter checking it cannot miss the
// wake-up. Releasing the held handlers first lets stop and join finish.
void TransporteHttp::Parar() {
  {
    std::lock_guard lock(mutex_);
    parando_ = true;
  }
  acordar_.notify_all();
  if (servidor_) {
    servidor_->stop();
  }
  if (thread_.joinable()) {
    thread_.join();
  }
  servidor_.reset();
}

// wait_for with a predicate returns true when parando_ became true, so the negation is true only
// when the whole delay ran. Example: with ms 200 and Parar at 50 ms, the result is false.
bool TransporteHttp::Esperar(int ms) {
  std::unique_lock lock(mutex_);
  if (ms >= 0) {
    return !acordar_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return parando_; });
  }
  // Silence holds the request until the switch goes off; the connection then closes unanswered.
  while (!parando_) {
    // Checks every 50 ms. mutex_ is released while the switches are read, so it is not held across
    // the call into the atendente.
    acordar_.wait_for(lock, std::chrono::milliseconds(50), [this] { return parando_; });
    lock.unlock();
    const bool silencio = atendente_.Falhas().Silencio;
    lock.lock();
    if (!silencio) {
      return true;
    }
  }
  return false;
}

} // namespace sondex::gauge_sim
