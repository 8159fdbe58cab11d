#!/usr/bin/env bash
# Benchmark of the service's stop: SIGTERM to exit when idle, in the wait after a failed cycle,
# waiting on a silent back office and on a silent console, median of 5 runs each against the
# targets (bench/stop_bench.py).
#
#   scripts/bench-stop.sh [--runs N]
exec "$(dirname "$0")/bench-cycle.sh" stop "$@"
