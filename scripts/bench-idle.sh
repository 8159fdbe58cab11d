#!/usr/bin/env bash
# The service idle between scheduled readings: starts a throwaway PostgreSQL and both simulators,
# runs SondexWeb in service mode with a reading time that is not due, and measures the real
# process for 60 s: resident memory (VmRSS, VmHWM) and CPU time (utime + stime), against the
# targets of under 10 MB resident and under 0.1 % of one core.
#
#   scripts/bench-idle.sh                 builds the default build folder and measures 60 s
#   SONDEX_BUILD_DIR=build-other SONDEX_IDLE_SECONDS=30 scripts/bench-idle.sh
set -euo pipefail
cd "$(dirname "$0")/.."
raiz_projeto=$(pwd)
# The program as the project builds it by default (RelWithDebInfo, as the demo runs it).
build=${SONDEX_BUILD_DIR:-build}
segundos=${SONDEX_IDLE_SECONDS:-60}

scripts/install-deps.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target SondexWeb backoffice_sim gauge_sim senha_banco idle_bench

pasta=$(mktemp -d /tmp/sondex-idle-XXXXXX)
chmod 755 "$pasta"
export TALVORA_ROOT="$pasta/talvora"
unset NOTIFY_SOCKET
mkdir -p "$TALVORA_ROOT/Conf"
pids=()
servico=""
encerrar() {
  if [ -n "$servico" ]; then kill -KILL "$servico" 2>/dev/null || true; fi
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  "$raiz_projeto/scripts/throwaway-postgres.sh" stop "$pasta/pg" >/dev/null 2>&1 || true
  rm -rf "$pasta"
}
trap encerrar EXIT

echo "== Throwaway PostgreSQL, back-office and console simulators"
eval "$(SONDEX_BUILD_DIR="$build" scripts/throwaway-postgres.sh start "$pasta/pg")"
cp "$pasta/pg/PDVService.ini" "$TALVORA_ROOT/Conf/"
cat >"$pasta/tanques.json" <<'JSON'
[{"TAN_CD_TANQUE": 11, "TAN_DS_VEEDER_ROOT": "01", "TAN_DS_REFERENCIA": "01"}]
JSON
"$build/tools/backoffice_sim/backoffice_sim" --port 0 --tanks "$pasta/tanques.json" \
  --record "$pasta/requisicoes.jsonl" >"$pasta/backoffice.porta" 2>"$pasta/backoffice.log" &
pids+=($!)
printf 'tank 01 volume=8502 capacity=15000\n' >"$pasta/console.conf"
"$build/tools/gauge_sim/gauge_sim" --family veeder --config "$pasta/console.conf" --tcp 0 >"$pasta/console.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$pasta/backoffice.porta" ] && grep -q 'TCP port' "$pasta/console.out" && break
  sleep 0.1
done
porta_backoffice=$(head -n1 "$pasta/backoffice.porta")
porta_console=$(sed -n 's/^TCP port: //p' "$pasta/console.out")

# The only reading time of the day lies before the last reading stored for today: nothing is due
# until midnight, so every pass of the service is an idle one.
printf '[ENDERECOS]\r\nBACKOFFICE_REMOTO=http://127.0.0.1:%s/\r\n' "$porta_backoffice" \
  >"$TALVORA_ROOT/Conf/SondexWeb.ini"
printf '[CONFIGURACAO]\r\nPROTOCOLO=VEDEER_ROOT\r\nlog=YES\r\nREDE=YES\r\nIP=127.0.0.1\r\nPORTA_SOCKET=%s\r\nTEMPO=100\r\nUNIDADE_NEGOCIO=1\r\n[LEITURA]\r\nHORARIOS=23:59:58\r\nDATA_ULTIMA_LEITURA=%s\r\nHORA_ULTIMA_LEITURA=23:59:59\r\n' \
  "$porta_console" "$(date +%d/%m/%Y)" >"$TALVORA_ROOT/Conf/veeder.ini"

echo "== SondexWeb in service mode, waiting for its first idle pass"
"$build/SondexWeb" >"$pasta/servico.out" 2>&1 &
servico=$!
for _ in $(seq 600); do
  grep -rqs 'Horario não configurado para leitura.' "$TALVORA_ROOT/LOG/TraviaSondex" && break
  kill -0 "$servico" 2>/dev/null || { echo "SondexWeb ended:" >&2; cat "$pasta/servico.out" >&2; exit 1; }
  sleep 0.1
done
grep -rqs 'Horario não configurado para leitura.' "$TALVORA_ROOT/LOG/TraviaSondex" ||
  { echo "SondexWeb never became idle" >&2; exit 1; }

echo "== Measuring the idle service (pid $servico) for $segundos s"
"$build/bench/idle_bench" "$servico" "$segundos"

# The windows (and Qt) belong to the CONFIG mode only: the service must not have mapped them.
qt=$(grep -E 'Qt6|SondexWebJanelas' "/proc/$servico/maps" | awk '{print $6}' | sort -u || true)
echo "Qt libraries mapped by the service: ${qt:-none}"
leituras=$(grep -c 'TANQUE_MEDIDA/ATUALIZAR' "$pasta/requisicoes.jsonl" || true)
echo "readings during the window: $leituras (expected 0)"
kill -TERM "$servico"
for _ in $(seq 300); do kill -0 "$servico" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$servico" 2>/dev/null; then
  echo "SondexWeb did not stop within 30 s of SIGTERM" >&2
else
  wait "$servico" && echo "SondexWeb stopped (status 0)" || echo "SondexWeb stopped with status $?"
fi
servico=""
