// The service manager's side of the readiness protocol: a datagram socket that collects what the
// service announces (READY=1, STOPPING=1).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sondex::testing {

class ReceptorNotificacao {
public:
  // Binds a datagram socket at that path (the value to give the child as NOTIFY_SOCKET).
  explicit ReceptorNotificacao(std::filesystem::path caminho);
  ~ReceptorNotificacao();
  ReceptorNotificacao(const ReceptorNotificacao&) = delete;
  ReceptorNotificacao& operator=(const ReceptorNotificacao&) = delete;

  const std::filesystem::path& Caminho() const { return caminho_; }
  // The next message, or nothing when none came within the wait.
  std::optional<std::string> Receber(int esperaMs);

private:
  std::filesystem::path caminho_;
  int fd_ = -1;
};

} // namespace sondex::testing
