// The HTTP transport: a cpp-httplib server on 127.0.0.1 (HTTPS with a certificate) whose requests
// the family module answers, with the shared fault switches applied to each reply.
#pragma once

#include "Atendente.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace sondex::gauge_sim {

class TransporteHttp {
public:
  explicit TransporteHttp(Atendente& atendente);
  ~TransporteHttp();
  TransporteHttp(const TransporteHttp&) = delete;
  TransporteHttp& operator=(const TransporteHttp&) = delete;

  // Listens on 127.0.0.1 (port 0: any free one); HTTPS when given the PEM certificate and key
  // files. Returns the port. Throws std::runtime_error.
  int Ouvir(int porta, const std::string& certificado, const std::string& chave);
  bool Aberto() const { return servidor_ != nullptr; }
  // Serves on threads of its own.
  void Iniciar();
  // Releases the requests held by silence or a delay, then stops serving.
  void Parar();

private:
  // Waits ms milliseconds (ms < 0: until Parar, or until the silence switch goes off); false
  // when Parar cut the wait short.
  bool Esperar(int ms);

  Atendente& atendente_;
  std::unique_ptr<httplib::Server> servidor_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable acordar_;
  bool parando_ = false;
};

} // namespace sondex::gauge_sim
