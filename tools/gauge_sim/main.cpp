// gauge_sim: a tank gauge simulator; the family module chosen on the command line answers over
// TCP, a pseudo-terminal or HTTP on loopback.
#include "Configuracao.h"
#include "SimuladorMedidor.h"
#include "TabelaModulos.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

// Written only by the signal handler and read by the main loop; volatile sig_atomic_t is the type
// a handler may write.
volatile std::sig_atomic_t parar = 0;

void AoSinal(int) {
  parar = 1;
}

// Returns 2, the exit code of every usage error.
int Uso() {
  std::string familias;
  for (const auto& nome : sondex::gauge_sim::NomesFamilias()) {
    familias += (familias.empty() ? "" : ", ") + nome;
  }
  std::cerr
      << "uso: gauge_sim [--family FAMILIA] --config ARQUIVO [--tcp PORTA] [--bind ENDERECO]\n"
         "                [--pty] [--http PORTA] [--tls CERTIFICADO CHAVE]\n"
         "  --family FAMILIA família do medidor: "
      << familias
      << " (padrão: a primeira)\n"
         "  --tcp PORTA      escuta TCP (0 = porta livre, impressa na saída)\n"
         "  --bind ENDERECO  endereço da escuta TCP (padrão 127.0.0.1)\n"
         "  --pty            cria um pseudo-terminal e imprime o dispositivo serial\n"
         "  --http PORTA     servidor HTTP em 127.0.0.1 (0 = porta livre, impressa na saída)\n"
         "  --tls CERTIFICADO CHAVE  o servidor HTTP atende HTTPS com esse certificado e "
         "chave PEM\n";
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  std::string familia;
  std::string arquivo;
  std::string endereco = "127.0.0.1";
  std::string certificado;
  std::string chave;
  // -1 means the transport was not asked for; 0 asks for any free port.
  int porta = -1;
  int portaHttp = -1;
  bool pty = false;
  // An unknown argument, or an option without all its values, ends in usage. Example: "--tls
  // cert.pem" as the last two arguments fails the i + 2 < argc test.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--family" && i + 1 < argc) {
      familia = argv[++i];
    } else if (arg == "--config" && i + 1 < argc) {
      arquivo = argv[++i];
    } else if (arg == "--tcp" && i + 1 < argc) {
      // atoi gives 0 for text that is not a number, so "--tcp abc" listens on a free port.
      porta = std::atoi(argv[++i]);
    } else if (arg == "--bind" && i + 1 < argc) {
      endereco = argv[++i];
    } else if (arg == "--pty") {
      pty = true;
    } else if (arg == "--http" && i + 1 < argc) {
      portaHttp = std::atoi(argv[++i]);
    } else if (arg == "--tls" && i + 2 < argc) {
      certificado = argv[++i];
      chave = argv[++i];
    } else {
      return Uso();
    }
  }
  // Requires a configuration file and at least one transport, and refuses --tls without --http.
  if (arquivo.empty() || (porta < 0 && !pty && portaHttp < 0) ||
      (!certificado.empty() && portaHttp < 0)) {
    return Uso();
  }
  // An empty family name takes the table's first row.
  auto modulo = sondex::gauge_sim::CriarModulo(familia);
  if (!modulo) {
    std::cerr << "gauge_sim: família desconhecida '" << familia << "'\n";
    return Uso();
  }
  try {
    std::ifstream entrada(arquivo);
    if (!entrada) {
      std::cerr << "gauge_sim: não foi possível ler " << arquivo << "\n";
      return 1;
    }
    std::stringstream texto;
    texto << entrada.rdbuf();
    // The reference is taken before modulo is moved into the simulator. The parser hands lines to
    // the module's LerLinha and returns the common fault switches.
    auto& familiaLida = *modulo;
    const auto falhas = sondex::gauge_sim::LerTextoConfiguracao(
        texto.str(), [&familiaLida](const auto& linha) { return familiaLida.LerLinha(linha); });
    sondex::gauge_sim::SimuladorMedidor simulador(std::move(modulo), falhas);
    // Each line is printed only once its transport is open: a refusal prints nothing.
    if (porta >= 0) {
      const int aberta = simulador.OuvirTcp(endereco, porta);
      std::cout << "TCP port: " << aberta << std::endl;
    }
    if (pty) {
      const std::string dispositivo = simulador.AbrirPseudoTerminal();
      std::cout << "Serial device: " << dispositivo << std::endl;
    }
    if (portaHttp >= 0) {
      const int aberta = simulador.OuvirHttp(portaHttp, certificado, chave);
      std::cout << "HTTP port: " << aberta << std::endl;
    }
    // The handlers are installed before serving starts. pause returns after a caught signal, and
    // the loop re-checks parar before waiting again.
    std::signal(SIGINT, AoSinal);
    std::signal(SIGTERM, AoSinal);
    simulador.Iniciar();
    while (parar == 0) {
      ::pause();
    }
    // Stops explicitly; the destructor calls Parar again when simulador leaves scope.
    simulador.Parar();
  } catch (const std::exception& erro) {
    // A configuration error or a transport that fails to open ends with exit code 1.
    std::cerr << "gauge_sim: " << erro.what() << "\n";
    return 1;
  }
  return 0;
}
