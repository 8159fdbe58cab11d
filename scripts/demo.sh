#!/usr/bin/env bash
# The whole system in one command: installs and builds, then runs one foreground reading of a
# simulated gauge against a simulated back office and a throwaway PostgreSQL, and shows what reached
# the back office. It ends with a non-zero status when the run failed or nothing reached the back
# office. SONDEX_DEMO_BUILD names the build folder (default build, configured as RelWithDebInfo
# when new).
#
#   scripts/demo.sh [FAMILY]
#
# FAMILY picks the simulated gauge:
#   veeder        Veeder-Root console on TCP, 4 tanks, deliveries on (the default)
#   telemed_v1    Telemed first generation on a serial line (pseudo-terminal), 4 tanks
#   telemed_v2    Telemed second generation on a serial line, 2 tanks (about 10 s: the reader
#                 waits 5 s for each tank's answer)
#   telemed_rede  Telemed second generation through its HTTP interface, 4 tanks
#   rsp           RSP gauge on TCP, 4 probes
#   nexxo         Nexxo gauge on a pseudo-terminal, 2 tanks (a little over two minutes: the reader
#                 waits a minute after ordering each tank's measurement)
#   medtest       MEDTEST gauge on a pseudo-terminal, 4 tanks (about 3 min 20 s: the reader gives
#                 the gauge 3 minutes to measure)
#   medliq        MEDLIQ gauge on a pseudo-terminal, 4 tanks (about 5 min 20 s: the cycle ends with
#                 the reader's 5-minute hold)
#   nkl, tecnivel, excelbr  the web service over HTTPS (a certificate made for the run), 4 tanks
#   ez            EZ forecourt controller through the stand-in client library (tools/ezclient_sim)
#                 installed where a station keeps it, 4 tanks and 3 delivery events
#   fusion        Fusion forecourt controller through the stand-in interop server
#                 (tools/fusion_sim), 4 tanks, the third without valid data
#   travia        no gauge: the volumes estimated from typed measures and sales in the station
#                 database
#
# A SondexWeb run that fails ends every process of that name it can see (an installed service
# included); the run therefore happens in a PID namespace of its own (unshare).
set -euo pipefail
cd "$(dirname "$0")/.."
familia=${1:-veeder}
case "$familia" in
  veeder | telemed_v1 | telemed_rede | rsp | nkl | tecnivel | excelbr | ez | fusion | travia) ;;
  telemed_v2)
    echo "demo: the second-generation Telemed reader waits 5 s for each tank's answer;" \
      "this run takes about 10 s" ;;
  nexxo)
    echo "demo: the Nexxo reader waits a minute after ordering each tank's measurement;" \
      "this run takes a little over two minutes" ;;
  medtest)
    echo "demo: the MEDTEST reader gives the gauge 3 minutes to measure before it polls the data" \
      "blocks 2 s apart; this run takes about 3 min 20 s" ;;
  medliq)
    echo "demo: the MEDLIQ gauge answers 5 s after its acknowledgement, and the cycle ends with" \
      "the reader's 5-minute hold; this run takes about 5 min 20 s" ;;
  *)
    echo "usage: scripts/demo.sh [veeder|telemed_v1|telemed_v2|telemed_rede|rsp|nexxo|medtest|medliq|nkl|tecnivel|excelbr|ez|fusion|travia]" >&2
    exit 2
    ;;
esac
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
cmake --build "$construcao" -j2 --target SondexWeb backoffice_sim gauge_sim senha_banco \
  ezclient_sim fusion_sim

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
quantidade=4
digitos=2
case "$familia" in
  nexxo) quantidade=2 ;;
  telemed_v2) quantidade=2 digitos=3 ;;
  ez) digitos=1 ;; # the controller knows its tanks by their numbers
esac
python3 - "$quantidade" "$digitos" >"$demo/tanques.json" <<'PY'
import json, sys
n, d = int(sys.argv[1]), int(sys.argv[2])
print(json.dumps([{"TAN_CD_TANQUE": 10 + i, "TAN_DS_VEEDER_ROOT": f"{i:0{d}d}",
                   "TAN_DS_REFERENCIA": f"{i:02d}"} for i in range(1, n + 1)]))
PY
"$construcao/tools/backoffice_sim/backoffice_sim" --port 0 --tanks "$demo/tanques.json" \
  --record "$demo/requisicoes.jsonl" >"$demo/backoffice.porta" 2>"$demo/backoffice.log" &
pids+=($!)

# The gauge simulator's file, read from standard input, and how gauge_sim serves it (the further
# arguments); $1 completes the line "== Starting the ...".
simulador() {
  echo "== Starting the $1"
  shift
  transporte=("$@")
  cat >"$demo/console.conf"
}
case "$familia" in
  veeder)
    simulador "Veeder-Root console simulator (TCP)" --tcp 0 <<'CONF'
tank 01 volume=8502 capacity=15000
tank 02 volume=12033.6 capacity=30000
tank 03 volume=4100 capacity=15000
tank 04 volume=977.2 capacity=10000
delivery 01 start=2503060800 end=2503060830 from=1000 to=5000
delivery 01 start=2503070600 end=2503070645 from=4400 to=8502
CONF
    ;;
  telemed_v1 | telemed_rede)
    if [ "$familia" = telemed_v1 ]; then transporte=(--pty); else transporte=(--http 0); fi
    simulador "Telemed gauge simulator" "${transporte[@]}" <<'CONF'
tank 1 volume=8502
tank 2 volume=12033.6
tank 3 volume=4100
tank 4 volume=977.2
CONF
    ;;
  telemed_v2)
    simulador "Telemed gauge simulator (pseudo-terminal)" --pty <<'CONF'
tank 1 volume=8502
tank 2 volume=12033.6 layout=long
CONF
    ;;
  rsp)
    simulador "RSP gauge simulator (TCP)" --tcp 0 <<'CONF'
probe 1 volume=8502
probe 2 volume=12033.6
probe 3 volume=4100
probe 4 volume=977.25
CONF
    ;;
  nexxo)
    simulador "Nexxo gauge simulator (pseudo-terminal)" --pty <<'CONF'
tank 1 volume=8502
tank 2 volume=12033
CONF
    ;;
  medtest | medliq)
    simulador "$familia gauge simulator (pseudo-terminal)" --pty <<'CONF'
tank 1 volume=8502
tank 2 volume=12033
tank 3 volume=4100
tank 4 volume=977
CONF
    if [ "$familia" = medliq ]; then echo "measure 5000" >>"$demo/console.conf"; fi
    ;;
  nkl | tecnivel | excelbr)
    simulador "$familia web-service simulator (HTTPS)" \
      --http 0 --tls "$demo/servico-cert.pem" "$demo/servico-chave.pem" <<'CONF'
account user=posto@rede password=senha-demo
point 01 value=8502.5 group=POSTO
point 02 value=12033.6 group=POSTO
point 03 value=4100 group=POSTO
point 04 value=977.2 group=POSTO
CONF
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 \
      -addext subjectAltName=IP:127.0.0.1 -keyout "$demo/servico-chave.pem" \
      -out "$demo/servico-cert.pem" >/dev/null 2>&1
    ;;
  ez)
    echo "== Installing the stand-in EZ client library (4 tanks, 3 delivery log events)"
    mkdir -p "$TALVORA_ROOT/Interface"
    cp "$construcao/tools/ezclient_sim/completo/EZClient.so" "$TALVORA_ROOT/Interface/"
    cat >"$demo/ezclient.roteiro" <<'CONF'
tank id=1 number=1 name="Gasolina Comum" volume=8502 capacity=15000
tank id=2 number=2 name="Diesel S10" volume=12033.6 capacity=30000
tank id=3 number=3 name="Etanol" volume=4100 capacity=15000
tank id=4 number=4 name="Gasolina Aditivada" volume=977.2 capacity=10000
event id=101 device=1 devicename="Tanque 1" desc="Entrega" generated=2025-03-06T08:30:00 volume=4000 product=5000
event id=102 device=1 devicename="Tanque 1" desc="Entrega" generated=2025-03-07T06:45:00 volume=4102 product=8502
event id=103 device=2 devicename="Tanque 2" desc="Entrega" generated=2025-03-07T07:10:00 volume=6000.5 product=12033.6
CONF
    export EZCLIENT_SIM_ROTEIRO="$demo/ezclient.roteiro" EZCLIENT_SIM_REGISTRO="$demo/ezclient.chamadas"
    # Nothing on the first path (the drive root's EZForecourt folder): the station's copy is used.
    export TALVORA_DRIVE_ROOT="$demo/unidade"
    ;;
  fusion)
    echo "== Installing the stand-in Fusion interop server (4 tanks, the third without valid data)"
    mkdir -p "$TALVORA_ROOT/Interface"
    cp "$construcao/tools/fusion_sim/86E69455-7FDD-3A4F-9002-7473CDBBEA81.so" "$TALVORA_ROOT/Interface/"
    cat >"$demo/fusion.conf" <<'CONF'
tank 1 status=1 volume=8502.25
tank 2 status=1 volume=12033.6
tank 3 status=0
tank 4 status=1 volume=977.2
CONF
    export FUSION_SIM_CONFIG="$demo/fusion.conf" FUSION_SIM_LOG="$demo/fusion.log"
    ;;
  travia)
    echo "== Typing measures and sales into the station database"
    PGPASSWORD=$(sed -n 's/^SENHA=//p' "$demo/pg/PDVService.ini" | tr -d '\r') psql -X -q \
      -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$SONDEX_PG_PORT" -U postgres -d posto >/dev/null <<'SQL'
insert into caixa_tanque_medida (ctm_ts_medida, ctm_vl_digitada, ctm_ds_tanque_referencia) values
  (now() - interval '3 hours', 10000, '01'), (now() - interval '3 hours', 20000, '02');
insert into tanque_medida_manual (tmm_ts_medida, tmm_vl_digitada, tmm_ds_tanque_referencia) values
  (now() - interval '2 hours', 9500, '01');
insert into abastecimentos (data, hora, litros, tanque, imprimiu) values
  (current_date, localtime - interval '1 hour', 497.5, '01', 'S'),
  (current_date, localtime - interval '1 hour', 100, '01', 'N'),
  (current_date, localtime - interval '1 hour', 1250, '02', null);
SQL
    ;;
esac
: >"$demo/console.out"
case "$familia" in
  ez | fusion | travia) espera='.' ;; # no simulator process: only the back office to wait for
  *)
    modulo=$familia
    [ "$familia" = telemed_rede ] && modulo=telemed_v2
    "$construcao/tools/gauge_sim/gauge_sim" --family "$modulo" --config "$demo/console.conf" \
      "${transporte[@]}" >"$demo/console.out" 2>&1 &
    pids+=($!)
    espera='TCP port|Serial device|HTTP port'
    ;;
esac

for _ in $(seq 100); do
  [ -s "$demo/backoffice.porta" ] && { [ "$espera" = . ] || grep -qE "$espera" "$demo/console.out"; } &&
    break
  sleep 0.1
done
porta_backoffice=$(head -n1 "$demo/backoffice.porta")
porta_console=$(sed -n 's/^TCP port: //p' "$demo/console.out")
dispositivo_console=$(sed -n 's/^Serial device: //p' "$demo/console.out")
porta_http=$(sed -n 's/^HTTP port: //p' "$demo/console.out")

cat > "$TALVORA_ROOT/Conf/SondexWeb.ini" <<INI
[ENDERECOS]
BACKOFFICE_REMOTO=http://127.0.0.1:$porta_backoffice/
INI
protocolo=$(echo "$familia" | tr '[:lower:]' '[:upper:]')
case "$familia" in
  nkl | tecnivel | excelbr)
    printf '%s=https://127.0.0.1:%s\nCA_ARQUIVO=%s\n' "$protocolo" "$porta_http" \
      "$demo/servico-cert.pem" >>"$TALVORA_ROOT/Conf/SondexWeb.ini"
    ;;
esac
# Per family: PROTOCOLO (where it is not the family's name), the keys of section CONFIGURACAO
# between "log" and "UNIDADE_NEGOCIO", and the lines after that one.
depois=()
case "$familia" in
  veeder)
    protocolo=VEDEER_ROOT
    chaves=(REDE=YES IP=127.0.0.1 "PORTA_SOCKET=$porta_console" TEMPO=200 LER_DESCARGA=YES) ;;
  telemed_v1 | telemed_v2) chaves=("PORTA=$dispositivo_console" TEMPO=200) ;;
  telemed_rede) protocolo=TELEMED_V2 chaves=(REDE=YES IP=127.0.0.1 "PORTA_SOCKET=$porta_http") ;;
  rsp) chaves=(IP=127.0.0.1 "PORTA_SOCKET=$porta_console" TEMPO=200) ;;
  nexxo) chaves=("PORTA=$dispositivo_console" BITSPORSEGUNDO=9600 TEMPO=500) ;;
  medtest | medliq) chaves=("PORTA=$dispositivo_console" TEMPO=1000) ;;
  ez) protocolo=EZTECH chaves=(IP=127.0.0.1 LER_DESCARGA=YES) ;;
  fusion | travia) chaves=(IP=127.0.0.1) ;;
  nkl | tecnivel | excelbr)
    chaves=()
    depois=(USUARIO=posto@rede SENHA=senha-demo "[AUTENTIFICACAO]" LOGIN=posto@rede SENHA=senha-demo)
    ;;
esac
printf '%s\n' "[CONFIGURACAO]" "PROTOCOLO=$protocolo" log=YES "${chaves[@]}" UNIDADE_NEGOCIO=1 \
  "${depois[@]}" >"$TALVORA_ROOT/Conf/veeder.ini"

echo "== Running: SondexWeb EXECUTA (one reading cycle)"
status=0
# SondexWeb must not be the namespace's first process: that one ignores the SIGKILL of a restart.
# shellcheck disable=SC2016 # $1 and $! belong to the inner shell
limite=120
case "$familia" in
  nexxo) limite=300 ;;
  medtest) limite=400 ;;
  medliq) limite=600 ;;
esac
timeout "$limite" "${isolar[@]}" bash -c '"$1" EXECUTA & wait $!' _ "$construcao/SondexWeb" || status=$?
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
