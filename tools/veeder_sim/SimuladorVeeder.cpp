// The simulator's transports: a TCP listener and a pseudo-terminal, both answering as the
// configured console, served by one background thread.
#include "SimuladorVeeder.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#pragma GCC diagnostic pop

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace sondex::veeder_sim {
namespace {

// Takes the complete commands out of the bytes received so far: bytes before SOH are dropped; a
// command is the six characters that follow it. A command cut short by the next SOH (a one-digit
// tank number) is dropped unanswered instead of swallowing the start of the next one.
std::vector<std::string> ExtrairComandos(std::string& pendente) {
  // "xx\x01i20101\x01i2" yields "i20101", drops "xx" and keeps "\x01i2" for later;
  // "\x01i201\x01i20102" drops "i201" and yields "i20102". Text with no SOH is discarded.
  std::vector<std::string> comandos;
  for (;;) {
    const auto soh = pendente.find('\x01');
    if (soh == std::string::npos) {
      pendente.clear();
      break;
    }
    pendente.erase(0, soh);
    if (const auto seguinte = pendente.find('\x01', 1);
        seguinte != std::string::npos && seguinte < 7) {
      pendente.erase(0, seguinte);
      continue;
    }
    // A partial command stays buffered until more bytes arrive.
    if (pendente.size() < 7) {
      break;
    }
    comandos.push_back(pendente.substr(1, 6));
    pendente.erase(0, 7);
  }
  return comandos;
}

} // namespace

// The mutex guards config and comandos, which both the caller's thread and the thread running
// contexto use; the other members are touched by the caller only before Iniciar or after Parar has
// joined that thread.
struct SimuladorVeeder::Estado {
  asio::io_context contexto;
  asio::ip::tcp::acceptor aceitador{contexto};
  std::unique_ptr<asio::posix::stream_descriptor> mestre;
  int escravo = -1;
  std::thread servidor;
  mutable std::mutex mutex;
  ConfiguracaoConsole config;
  std::vector<std::string> comandos;
  // Weak pointers let Parar close the sockets still open without keeping finished sessions'
  // sockets alive.
  std::vector<std::weak_ptr<asio::ip::tcp::socket>> conexoes;

  // One byte stream (a TCP connection or the pseudo-terminal's master side).
  template <typename Fluxo>
  struct Sessao : std::enable_shared_from_this<Sessao<Fluxo>> {
    Estado& estado;
    // For TCP the socket is owned through dono; for the pseudo-terminal, Estado::mestre owns it.
    Fluxo& fluxo;
    std::shared_ptr<void> dono; // keeps a TCP socket alive with its session
    std::string pendente;
    char bloco[512];
    Sessao(Estado& e, Fluxo& f, std::shared_ptr<void> d)
        : estado(e), fluxo(f), dono(std::move(d)) {}

    // Each pending read's handler holds the session; a read error ends the chain and drops that
    // last owner.
    void Ler() {
      auto eu = this->shared_from_this();
      fluxo.async_read_some(asio::buffer(bloco), [eu](const asio::error_code& erro, std::size_t n) {
        if (erro) {
          return;
        }
        eu->pendente.append(eu->bloco, n);
        for (const auto& comando : ExtrairComandos(eu->pendente)) {
          eu->Responder(comando);
        }
        eu->Ler();
      });
    }

    void Responder(const std::string& comando) {
      // The configuration is copied under the lock, so DefinirFalhas from another thread takes
      // effect from the next command. The command is recorded even when silence suppresses the
      // answer.
      ConfiguracaoConsole atual;
      {
        std::lock_guard lock(estado.mutex);
        estado.comandos.push_back(comando);
        atual = estado.config;
      }
      if (atual.Falhas.Silencio) {
        return;
      }
      // The write handler captures the reply so its buffer lives until asio::async_write
      // completes.
      auto resposta = std::make_shared<std::string>(ResponderComando(atual, comando));
      auto eu = this->shared_from_this();
      auto enviar = [eu, resposta] {
        asio::async_write(eu->fluxo, asio::buffer(*resposta),
                          [eu, resposta](const asio::error_code&, std::size_t) {});
      };
      if (atual.Falhas.AtrasoMs <= 0) {
        enviar();
        return;
      }
      // The timer captures itself to stay alive until it fires; a cancelled wait sends nothing.
      auto relogio = std::make_shared<asio::steady_timer>(
          estado.contexto, std::chrono::milliseconds(atual.Falhas.AtrasoMs));
      relogio->async_wait([relogio, enviar](const asio::error_code& erro) {
        if (!erro) {
          enviar();
        }
      });
    }
  };

  // Re-arms after every connection; an error, as when the acceptor is closed, ends the loop.
  // no_delay sends each short reply at once, and failing to set it is ignored.
  void Aceitar() {
    auto socket = std::make_shared<asio::ip::tcp::socket>(contexto);
    aceitador.async_accept(*socket, [this, socket](const asio::error_code& erro) {
      if (erro) {
        return;
      }
      asio::error_code ignorado;
      socket->set_option(asio::ip::tcp::no_delay(true), ignorado);
      conexoes.push_back(socket);
      std::make_shared<Sessao<asio::ip::tcp::socket>>(*this, *socket, socket)->Ler();
      Aceitar();
    });
  }
};

SimuladorVeeder::SimuladorVeeder(ConfiguracaoConsole config) : estado_(std::make_unique<Estado>()) {
  estado_->config = std::move(config);
}

SimuladorVeeder::~SimuladorVeeder() {
  Parar();
}

// With port 0 the system chooses, and local_endpoint reports the port bound. Call before Iniciar.
int SimuladorVeeder::OuvirTcp(const std::string& endereco, int porta) {
  const asio::ip::tcp::endpoint ponto(asio::ip::make_address(endereco),
                                      static_cast<unsigned short>(porta));
  estado_->aceitador.open(ponto.protocol());
  estado_->aceitador.set_option(asio::ip::tcp::acceptor::reuse_address(true));
  estado_->aceitador.bind(ponto);
  estado_->aceitador.listen();
  return estado_->aceitador.local_endpoint().port();
}

std::string SimuladorVeeder::AbrirPseudoTerminal() {
  const int mestre = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (mestre < 0 || ::grantpt(mestre) != 0 || ::unlockpt(mestre) != 0) {
    // errno is saved first because close may overwrite it.
    const int codigo = errno;
    if (mestre >= 0) {
      ::close(mestre);
    }
    throw std::system_error(codigo, std::generic_category(), "posix_openpt");
  }
  char nome[128] = {};
  if (::ptsname_r(mestre, nome, sizeof nome) != 0) {
    const int codigo = errno;
    ::close(mestre);
    throw std::system_error(codigo, std::generic_category(), "ptsname");
  }
  // The simulator keeps the slave side open too: the master then never sees a hang-up while no
  // client has the port open, and the line is raw before any client comes.
  const int escravo = ::open(nome, O_RDWR | O_NOCTTY);
  if (escravo < 0) {
    const int codigo = errno;
    ::close(mestre);
    throw std::system_error(codigo, std::generic_category(), nome);
  }
  // Raw mode turns off echo and line editing so frame bytes pass through unchanged.
  termios t{};
  ::tcgetattr(escravo, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(escravo, TCSANOW, &t);
  estado_->escravo = escravo;
  estado_->mestre = std::make_unique<asio::posix::stream_descriptor>(estado_->contexto, mestre);
  return nome;
}

// Call once, after opening the transports: only an open acceptor or an existing master gets work,
// and with neither, run returns at once.
void SimuladorVeeder::Iniciar() {
  if (estado_->aceitador.is_open()) {
    estado_->Aceitar();
  }
  if (estado_->mestre) {
    using SessaoPty = Estado::Sessao<asio::posix::stream_descriptor>;
    std::make_shared<SessaoPty>(*estado_, *estado_->mestre, nullptr)->Ler();
  }
  estado_->servidor = std::thread([this] { estado_->contexto.run(); });
}

void SimuladorVeeder::Parar() {
  if (!estado_) {
    return;
  }
  // Joining first means no handler runs while sockets and descriptors are closed below; a second
  // call finds nothing to join and escravo already at -1.
  estado_->contexto.stop();
  if (estado_->servidor.joinable()) {
    estado_->servidor.join();
  }
  asio::error_code ignorado;
  estado_->aceitador.close(ignorado);
  for (const auto& conexao : estado_->conexoes) {
    if (auto socket = conexao.lock()) {
      socket->close(ignorado);
    }
  }
  estado_->conexoes.clear();
  if (estado_->mestre) {
    estado_->mestre->close(ignorado);
  }
  if (estado_->escravo >= 0) {
    ::close(estado_->escravo);
    estado_->escravo = -1;
  }
}

void SimuladorVeeder::DefinirFalhas(const FalhasSimuladas& falhas) {
  std::lock_guard lock(estado_->mutex);
  estado_->config.Falhas = falhas;
}

// A copy taken under the lock, including unknown and silenced commands.
std::vector<std::string> SimuladorVeeder::ComandosRecebidos() const {
  std::lock_guard lock(estado_->mutex);
  return estado_->comandos;
}

} // namespace sondex::veeder_sim
