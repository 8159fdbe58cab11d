// Cost of the schema update run: a fresh station database (every list entry runs) and a database
// already up to date (what every service start pays).
#include "database/UtilsDB.h"
#include "support/PostgresServidor.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using sondex::testing::ServidorPostgres;

// What every service start may pay for the run on an up-to-date database.
constexpr double kAlvoEmDiaMs = 200.0;

// Shows the runs as the console reporter does and keeps each benchmark's time per iteration.
class RegistroTempos final : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        tempos_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // Milliseconds per run of a benchmark (all of them are timed in milliseconds); < 0 when it did
  // not run.
  double Tempo(const std::string& nome) const {
    const auto achado = tempos_.find(nome);
    return achado == tempos_.end() ? -1.0 : achado->second;
  }

private:
  std::map<std::string, double> tempos_;
};

ServidorPostgres Servidor() {
  const auto servidor = sondex::testing::ServidorDoAmbiente();
  if (!servidor) {
    std::fprintf(stderr, "SONDEX_PG_HOST/SONDEX_PG_PORT not set: run through "
                         "scripts/bench-migration.sh\n");
    std::exit(2);
  }
  return *servidor;
}

void BM_AcertaBancoBancoNovo(benchmark::State& state) {
  const ServidorPostgres servidor = Servidor();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string nome = sondex::testing::CriarBanco(servidor, true);
    auto conexao = sondex::testing::ConectarComo(servidor, nome);
    state.ResumeTiming();
    sondex::UtilsDB::AcertaBanco(*conexao);
    state.PauseTiming();
    conexao.reset();
    sondex::testing::RemoverBanco(servidor, nome);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AcertaBancoBancoNovo)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AcertaBancoEmDia(benchmark::State& state) {
  const ServidorPostgres servidor = Servidor();
  const std::string nome = sondex::testing::CriarBanco(servidor, true);
  {
    auto conexao = sondex::testing::ConectarComo(servidor, nome);
    sondex::UtilsDB::AcertaBanco(*conexao);
    auto medida = sondex::testing::ConectarComo(servidor, nome);
    for (auto _ : state) {
      sondex::UtilsDB::AcertaBanco(*medida);
    }
  }
  sondex::testing::RemoverBanco(servidor, nome);
}
BENCHMARK(BM_AcertaBancoEmDia)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
  // The run writes its system log; keep it out of the machine's station tree.
  const auto raiz = std::filesystem::temp_directory_path() / "sondex-migration-bench";
  std::filesystem::create_directories(raiz);
  setenv("TALVORA_ROOT", raiz.c_str(), 1);
  benchmark::Initialize(&argc, argv);
  RegistroTempos registro;
  benchmark::RunSpecifiedBenchmarks(&registro);
  benchmark::Shutdown();
  std::filesystem::remove_all(raiz);

  const double novo = registro.Tempo("BM_AcertaBancoBancoNovo");
  const double emDia = registro.Tempo("BM_AcertaBancoEmDia");
  if (novo >= 0) {
    std::printf("fresh database (every list entry runs): %.1f ms\n", novo);
  }
  if (emDia < 0) {
    return 0;
  }
  const bool dentro = emDia < kAlvoEmDiaMs;
  std::printf("up-to-date database (every service start): %.1f ms, target < %.0f ms: %s\n", emDia,
              kAlvoEmDiaMs, dentro ? "pass" : "FAIL");
  return dentro ? 0 : 1;
}
