#!/usr/bin/env bash
# Benchmark of one TRAVIA cycle: SondexWeb EXECUTA estimating 8 tanks from a throwaway PostgreSQL
# station database with 10 000 sales rows, against the start-up alone and against the queries' own
# server time (EXPLAIN ANALYZE), without and with indexes on the reference columns. Extra arguments
# go to bench/travia_bench.py (--runs N, --tanks N, --sales N). SONDEX_BENCH_BUILD names the build
# folder (default build; configured as RelWithDebInfo when new).
#
# Every SondexWeb run ends each process of that name it can see; the runs therefore happen in a
# PID namespace of their own (unshare).
set -euo pipefail
cd "$(dirname "$0")/.."
raiz_projeto=$(pwd)

scripts/install-deps.sh
construcao=${SONDEX_BENCH_BUILD:-build}
if [ ! -f "$construcao/CMakeCache.txt" ]; then
  cmake -S . -B "$construcao" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$construcao" -j2 --target SondexWeb backoffice_sim

pasta=$(mktemp -d /tmp/sondex-bench-travia-XXXXXX)
chmod 755 "$pasta"
encerrar() {
  "$raiz_projeto/scripts/throwaway-postgres.sh" stop "$pasta/pg" >/dev/null 2>&1 || true
  rm -rf "$pasta"
}
trap encerrar EXIT

eval "$(scripts/throwaway-postgres.sh start "$pasta/pg")"
export TALVORA_ROOT="$pasta/talvora"
mkdir -p "$TALVORA_ROOT"
isolar=()
if unshare --pid --fork --mount-proc true 2>/dev/null; then
  isolar=(unshare --pid --fork --mount-proc)
elif unshare --user --map-root-user --pid --fork --mount-proc true 2>/dev/null; then
  isolar=(unshare --user --map-root-user --pid --fork --mount-proc)
else
  echo "bench-travia: no PID namespace available; the runs would end every SondexWeb process" \
    "of this user, so the benchmark does not run" >&2
  exit 1
fi
"${isolar[@]}" python3 bench/travia_bench.py --build "$construcao" --pg-ini "$pasta/pg/PDVService.ini" \
  --pg-port "$SONDEX_PG_PORT" --work "$pasta" "$@"
