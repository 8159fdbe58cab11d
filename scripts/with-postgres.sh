#!/usr/bin/env bash
# Runs a command with a throwaway PostgreSQL started before it and stopped after it, whatever the
# command's result: scripts/with-postgres.sh ctest --test-dir build
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
pasta="$(mktemp -d "${TMPDIR:-/tmp}/sondex-pg-XXXXXX")"
trap '"$raiz/scripts/throwaway-postgres.sh" stop "$pasta"' EXIT
trap 'exit 130' INT TERM
eval "$("$raiz/scripts/throwaway-postgres.sh" start "$pasta")"
"$@"
