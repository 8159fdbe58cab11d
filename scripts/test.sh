#!/usr/bin/env bash
# Installs what is needed, checks the format, builds, runs the whole suite twice (in the normal
# build and under AddressSanitizer + UndefinedBehaviorSanitizer), runs the static checks, the tests
# of the threads' meeting points under ThreadSanitizer and a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
export CI="${CI:-true}"

scripts/install-deps.sh
scripts/check-format.sh

# The program itself needs neither GoogleTest nor Google Benchmark: its configuration without the
# tests and benchmarks must not look for them.
cmake -S . -B build-min -G Ninja -DSONDEX_BUILD_TESTS=OFF -DSONDEX_BUILD_BENCH=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null

# A real SondexWeb that the whole-process tests run ends every process of that name it can see.
# Where we may, the suite runs in a PID namespace of its own, so neither an installed service nor
# another run of the suite is touched; without the privilege a run can only end this user's own.
isolar=()
if unshare --pid --fork --mount-proc --kill-child true 2>/dev/null; then
  isolar=(unshare --pid --fork --mount-proc --kill-child)
fi

construir() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j2
}

# The database tests need a server: a throwaway one lives exactly as long as this ctest run.
testar() {
  local dir=$1
  shift
  scripts/with-postgres.sh "${isolar[@]}" ctest --test-dir "$dir" -j2 --output-on-failure \
    --timeout 600 "$@"
}

run_suite() {
  construir "$@"
  testar "$1"
}

# The suite's optimised build carries no debug information: the suite does not need it, and it
# costs a third of the compile time.
construir build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
# The static checks of .clang-tidy over the program's sources, with that build's compile commands.
# They run beside the test runs and the sanitizer build, at a lower priority: the tests spend much
# of their time waiting on their peers, and the checks take that time instead.
checagem=$(mktemp)
nice -n 10 scripts/clang-tidy.sh build >"$checagem" 2>&1 &
checagem_pid=$!
trap 'kill "$checagem_pid" 2>/dev/null || true; rm -f "$checagem"' EXIT
testar build
# The sanitizer builds keep line tables only (-g1): enough for their reports to name file and line.
# The benchmarks are built (and checked to build) by the optimised build only.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" \
  -DSONDEX_SANITIZE=ON -DSONDEX_BUILD_BENCH=OFF
if ! wait "$checagem_pid"; then
  cat "$checagem"
  exit 1
fi
cat "$checagem"

# ThreadSanitizer over the tests where threads meet (the test program sondex_concorrencia_tests
# holds their files): the reading thread handing its cycles to the main thread (MainThreadTest,
# ServicoThreadTest), the service's start and stop and what they share (the suites of
# tests/unit/service, the system manager, the log), the stop request asked from another thread, and
# the back-office connection's asynchronous requests with the dataset's asynchronous open and delete.
suites_tsan='MainThreadTest|ServicoThreadTest|PrincipalTest|SistemaGerenciamentoTest'
suites_tsan+='|SistemaSemBancoTest|LogTest|LogSwitch|SepararTexto|NomeExecutavel'
suites_tsan+='|JsonClientDataSetAssincronoTest|ParadaTest'
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DSONDEX_TSAN=ON >/dev/null
cmake --build build-tsan -j2 --target sondex_concorrencia_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 testar build-tsan --no-tests=error \
  -R "^($suites_tsan)\\.|^JsonConnectionTest\\.(AsyncRequest|AConnectionDestroyed)"
# Every fuzz target for 20 s, two at a time, in a clang build of its own (build-fuzz).
scripts/fuzz.sh --smoke
echo "All tests passed."
