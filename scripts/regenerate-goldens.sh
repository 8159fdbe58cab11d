#!/usr/bin/env bash
# Rewrites the golden result of every gauge trace from the current code. Review the diff and
# explain each change in the commit message.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j2 --target sondex_tests
SONDEX_REGENERATE_GOLDENS=1 build/tests/sondex_tests --gtest_filter='*TracesTest*'
git status --short tests/traces
