#!/usr/bin/env bash
# Starts and stops a throwaway PostgreSQL cluster on 127.0.0.1 for the tests and the demo.
#
#   scripts/throwaway-postgres.sh start <dir>   initdb into <dir>, start on a free port, give the
#                                               "postgres" account the station password, create the
#                                               station database "posto" from the station fixture,
#                                               write <dir>/env and <dir>/PDVService.ini (with the
#                                               password as SENHA), print the
#                                               export lines (eval "$(... start <dir>)")
#   scripts/throwaway-postgres.sh stop <dir>    stop the cluster and remove <dir>
#
# The password is the one the program builds at run time (UtilsDB::SenhaBanco), printed by the
# tools/senha_banco program (see senha_banco below). As root (CI), the server runs as the
# "postgres" system user, because initdb refuses to run as root.
set -euo pipefail

raiz="$(cd "$(dirname "$0")/.." && pwd)"
pgbin="${PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}"

uso() {
  echo "uso: $0 start|stop <pasta>" >&2
  exit 2
}

[ $# -eq 2 ] || uso
acao=$1
pasta=$2

# Runs a command as the cluster's owner.
como_dono() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

# The password, printed by tools/senha_banco from the program's own code. The tool is built in
# the build folder SONDEX_BUILD_DIR (default build, configured as RelWithDebInfo when new); its
# build output goes to the log <dir>/senha_banco.log, shown only when the build fails.
senha_banco() {
  local construcao="${SONDEX_BUILD_DIR:-build}" registro="$pasta/senha_banco.log"
  case "$construcao" in /*) ;; *) construcao="$raiz/$construcao" ;; esac
  if ! {
    if [ ! -f "$construcao/CMakeCache.txt" ]; then
      cmake -S "$raiz" -B "$construcao" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$construcao" -j2 --target senha_banco
  } >"$registro" 2>&1; then
    cat "$registro" >&2
    echo "senha_banco não pôde ser construído em $construcao" >&2
    exit 1
  fi
  "$construcao/tools/senha_banco/senha_banco"
}

porta_livre() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}

iniciar() {
  [ -x "$pgbin/initdb" ] || { echo "PostgreSQL não instalado (initdb não encontrado)" >&2; exit 1; }
  mkdir -p "$pasta"
  pasta="$(cd "$pasta" && pwd)"
  local dados="$pasta/dados" senha porta
  senha="$(senha_banco)"
  porta="$(porta_livre)"
  printf '%s\n' "$senha" >"$pasta/senha"
  chmod 600 "$pasta/senha"
  if [ "$(id -u)" -eq 0 ]; then
    chown -R postgres: "$pasta"
  fi
  como_dono "$pgbin/initdb" -D "$dados" -U postgres --pwfile="$pasta/senha" \
    --auth-host=scram-sha-256 --auth-local=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$pasta/initdb.log"
  rm -f "$pasta/senha"
  como_dono "$pgbin/pg_ctl" -D "$dados" -l "$pasta/servidor.log" -w -t 60 \
    -o "-c listen_addresses=127.0.0.1 -c port=$porta -c unix_socket_directories='' -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
    start >/dev/null
  PGPASSWORD="$senha" psql -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$porta" -U postgres -d postgres \
    -c 'CREATE DATABASE posto' >/dev/null
  PGPASSWORD="$senha" psql -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$porta" -U postgres -d posto \
    -f "$raiz/tests/fixtures/estacao.sql" >/dev/null
  cat >"$pasta/env" <<EOF
export SONDEX_PG_HOST=127.0.0.1
export SONDEX_PG_PORT=$porta
EOF
  # SENHA is not used by the program's own connection; the estimate from the station database
  # (PROTOCOLO=TRAVIA) connects with it.
  printf '[BANCO DE DADOS]\r\nIP=127.0.0.1\r\nPORTA=%s\r\nNOME_BASE=posto\r\nSENHA=%s\r\n' \
    "$porta" "$senha" >"$pasta/PDVService.ini"
  cat "$pasta/env"
}

parar() {
  [ -d "$pasta" ] || exit 0
  if [ -f "$pasta/dados/postmaster.pid" ]; then
    como_dono "$pgbin/pg_ctl" -D "$pasta/dados" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$pasta"
}

case "$acao" in
start) iniciar ;;
stop) parar ;;
*) uso ;;
esac
