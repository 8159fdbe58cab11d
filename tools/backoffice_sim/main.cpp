// backoffice_sim: runs the back-office simulator on loopback until interrupted.
#include "BackOfficeSimulator.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// Set by the signal handler and polled by the wait loop in Executar. It is atomic so the handler's
// write reaches the main thread.
std::atomic<bool> terminar{false};

// The handler only raises the flag. Stopping the server happens later, on the main thread, when
// the loop sees it.
void AoSinal(int) {
  terminar = true;
}

// Argument errors return 2, while failures after parsing return 1, so a caller can tell the two
// apart.
int Uso() {
  std::cerr
      << "usage: backoffice_sim [--port N] [--tanks tanks.json] [--form OBJ|CAMDAD|MESDET]\n"
         "                      [--camel] [--record requests.jsonl] [--tls cert.pem key.pem]\n"
         "                      [--refresh-token TEXT] [--expires-in SECONDS]\n"
         "                      [--script faults.json]\n";
  return 2;
}

std::string LerArquivo(const std::string& caminho) {
  std::ifstream arquivo(caminho);
  if (!arquivo) {
    throw std::runtime_error("cannot read " + caminho);
  }
  std::stringstream texto;
  texto << arquivo.rdbuf();
  return texto.str();
}

// Queues the replies of a fault script: a JSON array of {"path", "status", "body",
// "content_type", "headers": {name: value}, "delay_ms", "drop"}, served once each, in order.
void ProgramarRoteiro(sondex::BackOfficeSimulator& simulador, const std::string& caminho) {
  // A parse error, or an item without "path", throws out of here; Executar reports it and returns
  // 1. Items for the same path queue in file order, so the first one listed is served first.
  for (const auto& item : nlohmann::json::parse(LerArquivo(caminho))) {
    // A missing "status", "body" or "content_type" falls back to 200, an empty body and JSON.
    sondex::TRespostaProgramada r(item.value("status", 200), item.value("body", std::string()),
                                  item.value("content_type", std::string("application/json")));
    if (item.contains("headers")) {
      for (const auto& [nome, valor] : item["headers"].items()) {
        // Header values must be JSON strings; any other type makes get throw.
        r.Cabecalhos.emplace_back(nome, valor.get<std::string>());
      }
    }
    r.AtrasoMs = item.value("delay_ms", 0);
    r.Derrubar = item.value("drop", false);
    simulador.Programar(item.at("path").get<std::string>(), std::move(r));
  }
}

int Executar(int argc, char** argv) {
  sondex::TOpcoesSimulador opcoes;
  int porta = 0;
  std::string arquivoTanques;
  sondex::TFormaLinhas forma = sondex::TFormaLinhas::OBJ;
  bool camel = false;
  std::string arquivoRoteiro;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Consumes the option's value by advancing i, so the outer loop skips it. When the option is
    // the last argument, this throws invalid_argument, and the catch below turns that into the
    // usage text.
    const auto proximo = [&]() -> std::string {
      if (i + 1 >= argc) {
        throw std::invalid_argument(a);
      }
      return argv[++i];
    };
    try {
      if (a == "--port") {
        // stoi throws on text that is not a number; it is caught below like a missing value.
        porta = std::stoi(proximo());
      } else if (a == "--tanks") {
        arquivoTanques = proximo();
      } else if (a == "--form") {
        const std::string f = proximo();
        if (f == "OBJ") {
          forma = sondex::TFormaLinhas::OBJ;
        } else if (f == "CAMDAD") {
          forma = sondex::TFormaLinhas::CAMDAD;
        } else if (f == "MESDET") {
          forma = sondex::TFormaLinhas::MESDET;
        } else {
          return Uso();
        }
      } else if (a == "--camel") {
        camel = true;
      } else if (a == "--record") {
        opcoes.Registro = proximo();
      } else if (a == "--tls") {
        // --tls takes two values, the certificate first and then the key.
        opcoes.Certificado = proximo();
        opcoes.Chave = proximo();
      } else if (a == "--refresh-token") {
        opcoes.RefreshToken = proximo();
      } else if (a == "--script") {
        arquivoRoteiro = proximo();
      } else if (a == "--expires-in") {
        opcoes.ExpiresIn = std::stoi(proximo());
      } else {
        return Uso();
      }
    } catch (const std::exception&) {
      return Uso();
    }
  }
  // Tanks, form and script are all set before Iniciar, so the very first request already sees
  // them. The signal handlers are installed before listening starts.
  try {
    sondex::BackOfficeSimulator simulador(opcoes);
    if (!arquivoTanques.empty()) {
      simulador.DefinirTanques(nlohmann::ordered_json::parse(LerArquivo(arquivoTanques)));
    }
    simulador.DefinirForma(forma, camel);
    if (!arquivoRoteiro.empty()) {
      ProgramarRoteiro(simulador, arquivoRoteiro);
    }
    std::signal(SIGINT, AoSinal);
    std::signal(SIGTERM, AoSinal);
    simulador.Iniciar(porta);
    // Only the port goes to stdout, and the human-readable line goes to stderr. With --port 0 this
    // line is the only place the chosen port appears.
    std::cout << simulador.Porta() << std::endl;
    std::cerr << "backoffice_sim listening on " << simulador.Base() << std::endl;
    // Polls the flag every 100 ms, so a signal stops the server within about that long.
    while (!terminar) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Parar runs only on this normal path. When an exception leaves the block, the simulator is
    // still destroyed at scope exit.
    simulador.Parar();
  } catch (const std::exception& e) {
    std::cerr << "backoffice_sim: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  try {
    // Executar catches its own errors; this catch handles anything else that escapes it, and also
    // exits with 1.
    return Executar(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "backoffice_sim: " << e.what() << "\n";
    return 1;
  }
}
