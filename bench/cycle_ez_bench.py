#!/usr/bin/env python3
"""Whole-process benchmark of one foreground EZ reading cycle (SondexWeb EXECUTA).

Runs one EZTECH cycle with deliveries on, over N tanks and M delivery log events of the stand-in
EZ client library (tools/ezclient_sim, loaded from the station's second path), against the
back-office simulator program, and compares its wall time with the process start-up and exit
alone (the same run with a "PROTOCOLO" no reader answers to). The library answers at once, so the
whole run, start-up and library load included, is overhead. ULTIMO_ID is reset before every run,
so every run uploads every delivery (M requests of their own).
Prints the figures of every run and a summary; exits 1 when a run fails.

It expects what bench/bancada.py says (scripts/bench-cycle.sh ez prepares it).
"""

import json
import os
import shutil
import statistics
import sys

import bancada
from bancada import Bancada, summary, verdict

TARGET_MS = 150.0


def write_script(path, tanks, events):
    lines = [f"tank id={10 + i} number={i} name=\"Tanque {i}\" volume={1000 + 37.5 * i} "
             f"capacity=30000" for i in range(1, tanks + 1)]
    lines += [f"event id={100 + e} device={1 + e % tanks} generated=2025-03-07T06:{e:02d}:00 "
              f"volume={500 + e} product={4000 + e}" for e in range(1, events + 1)]
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def write_settings(root, pg_ini, backoffice_port, protocol):
    bancada.write_station(root, pg_ini, backoffice_port, protocol,
                          "IP=127.0.0.1\r\nLER_DESCARGA=YES\r\n",
                          "[LEITURA_ENTRADA]\r\nULTIMO_ID=1\r\n")


def deliveries_since(record, start):
    lines = record.read_text(encoding="utf-8").splitlines()[start:]
    return sum(1 for line in lines if json.loads(line)["path"].endswith("INCLUIR_TANQUE_ENTRADA"))


def main():
    parser = bancada.arguments(__doc__)
    parser.add_argument("--events", type=int, default=20)
    args = parser.parse_args()

    env = dict(os.environ)
    bench = Bancada(args.build, args.runs, env)
    root = bench.root
    (root / "Interface").mkdir(parents=True, exist_ok=True)
    shutil.copy(args.build / "tools/ezclient_sim/completo/EZClient.so",
                root / "Interface" / "EZClient.so")
    script = args.work / "ezclient.roteiro"
    write_script(script, args.tanks, args.events)
    env["EZCLIENT_SIM_ROTEIRO"] = str(script)
    env["TALVORA_DRIVE_ROOT"] = str(args.work / "unidade")  # nothing on the first path

    with bancada.simulators() as processes:
        # The controller knows its tanks by their numbers.
        backoffice, backoffice_port, record = bancada.start_backoffice(
            args.build, args.work, bancada.tank_rows(args.tanks, digits=1))
        processes.append(backoffice)
        before = 0  # requests recorded before the run

        def station(protocol):
            write_settings(root, args.pg_ini, backoffice_port, protocol)

        def reset(protocol):
            # ULTIMO_ID back to 1: every run uploads every delivery.
            nonlocal before
            station(protocol)
            before = len(record.read_text(encoding="utf-8").splitlines())

        measures = bancada.cycle_check(record, args.tanks)

        def check_cycle(log):
            problem = measures(log)
            if problem:
                return problem
            d = deliveries_since(record, before)
            return None if d == args.events else f"{d} deliveries uploaded"

        cycle, startup = bench.cycle_and_startup("EZTECH", check_cycle, station,
                                                 exit_text=bancada.exit_status,
                                                 before_each=reset)

    if not cycle or not startup:
        print("no successful runs")
        return 1
    print()
    print(f"{args.tanks} EZ tanks, {args.events} delivery events (one upload each), "
          "stand-in library on path 2")
    print(summary(bancada.CYCLE_LABEL, cycle))
    print(summary(bancada.STARTUP_LABEL, startup))
    overhead = statistics.median(cycle)
    print(f"Overhead (the library answers at once: the whole run, start-up and library load "
          f"included): {overhead:.1f} ms (target < {TARGET_MS:.0f} ms): "
          f"{verdict(overhead < TARGET_MS)}")
    bancada.print_startup_share(overhead, statistics.median(startup), "the EZ cycle itself")
    bench.print_phases(leave_out="each exchange")
    return 1 if bench.failed else 0


if __name__ == "__main__":
    sys.exit(main())
