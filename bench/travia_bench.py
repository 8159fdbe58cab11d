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

It expects what bench/bancada.py says, and the database's port (scripts/bench-cycle.sh travia
prepares them).
"""

import json
import os
import statistics
import subprocess
import sys
from pathlib import Path

import bancada
from bancada import Bancada, summary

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


def password_of(pg_ini):
    for line in Path(pg_ini).read_text(encoding="utf-8").splitlines():
        if line.startswith("SENHA="):
            return line[len("SENHA="):]
    sys.exit(f"{pg_ini} has no SENHA")


def main():
    parser = bancada.arguments(__doc__)
    parser.add_argument("--pg-port", required=True, type=int)
    parser.add_argument("--sales", type=int, default=10000)
    args = parser.parse_args()

    bench = Bancada(args.build, args.runs)
    db = Database(args.pg_port, password_of(args.pg_ini), "posto")
    fill(db, args.tanks, args.sales)

    def check_cycle(log):
        if "Voltou para a Thread" not in log:
            return "the cycle did not end"
        volumes = log.count(" VOLUME: ")
        return None if volumes == args.tanks else f"{volumes} volumes logged"

    results = []
    with bancada.simulators() as processes:
        backoffice, port, _ = bancada.start_backoffice(args.build, args.work,
                                                       bancada.tank_rows(args.tanks))
        processes.append(backoffice)

        def series(protocol, check):
            bancada.write_station(bench.root, args.pg_ini, port, protocol)
            return bench.series(protocol, check, width=8, exit_text=bancada.exit_status,
                                failed=bancada.failed_plain)

        startup = series("NENHUM", bancada.startup_check)
        for label in ("no index (station fixture)", "with the indexes"):
            if label == "with the indexes":
                db.run(";\n".join(INDEXES) + ";\nanalyze;")
            cycle = series("TRAVIA", check_cycle)
            results.append((label, cycle, server_ms(db, args.tanks)))

    if not startup or not all(r[1] for r in results):
        print("no successful runs")
        return 1
    base = statistics.median(startup)
    print()
    print(f"{args.tanks} tanks, {args.sales} sales rows, {30 * 2 * args.tanks} typed measures")
    print(summary(bancada.STARTUP_LABEL, startup))
    print(f"{'':<28} {'cycle above start-up':>22} {'queries on the server':>22}")
    for label, cycle, server in results:
        print(summary(f"TRAVIA cycle, {label}", cycle))
        print(f"{label:<28} {statistics.median(cycle) - base:19.1f} ms {server:19.1f} ms")
    print("Indexes tried: " + "; ".join(INDEXES))
    return 1 if bench.failed else 0


if __name__ == "__main__":
    sys.exit(main())
