#!/usr/bin/env bash
# Builds and runs the benchmarks, then prints each one's ratio against its bare baseline.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# name of the benchmark program, then pairs "measured baseline label" of benchmark names.
ratio() {
  python3 - "$1" "$2" "$3" "$4" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
rate = {b["name"].split("/")[0]: b.get("items_per_second", 0) for b in data["benchmarks"]}
m, b, label = sys.argv[2], sys.argv[3], sys.argv[4]
print(f"{label}: {rate[m]:,.0f}/s against {rate[b]:,.0f}/s, ratio {rate[m]/rate[b]:.2f}")
PY
}

build-bench/bench/log_bench --benchmark_out="$out/log.json" --benchmark_out_format=json
ratio "$out/log.json" BM_GravarLog BM_AcrescimoDireto "GravarLog lines (target ratio >= 0.8)"

# The client dataset reports its own ratio against the bare nlohmann parse / dump of the same text.
build-bench/bench/backoffice_bench --benchmark_out="$out/backoffice.json" --benchmark_out_format=json
python3 - "$out/backoffice.json" <<'PY'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    print(f"{b['name'].split('/')[0]}: ratio {b['ratio']:.2f} against the bare nlohmann run (target <= 3)")
PY
