// Test fixtures shared by the suites: a throwaway station root, a fake clock and the restart
// observer.
#include "support/TestEnvironment.h"

#include "platform/Exception.h"
#include "platform/Log.h"
#include "platform/Parada.h"
#include "platform/Processes.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <signal.h>
#include <sys/resource.h>

namespace sondex::testing {

TDateTime FakeClock::Agora() {
  std::lock_guard lock(mutex_);
  return agora_;
}

void FakeClock::Dormir(std::int64_t milissegundos) {
  {
    std::lock_guard lock(mutex_);
    sonos_.push_back(milissegundos);
    agora_ = agora_.IncMilliSecond(milissegundos);
  }
  // The callback runs after the lock is released, so it can call Agora or Avancar without
  // deadlocking on the non-recursive mutex.
  if (AoDormir) {
    AoDormir(milissegundos);
  }
}

bool FakeClock::Aguardar(std::int64_t milissegundos,
                         const std::function<bool(std::int64_t)>& esperar) {
  const auto inicio = std::chrono::steady_clock::now();
  // Example: asked for 5000 ms, the real wait is capped at 300. If the event came after 40 ms of
  // real time, the clock moves 40 ms; if it never came, it moves the full 5000 ms. The min keeps a
  // real wait that overshoots from moving the clock past what was asked.
  const bool veio = esperar(std::min(milissegundos, kEsperaRealMs));
  const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - inicio)
                        .count();
  Avancar(veio ? std::min<std::int64_t>(real, milissegundos) : milissegundos);
  return veio;
}

void FakeClock::Ajustar(TDateTime quando) {
  std::lock_guard lock(mutex_);
  agora_ = quando;
}

void FakeClock::Avancar(std::int64_t milissegundos) {
  std::lock_guard lock(mutex_);
  agora_ = agora_.IncMilliSecond(milissegundos);
}

std::vector<std::int64_t> FakeClock::Sonos() const {
  std::lock_guard lock(mutex_);
  return sonos_;
}

LimiteTamanhoArquivo::LimiteTamanhoArquivo(std::uint64_t bytes) {
  rlimit atual{};
  getrlimit(RLIMIT_FSIZE, &atual);
  anterior_ = atual.rlim_cur;
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the test
  // process. Only the soft limit is changed.
  signal(SIGXFSZ, SIG_IGN);
  atual.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &atual);
}

LimiteTamanhoArquivo::~LimiteTamanhoArquivo() {
  rlimit atual{};
  // The current limits are read again so the hard limit is kept while the soft one is put back.
  getrlimit(RLIMIT_FSIZE, &atual);
  atual.rlim_cur = anterior_;
  setrlimit(RLIMIT_FSIZE, &atual);
}

TDateTime Momento(int ano, int mes, int dia, int hora, int minuto, int segundo, int ms) {
  return TDateTime::Encode(TDateParts{ano, mes, dia, hora, minuto, segundo, ms});
}

void StationTest::SetUp() {
  const char* anterior = std::getenv("TALVORA_ROOT");
  tinhaRaiz_ = anterior != nullptr;
  raizAnterior_ = tinhaRaiz_ ? anterior : "";
  // mkdtemp replaces the XXXXXX in place and creates the directory, so each test gets a fresh,
  // uniquely named root.
  std::string modelo = (std::filesystem::temp_directory_path() / "sondex-test-XXXXXX").string();
  ASSERT_NE(mkdtemp(modelo.data()), nullptr);
  raiz_ = modelo;
  setenv("TALVORA_ROOT", raiz_.c_str(), 1);
  // Tests expect this start time; for example, a new date column is initialised to 2025-03-07.
  clock_ = std::make_unique<FakeClock>(Momento(2025, 3, 7, 9, 5, 3, 42));
  InstalarRelogio(clock_.get());
  // A restart request becomes an exception, so tests can EXPECT_THROW it instead of the process
  // ending.
  DefinirGanchoTerminacao([](const std::string& nome) { throw ProcessRestartRequested(nome); });
  DefinirLogAtivo(true);
}

void StationTest::TearDown() {
  EsquecerParada(); // a stop asked by this test is not the next one's
  DefinirLogAtivo(false);
  DefinirGanchoTerminacao({});
  InstalarRelogio(nullptr);
  if (tinhaRaiz_) {
    setenv("TALVORA_ROOT", raizAnterior_.c_str(), 1);
  } else {
    unsetenv("TALVORA_ROOT");
  }
  std::error_code erro;
  // Removal errors are ignored so that teardown never throws.
  std::filesystem::remove_all(raiz_, erro);
}

std::string StationTest::Ler(const std::filesystem::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void StationTest::Escrever(const std::filesystem::path& arquivo, const std::string& conteudo) {
  std::filesystem::create_directories(arquivo.parent_path());
  std::ofstream out(arquivo, std::ios::binary | std::ios::trunc);
  out << conteudo;
}

} // namespace sondex::testing
