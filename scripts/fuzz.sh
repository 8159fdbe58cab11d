#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (build-fuzz) and runs each for the given
# seconds, two at a time; any crash, leak, time-out or sanitizer report fails the run.
#
#   scripts/fuzz.sh [--smoke | SECONDS_PER_TARGET] [target ...]
#
# --smoke (the test command's run) and the default give each target 20 s; --smoke also fixes the
# fuzzer's random seed, so the test command tries the same mutations on every run and does not pass
# or fail by luck (a longer run explores with a new seed each time). Seeds come from the
# recorded gauge exchanges at every run; the corpus grown and any findings live in a temporary
# folder, kept and printed when something was found.
set -euo pipefail
cd "$(dirname "$0")/.."

segundos=20
semente=()
if [ "${1:-}" = "--smoke" ]; then
  semente=(-seed=1)
  shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  segundos=$1
  shift
fi

scripts/install-deps.sh

cxx=clang++-14
cc=clang-14
if ! command -v "$cxx" >/dev/null; then
  cxx=clang++
  cc=clang
fi
lancador=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
  lancador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# Light optimisation and line tables only: the fuzzer wants speed and readable reports, not a
# debugger, and the build stays short.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" -DCMAKE_C_FLAGS_RELEASE="-O1 -gline-tables-only" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc" "${lancador[@]}" -DSONDEX_FUZZ=ON \
  -DSONDEX_BUILD_TESTS=OFF -DSONDEX_BUILD_BENCH=OFF -DSONDEX_BUILD_JANELAS=OFF >/dev/null
cmake --build build-fuzz -j2 --target fuzz_alvos

alvos=("$@")
if [ ${#alvos[@]} -eq 0 ]; then
  mapfile -t alvos <build-fuzz/tests/fuzz/alvos.txt
fi

trabalho=$(mktemp -d "${TMPDIR:-/tmp}/sondex-fuzz.XXXXXX")
python3 tests/fuzz/sementes.py "$trabalho/sementes" >/dev/null
# Whatever a target logs goes under a station root of its own.
export TALVORA_ROOT="$trabalho/raiz"
mkdir -p "$TALVORA_ROOT" "$trabalho/achados" "$trabalho/resultado"

dicionario() {
  case "$1" in
  fuzz_pacote_xml | fuzz_soap_excelbr) echo tests/fuzz/dicionarios/xml.dict ;;
  fuzz_resposta_backoffice | fuzz_dataset_json | fuzz_servicos_web)
    echo tests/fuzz/dicionarios/json.dict ;;
  esac
}

rodar() {
  local alvo=$1
  local corpus="$trabalho/corpus/$alvo"
  local opcoes=(-max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 "${semente[@]}"
    -artifact_prefix="$trabalho/achados/$alvo-" -print_final_stats=1)
  local dic
  dic=$(dicionario "$alvo")
  if [ -n "$dic" ]; then
    opcoes+=(-dict="$dic")
  fi
  mkdir -p "$corpus" "$trabalho/sementes/$alvo"
  if "build-fuzz/tests/fuzz/$alvo" "${opcoes[@]}" "$corpus" "$trabalho/sementes/$alvo" \
    >"$trabalho/resultado/$alvo.log" 2>&1; then
    echo "fuzz: $alvo $(grep -ho 'stat::number_of_executed_units: *[0-9]*' \
      "$trabalho/resultado/$alvo.log" | grep -o '[0-9]*$') runs, no finding"
  else
    touch "$trabalho/resultado/$alvo.falhou"
  fi
}

# Two at a time: the machine has two cores.
for alvo in "${alvos[@]}"; do
  if [ ! -x "build-fuzz/tests/fuzz/$alvo" ]; then
    echo "fuzz: no target $alvo (see build-fuzz/tests/fuzz/alvos.txt)" >&2
    exit 2
  fi
  while [ "$(jobs -rp | wc -l)" -ge 2 ]; do
    wait -n || true
  done
  rodar "$alvo" &
done
wait

falhas=0
for alvo in "${alvos[@]}"; do
  if [ -e "$trabalho/resultado/$alvo.falhou" ]; then
    falhas=1
    echo "fuzz: FINDING in $alvo" >&2
    grep -E 'ERROR: |SUMMARY: |runtime error|Test unit written to' "$trabalho/resultado/$alvo.log" \
      | head -20 >&2 || true
    for achado in "$trabalho/achados/$alvo-"*; do
      [ -e "$achado" ] && echo "  reproducer: $achado (run: build-fuzz/tests/fuzz/$alvo $achado)" >&2
    done
    echo "  log: $trabalho/resultado/$alvo.log" >&2
  fi
done
if [ "$falhas" -ne 0 ]; then
  exit 1
fi
rm -rf "$trabalho"
echo "fuzz: ${#alvos[@]} targets, ${segundos} s each, no finding"
