#!/usr/bin/env bash
# Benchmark of one foreground reading cycle: SondexWeb EXECUTA over 8 Veeder-Root tanks on TCP
# ("TEMPO" 100 ms) against both simulator programs and a throwaway PostgreSQL, compared with the
# floor the protocol imposes and with the start-up alone. Extra arguments go to bench/cycle_bench.py
# (--runs N, --tanks N, --tempo MS). SONDEX_BENCH_BUILD names the build folder (default build, the
# optimised build the test suite uses; configured as RelWithDebInfo when new).
#
# Every SondexWeb run ends each process of that name it can see; the runs therefore happen in a
# PID namespace of their own (unshare), where they see nothing but the benchmark's processes.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz_projeto=$(pwd)

scripts/install-deps.sh
construcao=${SONDEX_BENCH_BUILD:-build}
if [ ! -f "$construcao/CMakeCache.txt" ]; then
  cmake -S . -B "$construcao" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$construcao" -j2 --target SondexWeb backoffice_sim veeder_sim senha_banco

pasta=$(mktemp -d /tmp/sondex-bench-cycle-XXXXXX)
chmod 755 "$pasta"
encerrar() {
  "$raiz_projeto/scripts/throwaway-postgres.sh" stop "$pasta/pg" >/dev/null 2>&1 || true
  rm -rf "$pasta"
}
trap encerrar EXIT

eval "$(SONDEX_BUILD_DIR="$construcao" scripts/throwaway-postgres.sh start "$pasta/pg")"
export TALVORA_ROOT="$pasta/talvora"
mkdir -p "$TALVORA_ROOT"

isolar=()
if unshare --pid --fork --mount-proc true 2>/dev/null; then
  isolar=(unshare --pid --fork --mount-proc)
elif unshare --user --map-root-user --pid --fork --mount-proc true 2>/dev/null; then
  isolar=(unshare --user --map-root-user --pid --fork --mount-proc)
else
  echo "bench-cycle: no PID namespace available; the runs would end every SondexWeb process" \
    "of this user, so the benchmark does not run" >&2
  exit 1
fi
"${isolar[@]}" python3 bench/cycle_bench.py --build "$construcao" --pg-ini "$pasta/pg/PDVService.ini" \
  --work "$pasta" "$@"
