// Cost of the schema update run: a fresh station database (every list entry runs) and a database
// already up to date (what every service start pays).
#include "database/UtilsDB.h"
#include "support/PostgresServidor.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using sondex::testing::ServidorPostgres;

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
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(raiz);
  return 0;
}
