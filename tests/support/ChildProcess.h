// A program the tests start as a child process: arguments, extra environment, output to a file or
// read line by line, signals.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sondex::testing {

class ChildProcess {
public:
  // Starts argumentos[0] with the rest as arguments and the test's environment plus ambiente.
  // Standard output and error go to saida; without one, standard output is kept for LerLinha.
  // Throws std::runtime_error when the program cannot start.
  explicit ChildProcess(const std::vector<std::string>& argumentos,
                        const std::map<std::string, std::string>& ambiente = {},
                        const std::filesystem::path& saida = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Kills the child if it is still running.
  ~ChildProcess();

  int Pid() const { return pid_; }
  // The exit status once the child ended within the time (-signal when a signal ended it).
  std::optional<int> Aguardar(int milissegundos);
  void Sinalizar(int sinal);
  // Standard output and error so far (written to saida).
  std::string Saida() const;
  // The next line of standard output (without the line end) when it is kept; empty when none came
  // within esperaMs or the output ended.
  std::string LerLinha(int esperaMs);
  // Asks it to end (SIGTERM), killing it after 2 s; its exit code, or -1 when a signal ended it.
  int Terminar();

private:
  int pid_ = -1;
  int tubo_ = -1;
  std::string pendente_;
  std::optional<int> status_;
  std::filesystem::path saida_;
};

} // namespace sondex::testing
