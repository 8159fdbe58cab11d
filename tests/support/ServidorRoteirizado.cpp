// A scripted HTTPS peer for reader tests.
#include "support/ServidorRoteirizado.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>

namespace sondex::testing {

ServidorRoteirizado::ServidorRoteirizado(std::vector<PassoRoteiro> passos,
                                         const std::filesystem::path& pasta)
    : passos_(std::move(passos)), certificado_(GerarCertificadoTeste(pasta)) {
  // certificado_ is declared before servidor_, so it is already built when its files are handed to
  // the server.
  servidor_ = std::make_unique<httplib::SSLServer>(certificado_.Certificado.string().c_str(),
                                                   certificado_.Chave.string().c_str());
  const auto atender = [this](const httplib::Request& req, httplib::Response& res) {
    // The key takes the script's form, e.g. a POST with a body gives "POST /TANQUE/CONSULTAR
    // {\"TAN_FL_VEEDER_ROOT\":\"S\"}".
    std::string pedido = req.method + " " + req.target;
    if (!req.body.empty()) {
      pedido += " " + req.body;
    }
    // The lock serialises the handlers, which the server runs on its own threads, with Concluido.
    const std::lock_guard trava(mutex_);
    if (proximo_ >= passos_.size() || passos_[proximo_].Pedido != pedido) {
      // A mismatch records a non-fatal test failure and answers 404 without advancing the script.
      ADD_FAILURE() << "unexpected request " << Escapar(pedido) << "; expected "
                    << (proximo_ < passos_.size() ? Escapar(passos_[proximo_].Pedido)
                                                  : std::string("nothing more"));
      res.status = 404;
      return;
    }
    const std::string& resposta = passos_[proximo_++].Resposta;
    // The reply "200 {\"RET\":0}" gives status 200 and a JSON body. "204" has no blank, so its
    // body is empty. A body that opens with '<' is sent as XML.
    const auto espaco = resposta.find(' ');
    res.status = std::stoi(resposta.substr(0, espaco));
    const std::string corpo =
        espaco == std::string::npos ? std::string() : resposta.substr(espaco + 1);
    res.set_content(corpo, !corpo.empty() && corpo.front() == '<'
                               ? "text/xml; charset=utf-8"
                               : "application/json; charset=utf-8");
  };
  servidor_->Get(".*", atender);
  servidor_->Post(".*", atender);
  // The OS picks a free port and listening starts on the thread. The loop waits up to about two
  // seconds for it, so callers do not connect too early.
  porta_ = servidor_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { servidor_->listen_after_bind(); });
  for (int i = 0; i < 2000 && !servidor_->is_running(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

ServidorRoteirizado::~ServidorRoteirizado() {
  // stop must come first, or listen_after_bind never returns and join blocks.
  servidor_->stop();
  if (thread_.joinable()) {
    thread_.join();
  }
}

std::string ServidorRoteirizado::Base() const {
  return "https://127.0.0.1:" + std::to_string(porta_);
}

bool ServidorRoteirizado::Concluido() const {
  const std::lock_guard trava(mutex_);
  return proximo_ == passos_.size();
}

} // namespace sondex::testing
