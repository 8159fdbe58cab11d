// Lines per second of the diagnostic log writer against a bare open-append-close loop on the same
// disk.
#include "platform/Clock.h"
#include "platform/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

const std::string kMensagem = "[String Lida na Porta] i20101250307090501100007";

std::filesystem::path PrepararRaiz() {
  const auto raiz = std::filesystem::temp_directory_path() / "sondex-bench-log";
  std::filesystem::remove_all(raiz);
  std::filesystem::create_directories(raiz);
  setenv("TALVORA_ROOT", raiz.c_str(), 1);
  return raiz;
}

void BM_GravarLog(benchmark::State& state) {
  PrepararRaiz();
  sondex::DefinirLogAtivo(true);
  for (auto _ : state) {
    sondex::GravarLog(kMensagem);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_AcrescimoDireto(benchmark::State& state) {
  PrepararRaiz();
  // Same folder as the writer's hourly file, so both pay the same path lookup.
  const auto arquivo = sondex::ArquivoLogDiagnostico(sondex::Now()).parent_path() / "direto.txt";
  std::filesystem::create_directories(arquivo.parent_path());
  // The same bytes the writer puts on disk for one line.
  const std::string linha = sondex::LinhaDeLog(sondex::Now(), kMensagem);
  // The bare system calls, not the project's own append, so any cost of that primitive shows in
  // the ratio too.
  for (auto _ : state) {
    const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, linha.data(), linha.size()) != static_cast<ssize_t>(linha.size()) ||
        ::close(fd) != 0) {
      state.SkipWithError("append failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_GravarLog)->MinTime(2.0);
BENCHMARK(BM_AcrescimoDireto)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
