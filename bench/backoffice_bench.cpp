// Client dataset speed against bare nlohmann: loading a 100 000-row reply (OBJ and CAM/DAD forms,
// and OBJ rows that each carry a member name no other row has) and writing 10 000 rows with
// getJSON. Each benchmark times both in the same run and reports the ratio (target: at most 3).
#include "backoffice/JsonClientDataSet.h"
#include "backoffice/RestClient.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using sondex::TFieldType;
using sondex::TJson;
using sondex::TJsonClientDataSet;
using Relogio = std::chrono::steady_clock;

// Declares the five columns both reply forms fill, in the same order as the CAM list. The loads
// need typed targets to convert each member into.
void Colunas(TJsonClientDataSet& ds) {
  ds.AddField("tam_cd_tanque", TFieldType::ftInteger);
  ds.AddField("tan_ds_veeder_root", TFieldType::ftString, 3);
  ds.AddField("tan_ds_referencia", TFieldType::ftString, 3);
  ds.AddField("tam_vl_volume", TFieldType::ftFloat);
  ds.AddField("tam_bl_calcular_descarga", TFieldType::ftBoolean);
}

// Builds a reply with RET 0 and an OBJ array holding one object per row. For i = 3 the row is {4,
// "3", "T3", 1003.25, false}.
std::string PacoteOBJ(int linhas) {
  TJson obj = TJson::array();
  for (int i = 0; i < linhas; ++i) {
    TJson o = TJson::object();
    o["tam_cd_tanque"] = i + 1;
    o["tan_ds_veeder_root"] = std::to_string(i % 100);
    o["tan_ds_referencia"] = "T" + std::to_string(i % 10);
    o["tam_vl_volume"] = 1000.25 + i;
    o["tam_bl_calcular_descarga"] = (i % 2) == 0;
    obj.push_back(o);
  }
  TJson p = TJson::object();
  p["RET"] = 0;
  p["OBJ"] = obj;
  return p.dump();
}

// Holds the same rows as PacoteOBJ, but as a CAM list of column names sent once plus a DAD array
// of positional rows. Both loaders are then timed on identical data.
std::string PacoteCAMDAD(int linhas) {
  TJson dad = TJson::array();
  for (int i = 0; i < linhas; ++i) {
    dad.push_back(TJson::array(
        {i + 1, std::to_string(i % 100), "T" + std::to_string(i % 10), 1000.25 + i, (i % 2) == 0}));
  }
  TJson p = TJson::object();
  p["RET"] = 0;
  p["CAM"] = TJson::array({"tam_cd_tanque", "tan_ds_veeder_root", "tan_ds_referencia",
                           "tam_vl_volume", "tam_bl_calcular_descarga"});
  p["DAD"] = dad;
  return p.dump();
}

// Converts any clock duration to fractional seconds for the manual timings and counters.
double Segundos(Relogio::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Each iteration times a bare library parse and a full dataset load of the same text. Only the
// load becomes the iteration time; the bare parse is summed separately as the baseline.
void Carregar(benchmark::State& state, const std::string& texto) {
  // The connection refuses replies above its default cap: this one must fit with room to spare.
  state.counters["reply_mb"] = static_cast<double>(texto.size()) / (1024.0 * 1024.0);
  // Doubling the size requires the reply to be at most half the cap. For example, a 30 MB reply
  // passes only with a cap of 60 MB or more.
  if (texto.size() * 2 > sondex::kTamanhoMaximoResposta) {
    state.SkipWithError("the reply is not below half the default reply size cap");
    return;
  }
  double nosso = 0;
  double puro = 0;
  for (auto _ : state) {
    const auto a = Relogio::now();
    TJson bruto = TJson::parse(texto);
    benchmark::DoNotOptimize(bruto);
    const auto b = Relogio::now();
    // A new dataset per iteration makes every load pay for column setup and filling an empty
    // table.
    TJsonClientDataSet ds("jcdsBench");
    Colunas(ds);
    ds.CarregarRetorno(texto, true);
    // Consuming the row count keeps the load from being optimised away as unused.
    benchmark::DoNotOptimize(ds.RecordCount());
    const auto c = Relogio::now();
    puro += Segundos(b - a);
    nosso += Segundos(c - b);
    // With UseManualTime this makes the reported time the dataset load alone, without the bare
    // parse before it.
    state.SetIterationTime(Segundos(c - b));
  }
  state.counters["bare_parse_s"] = puro / static_cast<double>(state.iterations());
  // This is a ratio of summed times. For example, 3.0 s of loads over 1.2 s of bare parses gives
  // 2.5, inside the target of 3.
  state.counters["ratio"] = nosso / puro;
}

void BM_CarregarOBJ(benchmark::State& state) {
  // Being static, the 100 000-row text is built once per process rather than on each run of the
  // benchmark.
  static const std::string texto = PacoteOBJ(100000);
  Carregar(state, texto);
}

// Every row brings one more unknown member: the load must stay linear in the rows.
void BM_CarregarNomesDistintos(benchmark::State& state) {
  // Each row carries the known key column plus a member named after its index. No two rows share
  // that unknown name.
  static const std::string texto = [] {
    TJson obj = TJson::array();
    for (int i = 0; i < 100000; ++i) {
      TJson o = TJson::object();
      o["tam_cd_tanque"] = i + 1;
      o["desconhecido_" + std::to_string(i)] = i;
      obj.push_back(o);
    }
    TJson p = TJson::object();
    p["RET"] = 0;
    p["OBJ"] = obj;
    return p.dump();
  }();
  Carregar(state, texto);
}

void BM_CarregarCAMDAD(benchmark::State& state) {
  static const std::string texto = PacoteCAMDAD(100000);
  Carregar(state, texto);
}

// The 10 000 rows are loaded once, outside the timed loop. Only serialisation is measured.
void BM_getJSON(benchmark::State& state) {
  TJsonClientDataSet ds("jcdsBench");
  Colunas(ds);
  ds.CarregarRetorno(PacoteOBJ(10000), true);
  const std::string esperado = ds.getJSON(false);
  // Parsing getJSON's own output gives the bare library exactly the same document to dump, so both
  // sides write equal content.
  const TJson bruto = TJson::parse(esperado);
  double nosso = 0;
  double puro = 0;
  for (auto _ : state) {
    const auto a = Relogio::now();
    std::string s1 = bruto.dump();
    benchmark::DoNotOptimize(s1);
    const auto b = Relogio::now();
    std::string s2 = ds.getJSON(false);
    benchmark::DoNotOptimize(s2);
    const auto c = Relogio::now();
    puro += Segundos(b - a);
    nosso += Segundos(c - b);
    state.SetIterationTime(Segundos(c - b));
  }
  state.counters["bare_dump_s"] = puro / static_cast<double>(state.iterations());
  state.counters["ratio"] = nosso / puro;
}

BENCHMARK(BM_CarregarOBJ)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarregarNomesDistintos)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarregarCAMDAD)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_getJSON)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
