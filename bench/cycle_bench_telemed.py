#!/usr/bin/env python3
"""Whole-process benchmark of one foreground reading cycle (SondexWeb EXECUTA) of a Telemed gauge.

Runs one cycle over N tanks against the gauge and back-office simulator programs and compares its
wall time with
  - the floor the protocol imposes:
      telemed_v1: the first generation on a pseudo-terminal, N exchanges that each wait "TEMPO"
        before reading;
      telemed_rede: the gauge's HTTP interface, three requests per tank, at the simulator's own
        answer time (measured here with a bare client that opens one connection per request, as
        the reader does);
  - the process start-up and exit alone: the same run with a "PROTOCOLO" no reader answers to.
The target is the overhead above the floor, start-up included, under 150 ms. Prints the figures
of every run and a summary; exits 1 when a run fails.

It expects what bench/cycle_bench.py expects (scripts/bench-cycle.sh prepares it).
"""

import argparse
import http.client
import json
import os
import shutil
import statistics
import subprocess
import sys
import time
from pathlib import Path

from cycle_bench import measures_in_last_upload, run_once, summary

TARGET_MS = 150.0

# Per family: the gauge_sim module and transport, the line it prints with its endpoint, the
# reader's "PROTOCOLO".
FAMILIES = {
    "telemed_v1": (["--family", "telemed_v1", "--pty"], "Serial device: ", "TELEMED_V1"),
    "telemed_rede": (["--family", "telemed_v2", "--http", "0"], "HTTP port: ", "TELEMED_V2"),
}


def start_simulators(build, work, tanks, family):
    tank_list = [
        {"TAN_CD_TANQUE": 100 + i, "TAN_DS_VEEDER_ROOT": f"{i:02d}", "TAN_DS_REFERENCIA": f"{i:02d}"}
        for i in range(1, tanks + 1)
    ]
    (work / "tanques.json").write_text(json.dumps(tank_list), encoding="utf-8")
    gauge = [f"tank {i} volume={1000 + 37 * i}" for i in range(1, tanks + 1)]
    (work / "telemed.conf").write_text("\n".join(gauge) + "\n", encoding="utf-8")

    record = work / "requisicoes.jsonl"
    backoffice = subprocess.Popen(
        [str(build / "tools/backoffice_sim/backoffice_sim"), "--port", "0", "--tanks",
         str(work / "tanques.json"), "--record", str(record)],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    backoffice_port = int(backoffice.stdout.readline().strip())
    arguments, prefix, _ = FAMILIES[family]
    gauge_proc = subprocess.Popen(
        [str(build / "tools/gauge_sim/gauge_sim"), *arguments, "--config",
         str(work / "telemed.conf")],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    endpoint = None
    for line in gauge_proc.stdout:
        if line.startswith(prefix):
            endpoint = line[len(prefix):].strip()
            break
    if endpoint is None:
        sys.exit("the gauge simulator printed no endpoint")
    return [backoffice, gauge_proc], backoffice_port, endpoint, record


def write_settings(root, pg_ini, backoffice_port, keys, protocol):
    conf = root / "Conf"
    conf.mkdir(parents=True, exist_ok=True)
    shutil.copy(pg_ini, conf / "PDVService.ini")
    (conf / "SondexWeb.ini").write_text(
        f"[ENDERECOS]\r\nBACKOFFICE_REMOTO=http://127.0.0.1:{backoffice_port}/\r\n",
        encoding="utf-8")
    (conf / "veeder.ini").write_text(
        f"[CONFIGURACAO]\r\nPROTOCOLO={protocol}\r\nlog=YES\r\n{keys}UNIDADE_NEGOCIO=1\r\n",
        encoding="utf-8")


def http_tank_ms(port, samples=20):
    """Median time of one tank's three requests, a fresh connection each, with a bare client."""
    times = []
    for _ in range(samples):
        start = time.perf_counter()
        for target in ("/CL/", "/OP/?ID=582947", "/MT/?tanque=01"):
            connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
            connection.request("POST", target, body=b"")
            reply = connection.getresponse()
            reply.read()
            connection.close()
            if reply.status != 200:
                sys.exit(f"the gauge simulator answered {target} with {reply.status}")
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, type=Path)
    parser.add_argument("--pg-ini", required=True, type=Path)
    parser.add_argument("--work", required=True, type=Path)
    parser.add_argument("--family", required=True, choices=sorted(FAMILIES))
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--tanks", type=int, default=8)
    parser.add_argument("--tempo", type=int, default=100)
    args = parser.parse_args()

    root = Path(os.environ["TALVORA_ROOT"])
    binary = args.build / "SondexWeb"
    env = dict(os.environ)
    processes, backoffice_port, endpoint, record = start_simulators(
        args.build, args.work, args.tanks, args.family)
    protocol = FAMILIES[args.family][2]
    failed = False
    phases = {}
    try:
        if args.family == "telemed_v1":
            floor = args.tanks * args.tempo
            floor_text = f"{args.tanks} x TEMPO {args.tempo} ms = {floor:.1f} ms"
            keys = f"PORTA={endpoint}\r\nTEMPO={args.tempo}\r\n"
        else:
            per_tank = http_tank_ms(int(endpoint))
            floor = args.tanks * per_tank
            floor_text = (f"{args.tanks} x {per_tank:.2f} ms (three requests, bare client) "
                          f"= {floor:.1f} ms")
            keys = f"REDE=YES\r\nIP=127.0.0.1\r\nPORTA_SOCKET={endpoint}\r\n"

        def series(reader, check):
            nonlocal failed
            write_settings(root, args.pg_ini, backoffice_port, keys, reader)
            run_once(binary, env, root)  # warm-up: schema check, first token, page cache
            walls = []
            for i in range(args.runs):
                wall, status, log, err, run_phases = run_once(binary, env, root)
                for name, value in run_phases.items():
                    phases.setdefault((reader, name), []).append(value)
                problem = check(status, log)
                print(f"  {reader:<12} run {i + 1:2d}: {wall:7.1f} ms"
                      + (f"  FAILED: {problem} {err.strip()}" if problem else ""))
                if problem:
                    failed = True
                else:
                    walls.append(wall)
            return walls

        def exit_problem(status):
            if status < 0:
                return f"ended by signal {-status} (another SondexWeb run on this machine?)"
            return f"exit status {status}" if status != 0 else None

        def check_cycle(status, log):
            if status != 0:
                return exit_problem(status)
            if "Voltou para a Thread" not in log:
                return "the cycle did not end"
            n = measures_in_last_upload(record)
            return None if n == args.tanks else f"{n} measures uploaded"

        def check_startup(status, log):
            if status != 0:
                return exit_problem(status)
            return None if "Protocolo não configurado" in log else "no cycle ran"

        cycle = series(protocol, check_cycle)
        startup = series("NENHUM", check_startup)
    finally:
        for p in processes:
            p.terminate()
        for p in processes:
            p.wait()

    if not cycle or not startup:
        print("no successful runs")
        return 1
    print()
    print({"telemed_v1": f"Telemed first generation, {args.tanks} tanks on a pseudo-terminal, "
                         f"TEMPO {args.tempo} ms",
           "telemed_rede": f"Telemed HTTP interface, {args.tanks} tanks"}[args.family])
    print(f"Floor: {floor_text}")
    print(summary("Cycle run (SondexWeb EXECUTA)", cycle))
    print(summary("Start-up and exit alone (unrecognised PROTOCOLO)", startup))
    overhead = statistics.median(cycle) - floor
    startup_median = statistics.median(startup)
    print(f"Overhead above the floor, start-up included: {overhead:.1f} ms "
          f"(target < {TARGET_MS:.0f} ms): {'met' if overhead < TARGET_MS else 'NOT met'}")
    print(f"  of which start-up and exit: {startup_median:.1f} ms; "
          f"the cycle itself: {overhead - startup_median:.1f} ms")
    print("Phases from the diagnostic log (median, ms; log stamps have 1 ms resolution):")
    for (reader, name), values in phases.items():
        print(f"  {reader:<12} {name:<40} {statistics.median(values):7.1f}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
