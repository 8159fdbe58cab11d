#!/usr/bin/env python3
"""Whole-process benchmark of one TRAVIA cycle (SondexWeb EXECUTA, estimate from the database).

Fills the station tables of a throwaway PostgreSQL database with N tanks' typed measures and
S sales rows, then compares
  - one foreground cycle with "PROTOCOLO" TRAVIA (connection, one estimate query per tank, the
    upload) with the process start-up and exit alone (a "PROTOCOLO" no reader answers to), and
  - the cycle's time above start-up with the queries' own server time (EXPLAIN ANALYZE of the
    same query text for every tank),
first on the tables as the station fixture has them (no index on the reference columns), then
with the indexes a station would add. Prints every run and a summary; exits 1 when a run fails.

It expects TALVORA_ROOT to point at an empty folder, the database settings file of a running
PostgreSQL and its port (scripts/bench-cycle.sh travia prepares them). Each run of SondexWeb ends every
process of that name it can see, so run this inside its own PID namespace (the script does).
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import time
from pathlib import Path

INDEXES = [
    "create index abastecimentos_tanque on abastecimentos (tanque)",
    "create index caixa_tanque_medida_ref on caixa_tanque_medida (ctm_ds_tanque_referencia)",
    "create index tanque_medida_manual_ref on tanque_medida_manual (tmm_ds_tanque_referencia)",
]


def literal(text):
    return "'" + text.replace("'", "''") + "'"


def estimate_query(reference):
    """The reader's query text for one tank (see SqlTravia in src/gauges/Travia.cpp)."""
    r = literal(reference)
    return ("select     t.tanque,t.data_hora,t.medida - (select coalesce(sum(litros),0) from "
            "abastecimentos a where cast(a.data + a.hora as timestamp) >= t.data_hora and "
            "a.tanque = t.tanque and (a.imprimiu is null or a.imprimiu = 'S')) as medida from     "
            "(     select         ctm.ctm_ts_medida as data_hora, ctm.ctm_vl_digitada as medida, "
            "ctm.ctm_ds_tanque_referencia as tanque     from         caixa_tanque_medida ctm     "
            "where         ctm.ctm_ds_tanque_referencia = " + r +
            "        and ctm.ctm_vl_digitada > 0 union     select         tmm.tmm_ts_medida, "
            "tmm.tmm_vl_digitada, tmm.tmm_ds_tanque_referencia     from         "
            "tanque_medida_manual tmm     where         tmm_ds_tanque_referencia = " + r +
            "        and tmm_vl_digitada > 0     order by         1 desc     limit 1) as t ")


class Database:
    def __init__(self, port, password, name):
        self.args = ["psql", "-X", "-q", "-A", "-t", "-v", "ON_ERROR_STOP=1", "-h", "127.0.0.1",
                     "-p", str(port), "-U", "postgres", "-d", name]
        self.env = dict(os.environ, PGPASSWORD=password)

    def run(self, sql):
        return subprocess.run(self.args, input=sql, env=self.env, check=True, text=True,
                              capture_output=True).stdout


def fill(db, tanks, sales):
    rows = []
    for t in range(1, tanks + 1):
        ref = f"{t:02d}"
        for day in range(1, 31):
            rows.append(f"insert into caixa_tanque_medida (ctm_ts_medida, ctm_vl_digitada, "
                        f"ctm_ds_tanque_referencia) values ('2025-01-{day:02d} 06:00', "
                        f"{20000 + t}, '{ref}');")
            rows.append(f"insert into tanque_medida_manual (tmm_ts_medida, tmm_vl_digitada, "
                        f"tmm_ds_tanque_referencia) values ('2025-01-{day:02d} 18:00', "
                        f"{19000 + t}, '{ref}');")
    db.run("\n".join(rows))
    db.run("insert into abastecimentos (data, hora, litros, tanque, bico, imprimiu) "
           f"select date '2025-01-01' + (i % 30), time '00:00' + (i % 1440) * interval '1 minute', "
           f"round((random() * 60)::numeric, 3), lpad(((i % {tanks}) + 1)::text, 2, '0'), 1, "
           "(array['S', 'N', null])[1 + i % 3] "
           f"from generate_series(1, {sales}) i;")
    db.run("analyze;")


def server_ms(db, tanks):
    """Sum over the tanks of EXPLAIN ANALYZE's execution time, median of five passes."""
    passes = []
    for _ in range(5):
        total = 0.0
        for t in range(1, tanks + 1):
            plan = json.loads(db.run("explain (analyze, format json) " + estimate_query(f"{t:02d}")))
            total += plan[0]["Execution Time"] + plan[0]["Planning Time"]
        passes.append(total)
    return statistics.median(passes)


def run_once(binary, env, root):
    shutil.rmtree(root / "LOG", ignore_errors=True)
    start = time.perf_counter()
    proc = subprocess.run([str(binary), "EXECUTA"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, timeout=120)
    wall = (time.perf_counter() - start) * 1000
    log = "".join(p.read_text(encoding="utf-8", errors="replace")
                  for p in sorted((root / "LOG" / "TraviaSondex").rglob("*.txt")))
    return wall, proc.returncode, log


def password_of(pg_ini):
    for line in Path(pg_ini).read_text(encoding="utf-8").splitlines():
        if line.startswith("SENHA="):
            return line[len("SENHA="):]
    sys.exit(f"{pg_ini} has no SENHA")


def write_settings(root, pg_ini, backoffice_port, protocol):
    conf = root / "Conf"
    conf.mkdir(parents=True, exist_ok=True)
    shutil.copy(pg_ini, conf / "PDVService.ini")
    (conf / "SondexWeb.ini").write_text(
        f"[ENDERECOS]\r\nBACKOFFICE_REMOTO=http://127.0.0.1:{backoffice_port}/\r\n",
        encoding="utf-8")
    (conf / "veeder.ini").write_text(
        f"[CONFIGURACAO]\r\nPROTOCOLO={protocol}\r\nlog=YES\r\nUNIDADE_NEGOCIO=1\r\n",
        encoding="utf-8")


def summary(label, values):
    return (f"{label}: median {statistics.median(values):7.1f} ms, min {min(values):7.1f}, "
            f"max {max(values):7.1f} (n={len(values)})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, type=Path)
    parser.add_argument("--pg-ini", required=True, type=Path)
    parser.add_argument("--pg-port", required=True, type=int)
    parser.add_argument("--work", required=True, type=Path)
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--tanks", type=int, default=8)
    parser.add_argument("--sales", type=int, default=10000)
    args = parser.parse_args()

    root = Path(os.environ["TALVORA_ROOT"])
    binary = args.build / "SondexWeb"
    env = dict(os.environ)
    db = Database(args.pg_port, password_of(args.pg_ini), "posto")
    fill(db, args.tanks, args.sales)

    tank_list = [{"TAN_CD_TANQUE": 100 + i, "TAN_DS_VEEDER_ROOT": f"{i:02d}",
                  "TAN_DS_REFERENCIA": f"{i:02d}"} for i in range(1, args.tanks + 1)]
    (args.work / "tanques.json").write_text(json.dumps(tank_list), encoding="utf-8")
    record = args.work / "requisicoes.jsonl"
    backoffice = subprocess.Popen(
        [str(args.build / "tools/backoffice_sim/backoffice_sim"), "--port", "0", "--tanks",
         str(args.work / "tanques.json"), "--record", str(record)],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    port = int(backoffice.stdout.readline().strip())
    failed = False

    def series(protocol, check):
        nonlocal failed
        write_settings(root, args.pg_ini, port, protocol)
        run_once(binary, env, root)  # warm-up: schema check, page cache
        walls = []
        for i in range(args.runs):
            wall, status, log = run_once(binary, env, root)
            problem = (f"exit status {status}" if status != 0 else check(log))
            print(f"  {protocol:<8} run {i + 1:2d}: {wall:7.1f} ms" +
                  (f"  FAILED: {problem}" if problem else ""))
            if problem:
                failed = True
            else:
                walls.append(wall)
        return walls

    def check_cycle(log):
        if "Voltou para a Thread" not in log:
            return "the cycle did not end"
        volumes = log.count(" VOLUME: ")
        return None if volumes == args.tanks else f"{volumes} volumes logged"

    def check_startup(log):
        return None if "Protocolo não configurado" in log else "no cycle ran"

    results = []
    try:
        startup = series("NENHUM", check_startup)
        for label in ("no index (station fixture)", "with the indexes"):
            if label == "with the indexes":
                db.run(";\n".join(INDEXES) + ";\nanalyze;")
            cycle = series("TRAVIA", check_cycle)
            results.append((label, cycle, server_ms(db, args.tanks)))
    finally:
        backoffice.terminate()
        backoffice.wait()

    if not startup or not all(r[1] for r in results):
        print("no successful runs")
        return 1
    base = statistics.median(startup)
    print()
    print(f"{args.tanks} tanks, {args.sales} sales rows, {30 * 2 * args.tanks} typed measures")
    print(summary("Start-up and exit alone (unrecognised PROTOCOLO)", startup))
    print(f"{'':<28} {'cycle above start-up':>22} {'queries on the server':>22}")
    for label, cycle, server in results:
        print(summary(f"TRAVIA cycle, {label}", cycle))
        print(f"{label:<28} {statistics.median(cycle) - base:19.1f} ms {server:19.1f} ms")
    print("Indexes tried: " + "; ".join(INDEXES))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
