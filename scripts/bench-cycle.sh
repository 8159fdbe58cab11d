#!/usr/bin/env bash
# Benchmark of one foreground reading cycle: SondexWeb EXECUTA over 8 tanks of a gauge family
# against the simulator programs and a throwaway PostgreSQL, compared with the floor the protocol
# imposes and with the start-up alone.
#
#   scripts/bench-cycle.sh [FAMILY] [OPTIONS]
#
# FAMILY and its options (each a program under bench/):
#   veeder (default)  Veeder-Root on TCP ("TEMPO" 3000 ms, an exchange ending once its reply is
#                     whole); --runs N, --tanks N, --tempo MS, --serial (cycle_bench.py)
#   rsp               an RSP gauge on TCP ("TEMPO" 100 ms); --runs N, --tanks N, --tempo MS
#                     (cycle_bench.py)
#   telemed_v1        the first-generation Telemed gauge on a pseudo-terminal ("TEMPO" 100 ms), or
#   telemed_rede      the Telemed HTTP interface; --runs N, --tanks N, --tempo MS
#                     (cycle_bench_telemed.py)
#   cloud             8 tanks from NKL and from ExcelBr (gauge_sim over HTTPS) against the
#                     simulator's own answer time; --runs N, --tanks N (cloud_cycle_bench.py)
#   ez                8 tanks and 20 delivery log events of the stand-in EZ client library against
#                     the start-up alone; --runs N, --tanks N, --events N (cycle_ez_bench.py)
#   travia            8 tanks estimated over 10 000 sales rows against the start-up alone and the
#                     queries' own server time, without and with indexes; --runs N, --tanks N,
#                     --sales N (travia_bench.py)
#   stop              the service's stop latency in four situations; --runs N (stop_bench.py, also
#                     scripts/bench-stop.sh)
# SONDEX_BENCH_BUILD names the build folder (default build, the optimised build the test suite
# uses; configured as RelWithDebInfo when new).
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
porta_banco=false # the program also gets the throwaway server's port
case "$familia" in
  veeder) banco=(bench/cycle_bench.py) ;;
  rsp) banco=(bench/cycle_bench.py --family rsp) ;;
  telemed_v1 | telemed_rede) banco=(bench/cycle_bench_telemed.py --family "$familia") ;;
  cloud) banco=(bench/cloud_cycle_bench.py) ;;
  ez) banco=(bench/cycle_ez_bench.py) ;;
  travia) banco=(bench/travia_bench.py) porta_banco=true ;;
  stop) banco=(bench/stop_bench.py) ;;
  *)
    echo "usage: scripts/bench-cycle.sh [veeder|rsp|telemed_v1|telemed_rede|cloud|ez|travia|stop]" \
      "[options]" >&2
    exit 2 ;;
esac
raiz_projeto=$(pwd)

scripts/install-deps.sh
construcao=${SONDEX_BENCH_BUILD:-build}
if [ ! -f "$construcao/CMakeCache.txt" ]; then
  cmake -S . -B "$construcao" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$construcao" -j2 --target SondexWeb backoffice_sim gauge_sim senha_banco \
  ezclient_sim

pasta=$(mktemp -d /tmp/sondex-bench-cycle-XXXXXX)
chmod 755 "$pasta"
encerrar() {
  "$raiz_projeto/scripts/throwaway-postgres.sh" stop "$pasta/pg" >/dev/null 2>&1 || true
  rm -rf "$pasta"
}
trap encerrar EXIT

eval "$(SONDEX_BUILD_DIR="$construcao" scripts/throwaway-postgres.sh start "$pasta/pg")"
if $porta_banco; then
  banco+=(--pg-port "$SONDEX_PG_PORT")
fi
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
