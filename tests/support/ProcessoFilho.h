// A child program for tests that run a real tool: started with its output on a pipe, ended when
// the object goes.
#pragma once

#include <string>
#include <vector>

namespace sondex::testing {

class ProcessoFilho {
public:
  // Starts the program with the arguments. Fails the test when it cannot start.
  ProcessoFilho(const std::string& programa, const std::vector<std::string>& argumentos);
  ~ProcessoFilho();
  ProcessoFilho(const ProcessoFilho&) = delete;
  ProcessoFilho& operator=(const ProcessoFilho&) = delete;

  // The next line of its standard output (without the line end); empty when none came within
  // esperaMs or the output ended.
  std::string LerLinha(int esperaMs);
  // Asks it to end (SIGTERM) and returns its exit code, or -1 when it had to be killed.
  int Terminar();

private:
  int pid_ = -1;
  int saida_ = -1;
  std::string pendente_;
};

} // namespace sondex::testing
