#!/usr/bin/env bash
# Benchmark of one foreground reading cycle: SondexWeb EXECUTA over 8 tanks of a gauge family
# against the simulator programs and a throwaway PostgreSQL, compared with the floor the protocol
# imposes and with the start-up alone.
#
#   scripts/bench-cycle.sh [FAMILY] [OPTIONS]
#
# FAMILY: veeder (default): Veeder-Root on TCP ("TEMPO" 3000 ms, an exchange ending once its reply
# is whole), options --runs N, --tanks N, --tempo MS, --serial (bench/cycle_bench.py); rsp: an RSP
# gauge on TCP ("TEMPO" 100 ms), options --runs N, --tanks N, --tempo MS (bench/cycle_bench.py);
# telemed_v1: the first-generation Telemed gauge on a pseudo-terminal ("TEMPO" 100 ms), or
# telemed_rede: the Telemed HTTP interface, options --runs N, --tanks N, --tempo MS
# (bench/cycle_bench_telemed.py). SONDEX_BENCH_BUILD names the build folder (default build, the
# optimised build the test suite uses; configured as RelWithDebInfo when new).
#
# Every SondexWeb run ends each process of that name it can see; the runs therefore happen in a
# PID namespace of their own (unshare), where they see nothing but the benchmark's processes.
set -euo pipefail
cd "$(dirname "$0")/.."
familia=veeder
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  familia=$1
  shift
fi
case "$familia" in
  veeder) banco=(bench/cycle_bench.py) ;;
  rsp) banco=(bench/cycle_bench.py --family rsp) ;;
  telemed_v1 | telemed_rede) banco=(bench/cycle_bench_telemed.py --family "$familia") ;;
  *)
    echo "usage: scripts/bench-cycle.sh [veeder|rsp|telemed_v1|telemed_rede] [options]" >&2
    exit 2 ;;
esac
raiz_projeto=$(pwd)

scripts/install-deps.sh
construcao=${SONDEX_BENCH_BUILD:-build}
if [ ! -f "$construcao/CMakeCache.txt" ]; then
  cmake -S . -B "$construcao" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$construcao" -j2 --target SondexWeb backoffice_sim gauge_sim senha_banco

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
"${isolar[@]}" python3 "${banco[@]}" --build "$construcao" --pg-ini "$pasta/pg/PDVService.ini" \
  --work "$pasta" "$@"
