// veeder_sim: a Veeder-Root console simulator answering inventory and delivery requests over TCP
// and a pseudo-terminal.
#include "SimuladorVeeder.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

// Written only by the handler; volatile sig_atomic_t keeps that write visible to the wait loop.
volatile std::sig_atomic_t parar = 0;

void AoSinal(int) {
  parar = 1;
}

// Status 2 for usage errors, unlike 1 for failures while running.
int Uso() {
  std::cerr << "uso: veeder_sim --config ARQUIVO [--tcp PORTA] [--bind ENDERECO] [--pty]\n"
               "  --tcp PORTA     escuta TCP (0 = porta livre, impressa na saída)\n"
               "  --bind ENDERECO endereço da escuta TCP (padrão 127.0.0.1)\n"
               "  --pty           cria um pseudo-terminal e imprime o dispositivo serial\n";
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  std::string arquivo;
  std::string endereco = "127.0.0.1";
  int porta = -1;
  bool pty = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--config" && i + 1 < argc) {
      arquivo = argv[++i];
    } else if (arg == "--tcp" && i + 1 < argc) {
      // Non-numeric text gives 0, which means any free port.
      porta = std::atoi(argv[++i]);
    } else if (arg == "--bind" && i + 1 < argc) {
      endereco = argv[++i];
    } else if (arg == "--pty") {
      pty = true;
    } else {
      return Uso();
    }
  }
  // A configuration file and at least one transport are required.
  if (arquivo.empty() || (porta < 0 && !pty)) {
    return Uso();
  }
  try {
    std::ifstream entrada(arquivo);
    if (!entrada) {
      std::cerr << "veeder_sim: não foi possível ler " << arquivo << "\n";
      return 1;
    }
    std::stringstream texto;
    texto << entrada.rdbuf();
    sondex::veeder_sim::SimuladorVeeder simulador(sondex::veeder_sim::LerConfiguracao(texto.str()));
    if (porta >= 0) {
      // std::endl flushes so a script reading stdout sees the port or device before serving
      // begins.
      std::cout << "TCP port: " << simulador.OuvirTcp(endereco, porta) << std::endl;
    }
    if (pty) {
      std::cout << "Serial device: " << simulador.AbrirPseudoTerminal() << std::endl;
    }
    std::signal(SIGINT, AoSinal);
    std::signal(SIGTERM, AoSinal);
    simulador.Iniciar();
    // pause returns after each handled signal, and the loop rechecks the flag.
    while (parar == 0) {
      ::pause();
    }
    // Parse, file and transport errors land in the catch below with status 1.
    simulador.Parar();
  } catch (const std::exception& erro) {
    std::cerr << "veeder_sim: " << erro.what() << "\n";
    return 1;
  }
  return 0;
}
