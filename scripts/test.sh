#!/usr/bin/env bash
# Installs what is needed, checks the format, builds, and runs the whole suite twice:
# once in the normal build and once under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
export CI="${CI:-true}"

scripts/install-deps.sh
scripts/check-format.sh

run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j2
  # The database tests need a server: a throwaway one lives exactly as long as this ctest run.
  scripts/with-postgres.sh ctest --test-dir "$dir" -j2 --output-on-failure --timeout 600
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DSONDEX_SANITIZE=ON
echo "All tests passed."
