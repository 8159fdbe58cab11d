// Entry of the SondexWeb executable: records the command line and runs the mode it names.
#include "database/Aplicacao.h"
#include "platform/MainThread.h"
#include "service/Programa.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
  std::vector<std::string> argumentos(argv + 1, argv + argc);
  sondex::DefinirArgumentosLinhaComando(argumentos);
  sondex::TMainThread::Instancia().DefinirThreadPrincipal();
  return sondex::ExecutarPrograma(argumentos);
}
