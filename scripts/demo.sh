#!/usr/bin/env bash
# The whole system in one command: installs and builds, then runs one foreground reading of a
# simulated Veeder-Root console (4 tanks, deliveries on) against a simulated back office and a
# throwaway PostgreSQL, and shows what reached the back office. It ends with a non-zero status when
# the run failed or nothing reached the back office. SONDEX_DEMO_BUILD names the build folder
# (default build, configured as RelWithDebInfo when new).
#
# A SondexWeb run that fails ends every process of that name it can see (an installed service
# included); the run therefore happens in a PID namespace of its own (unshare).
set -euo pipefail
cd "$(dirname "$0")/.."
raiz_projeto=$(pwd)

isolar=()
if unshare --pid --fork --mount-proc --kill-child true 2>/dev/null; then
  isolar=(unshare --pid --fork --mount-proc --kill-child)
elif unshare --user --map-root-user --pid --fork --mount-proc --kill-child true 2>/dev/null; then
  isolar=(unshare --user --map-root-user --pid --fork --mount-proc --kill-child)
else
  echo "demo: no PID namespace available; the run could end every SondexWeb process of this" \
    "user (an installed service included), so the demo does not run" >&2
  exit 1
fi

scripts/install-deps.sh
construcao=${SONDEX_DEMO_BUILD:-build}
if [ ! -f "$construcao/CMakeCache.txt" ]; then
  cmake -S . -B "$construcao" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$construcao" -j2 --target SondexWeb backoffice_sim veeder_sim senha_banco

demo=$(mktemp -d /tmp/sondex-demo-XXXXXX)
chmod 755 "$demo"
export TALVORA_ROOT="$demo/talvora"
mkdir -p "$TALVORA_ROOT/Conf"
pids=()
encerrar() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  "$raiz_projeto/scripts/throwaway-postgres.sh" stop "$demo/pg" >/dev/null 2>&1 || true
}
trap encerrar EXIT

echo "== Starting a throwaway PostgreSQL with the station database"
eval "$(SONDEX_BUILD_DIR="$construcao" scripts/throwaway-postgres.sh start "$demo/pg")"
cp "$demo/pg/PDVService.ini" "$TALVORA_ROOT/Conf/"

echo "== Starting the back-office simulator"
cat > "$demo/tanques.json" <<'JSON'
[
  {"TAN_CD_TANQUE": 11, "TAN_DS_VEEDER_ROOT": "01", "TAN_DS_REFERENCIA": "01"},
  {"TAN_CD_TANQUE": 12, "TAN_DS_VEEDER_ROOT": "02", "TAN_DS_REFERENCIA": "02"},
  {"TAN_CD_TANQUE": 13, "TAN_DS_VEEDER_ROOT": "03", "TAN_DS_REFERENCIA": "03"},
  {"TAN_CD_TANQUE": 14, "TAN_DS_VEEDER_ROOT": "04", "TAN_DS_REFERENCIA": "04"}
]
JSON
"$construcao/tools/backoffice_sim/backoffice_sim" --port 0 --tanks "$demo/tanques.json" \
  --record "$demo/requisicoes.jsonl" >"$demo/backoffice.porta" 2>"$demo/backoffice.log" &
pids+=($!)

echo "== Starting the Veeder-Root console simulator (TCP)"
cat > "$demo/console.conf" <<'CONF'
tank 01 volume=8502 capacity=15000
tank 02 volume=12033.6 capacity=30000
tank 03 volume=4100 capacity=15000
tank 04 volume=977.2 capacity=10000
delivery 01 start=2503060800 end=2503060830 from=1000 to=5000
delivery 01 start=2503070600 end=2503070645 from=4400 to=8502
CONF
"$construcao/tools/veeder_sim/veeder_sim" --config "$demo/console.conf" --tcp 0 >"$demo/console.out" 2>&1 &
pids+=($!)

for _ in $(seq 100); do
  [ -s "$demo/backoffice.porta" ] && grep -q 'TCP port' "$demo/console.out" && break
  sleep 0.1
done
porta_backoffice=$(head -n1 "$demo/backoffice.porta")
porta_console=$(sed -n 's/^TCP port: //p' "$demo/console.out")

cat > "$TALVORA_ROOT/Conf/SondexWeb.ini" <<INI
[ENDERECOS]
BACKOFFICE_REMOTO=http://127.0.0.1:$porta_backoffice/
INI
cat > "$TALVORA_ROOT/Conf/veeder.ini" <<INI
[CONFIGURACAO]
PROTOCOLO=VEDEER_ROOT
log=YES
REDE=YES
IP=127.0.0.1
PORTA_SOCKET=$porta_console
TEMPO=200
LER_DESCARGA=YES
UNIDADE_NEGOCIO=1
INI

echo "== Running: SondexWeb EXECUTA (one reading cycle)"
status=0
# SondexWeb must not be the namespace's first process: that one ignores the SIGKILL of a restart.
# shellcheck disable=SC2016 # $1 and $! belong to the inner shell
timeout 120 "${isolar[@]}" bash -c '"$1" EXECUTA & wait $!' _ "$construcao/SondexWeb" || status=$?
echo "   SondexWeb ended with status $status"

echo
relatorio=0
python3 - "$demo/requisicoes.jsonl" <<'PY' || relatorio=$?
import json, sys
medidas, entradas = [], []
for linha in open(sys.argv[1], encoding="utf-8"):
    r = json.loads(linha)
    if not r.get("body"):
        continue
    try:
        corpo = json.loads(r["body"])
    except ValueError:
        continue
    if r["path"].endswith("TANQUE_MEDIDA/ATUALIZAR"):
        medidas += corpo
    elif r["path"].endswith("TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA"):
        entradas += corpo
print("What reached the back office")
print()
print(f"{'Tank':>6}  {'Volume (L)':>12}  Back office works out deliveries")
for m in medidas:
    print(f"{m.get('TAM_CD_TANQUE', 0):>6}  {m['TAM_VL_VOLUME']:>12}  {'yes' if m['TAM_BL_CALCULAR_DESCARGA'] else 'no'}")
print()
print(f"{'Tank':>6}  {'Start':<19}  {'End':<19}  {'From':>8}  {'To':>8}  {'Delivered':>9}")
for e in entradas:
    print(f"{e['TAE_CD_TANQUE']:>6}  {e['TAE_TS_INICIO']:<19}  {e['TAE_TS_FIM']:<19}  "
          f"{e['TAE_VL_VOLUME_INICIO']:>8}  {e['TAE_VL_VOLUME_FIM']:>8}  {e['TAE_VL_ENTRADA']:>9}")
if not entradas:
    print("(none)")
sys.exit(0 if medidas else 3)
PY
echo
echo "Logs:"
echo "  diagnostic log: $(find "$TALVORA_ROOT/LOG/TraviaSondex" -name '*.txt' | head -n1)"
echo "  system log:     $(find "$TALVORA_ROOT/LOG/SondexWeb" -name '*.txt' | head -n1)"
echo "  requests the back office received: $demo/requisicoes.jsonl"
trap - EXIT
encerrar_servicos() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; scripts/throwaway-postgres.sh stop "$demo/pg" >/dev/null 2>&1 || true; }
encerrar_servicos
echo "(the demo folder $demo is kept for inspection)"
if [ "$status" -ne 0 ]; then
  echo "demo: FAILED: SondexWeb ended with status $status" >&2
  exit 1
fi
if [ "$relatorio" -ne 0 ]; then
  echo "demo: FAILED: no measure reached the back office" >&2
  exit 1
fi
