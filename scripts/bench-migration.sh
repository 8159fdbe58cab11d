#!/usr/bin/env bash
# Builds and runs the schema update benchmark against a throwaway PostgreSQL.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j2 --target migration_bench
SONDEX_BUILD_DIR=build-bench scripts/with-postgres.sh build-bench/bench/migration_bench "$@"
