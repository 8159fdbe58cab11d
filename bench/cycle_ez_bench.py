#!/usr/bin/env python3
"""Whole-process benchmark of one foreground EZ reading cycle (SondexWeb EXECUTA).

Runs one EZTECH cycle with deliveries on, over N tanks and M delivery log events of the stand-in
EZ client library (tools/ezclient_sim, loaded from the station's second path), against the
back-office simulator program, and compares its wall time with the process start-up and exit
alone (the same run with a "PROTOCOLO" no reader answers to). The library answers at once, so the
whole run, start-up and library load included, is overhead. ULTIMO_ID is reset before every run,
so every run uploads every delivery (M requests of their own).
Prints the figures of every run and a summary; exits 1 when a run fails.

It expects TALVORA_ROOT to point at an empty folder and the database settings file of a running
PostgreSQL (scripts/bench-cycle.sh ez prepares both). Each run of SondexWeb ends every process of
that name it can see, so run this inside its own PID namespace (the script does).
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
from pathlib import Path

from cycle_bench import measures_in_last_upload, run_once, summary

TARGET_MS = 150.0


def start_backoffice(build, work, tanks):
    tank_list = [
        {"TAN_CD_TANQUE": 100 + i, "TAN_DS_VEEDER_ROOT": str(i), "TAN_DS_REFERENCIA": f"{i:02d}"}
        for i in range(1, tanks + 1)
    ]
    (work / "tanques.json").write_text(json.dumps(tank_list), encoding="utf-8")
    record = work / "requisicoes.jsonl"
    backoffice = subprocess.Popen(
        [str(build / "tools/backoffice_sim/backoffice_sim"), "--port", "0", "--tanks",
         str(work / "tanques.json"), "--record", str(record)],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return backoffice, int(backoffice.stdout.readline().strip()), record


def write_script(path, tanks, events):
    lines = [f"tank id={10 + i} number={i} name=\"Tanque {i}\" volume={1000 + 37.5 * i} "
             f"capacity=30000" for i in range(1, tanks + 1)]
    lines += [f"event id={100 + e} device={1 + e % tanks} generated=2025-03-07T06:{e:02d}:00 "
              f"volume={500 + e} product={4000 + e}" for e in range(1, events + 1)]
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def write_settings(root, pg_ini, backoffice_port, protocol):
    conf = root / "Conf"
    conf.mkdir(parents=True, exist_ok=True)
    shutil.copy(pg_ini, conf / "PDVService.ini")
    (conf / "SondexWeb.ini").write_text(
        f"[ENDERECOS]\r\nBACKOFFICE_REMOTO=http://127.0.0.1:{backoffice_port}/\r\n",
        encoding="utf-8")
    (conf / "veeder.ini").write_text(
        "[CONFIGURACAO]\r\n"
        f"PROTOCOLO={protocol}\r\n"
        "log=YES\r\nIP=127.0.0.1\r\nLER_DESCARGA=YES\r\nUNIDADE_NEGOCIO=1\r\n"
        "[LEITURA_ENTRADA]\r\nULTIMO_ID=1\r\n", encoding="utf-8")


def deliveries_since(record, start):
    lines = record.read_text(encoding="utf-8").splitlines()[start:]
    return sum(1 for line in lines if json.loads(line)["path"].endswith("INCLUIR_TANQUE_ENTRADA"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, type=Path)
    parser.add_argument("--pg-ini", required=True, type=Path)
    parser.add_argument("--work", required=True, type=Path)
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--tanks", type=int, default=8)
    parser.add_argument("--events", type=int, default=20)
    args = parser.parse_args()

    root = Path(os.environ["TALVORA_ROOT"])
    binary = args.build / "SondexWeb"
    (root / "Interface").mkdir(parents=True, exist_ok=True)
    shutil.copy(args.build / "tools/ezclient_sim/completo/EZClient.so",
                root / "Interface" / "EZClient.so")
    script = args.work / "ezclient.roteiro"
    write_script(script, args.tanks, args.events)
    env = dict(os.environ)
    env["EZCLIENT_SIM_ROTEIRO"] = str(script)
    env["TALVORA_DRIVE_ROOT"] = str(args.work / "unidade")  # nothing on the first path

    backoffice, backoffice_port, record = start_backoffice(args.build, args.work, args.tanks)
    failed = False
    phases = {}
    try:
        def series(protocol, check):
            nonlocal failed
            write_settings(root, args.pg_ini, backoffice_port, protocol)
            run_once(binary, env, root)  # warm-up: schema check, first token, page cache
            walls = []
            for i in range(args.runs):
                write_settings(root, args.pg_ini, backoffice_port, protocol)
                before = len(record.read_text(encoding="utf-8").splitlines())
                wall, status, log, err, run_phases = run_once(binary, env, root)
                for name, value in run_phases.items():
                    if not name.startswith("each exchange"):
                        phases.setdefault((protocol, name), []).append(value)
                problem = check(status, log, before)
                print(f"  {protocol:<12} run {i + 1:2d}: {wall:7.1f} ms"
                      + (f"  FAILED: {problem} {err.strip()}" if problem else ""))
                if problem:
                    failed = True
                else:
                    walls.append(wall)
            return walls

        def check_cycle(status, log, before):
            if status != 0:
                return f"exit status {status}"
            if "Voltou para a Thread" not in log:
                return "the cycle did not end"
            n = measures_in_last_upload(record)
            if n != args.tanks:
                return f"{n} measures uploaded"
            d = deliveries_since(record, before)
            return None if d == args.events else f"{d} deliveries uploaded"

        def check_startup(status, log, before):
            if status != 0:
                return f"exit status {status}"
            return None if "Protocolo não configurado" in log else "no cycle ran"

        cycle = series("EZTECH", check_cycle)
        startup = series("NENHUM", check_startup)
    finally:
        backoffice.terminate()
        backoffice.wait()

    if not cycle or not startup:
        print("no successful runs")
        return 1
    print()
    print(f"{args.tanks} EZ tanks, {args.events} delivery events (one upload each), "
          "stand-in library on path 2")
    print(summary("Cycle run (SondexWeb EXECUTA)", cycle))
    print(summary("Start-up and exit alone (unrecognised PROTOCOLO)", startup))
    overhead = statistics.median(cycle)
    print(f"Overhead (the library answers at once: the whole run, start-up and library load "
          f"included): {overhead:.1f} ms (target < {TARGET_MS:.0f} ms): "
          f"{'met' if overhead < TARGET_MS else 'NOT met'}")
    print(f"  of which start-up and exit: {statistics.median(startup):.1f} ms; "
          f"the EZ cycle itself: {overhead - statistics.median(startup):.1f} ms")
    print("Phases from the diagnostic log (median, ms; log stamps have 1 ms resolution):")
    for (protocol, name), values in phases.items():
        print(f"  {protocol:<12} {name:<40} {statistics.median(values):7.1f}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
