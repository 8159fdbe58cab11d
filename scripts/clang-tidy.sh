#!/usr/bin/env bash
# Runs clang-tidy with the root .clang-tidy over the program's sources (src/ and tools/), two files
# at a time, with the compile commands of a built folder (default build); any finding, warning or
# error, fails the run and is printed.
#
#   scripts/clang-tidy.sh [build folder [sources]]   sources: a regular expression of paths under
#                                                    the checkout (default "(src|tools)/")
set -euo pipefail
cd "$(dirname "$0")/.."
construcao=${1:-build}
selecao=${2:-(src|tools)/}
if [ ! -f "$construcao/compile_commands.json" ]; then
  echo "clang-tidy: $construcao/compile_commands.json not found; configure and build it first" >&2
  exit 2
fi

saida=$(mktemp)
trap 'rm -f "$saida"' EXIT
# The sources of this checkout only (the build's generated sources stay out); the path is a regular
# expression, so its special characters are escaped.
fontes="^$(pwd | sed 's/[][\.*^$()+?{}|]/\\&/g')/$selecao"
status=0
# GCC-only warning options of the compile commands are unknown to clang: not a finding.
run-clang-tidy -p "$construcao" -j 2 -quiet -extra-arg=-Wno-unknown-warning-option "$fontes" \
  >"$saida" 2>&1 || status=$?
sed -r 's/\x1b\[[0-9;]*m//g' "$saida" >"$saida.limpo"
mv "$saida.limpo" "$saida"
achados=$(grep -cE '^[^ ].*: (warning|error): ' "$saida" || true)
if [ "$status" -ne 0 ] || [ "$achados" -ne 0 ]; then
  grep -vE '^(clang-tidy-[0-9]+ |[0-9]+ warnings? (and [0-9]+ errors? )?generated\.|Suppressed [0-9]+ warnings|Use -header-filter|Error while processing)' \
    "$saida" || true
  echo "clang-tidy: $achados finding(s) (run-clang-tidy status $status)" >&2
  exit 1
fi
echo "clang-tidy: $(grep -c '^clang-tidy-' "$saida") files, no findings"
