// A scripted HTTPS peer for reader tests: each request must be the next one of the script
// ("METHOD /path" and, when the request has one, a blank and its body), and gets the scripted
// reply ("STATUS body").
#pragma once

#include "support/BackOfficeSupport.h"
#include "support/EnlaceRoteirizado.h"

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace sondex::testing {

class ServidorRoteirizado {
public:
  // Serves HTTPS on 127.0.0.1 with a certificate made in pasta.
  ServidorRoteirizado(std::vector<PassoRoteiro> passos, const std::filesystem::path& pasta);
  ~ServidorRoteirizado();
  ServidorRoteirizado(const ServidorRoteirizado&) = delete;
  ServidorRoteirizado& operator=(const ServidorRoteirizado&) = delete;

  // "https://127.0.0.1:<port>".
  std::string Base() const;
  const TCertificadoTeste& Certificado() const { return certificado_; }
  // Every scripted request was made.
  bool Concluido() const;

private:
  std::vector<PassoRoteiro> passos_;
  TCertificadoTeste certificado_;
  std::unique_ptr<httplib::Server> servidor_;
  std::thread thread_;
  int porta_ = 0;
  mutable std::mutex mutex_;
  std::size_t proximo_ = 0;
};

} // namespace sondex::testing
