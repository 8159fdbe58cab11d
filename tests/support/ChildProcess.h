// A program the tests start as a child process: arguments, extra environment, output to a file,
// signals.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sondex::testing {

class ChildProcess {
public:
  // Starts argumentos[0] with the rest as arguments, the test's environment plus ambiente, and
  // standard output and error written to saida.
  ChildProcess(const std::vector<std::string>& argumentos,
               const std::map<std::string, std::string>& ambiente,
               const std::filesystem::path& saida);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Kills the child if it is still running.
  ~ChildProcess();

  int Pid() const { return pid_; }
  // The exit status once the child ended within the time (-signal when a signal ended it).
  std::optional<int> Aguardar(int milissegundos);
  void Sinalizar(int sinal);
  // Standard output and error so far.
  std::string Saida() const;

private:
  int pid_ = -1;
  std::optional<int> status_;
  std::filesystem::path saida_;
};

} // namespace sondex::testing
