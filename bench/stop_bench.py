#!/usr/bin/env python3
"""Whole-process benchmark of the service's stop: time from SIGTERM to the process's exit.

Four situations, each a fresh SondexWeb in service mode (no argument) against the back-office
and Veeder-Root console simulator programs:
  idle            the cycle is done, the reading loop pauses        target < 2 s
  error-wait      a cycle failed (console port closed), "Aguarda 60s"  target < 2 s
  silent-office   the back office takes the tank query, never answers target < 10 s
  silent-console  the console takes the inventory request, never answers ("TEMPO" 120 s)
                                                                       target < 10 s
Prints every run and the median of each situation; exits 1 when a run did not stop or a median
misses its target.

It expects TALVORA_ROOT to point at an empty folder and the database settings file of a running
PostgreSQL (scripts/bench-stop.sh prepares both). Each SondexWeb run may end every process of that
name it can see, so run this inside its own PID namespace (the script does).
"""

import json
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import time
from pathlib import Path

import bancada

TARGETS_S = {"idle": 2.0, "error-wait": 2.0, "silent-office": 10.0, "silent-console": 10.0}
# What the diagnostic log shows once the run is where the situation wants it.
MARKS = {
    "idle": "Voltou para a Thread",
    "error-wait": "Aguarda 60s para reiniciar",
    "silent-office": "Inicia Leitura",
    "silent-console": "Inicia Leitura",
}


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def one_run(build, work, pg_ini, situation):
    root = Path(os.environ["TALVORA_ROOT"])
    shutil.rmtree(root, ignore_errors=True)
    tanks = [{"TAN_CD_TANQUE": 11, "TAN_DS_VEEDER_ROOT": "01", "TAN_DS_REFERENCIA": "01"}]
    office_args = []
    if situation == "silent-office":
        (work / "roteiro.json").write_text(json.dumps(
            [{"path": "/TANQUE/CONSULTAR", "delay_ms": 600000}]), encoding="utf-8")
        office_args = ["--script", str(work / "roteiro.json")]
    console = ["tank 01 volume=8502 capacity=15000"]
    if situation == "silent-console":
        console.append("fault silence")
    (work / "console.conf").write_text("\n".join(console) + "\n", encoding="utf-8")
    with bancada.simulators(kill=True) as peers:
        office, office_port, _ = bancada.start_backoffice(build, work, tanks, *office_args,
                                                          record=False)
        peers.append(office)
        gauge, seen = bancada.start_gauge_sim(
            build, ["--family", "veeder", "--config", str(work / "console.conf"), "--tcp", "0"],
            ["TCP port: "], None)
        peers.append(gauge)
        console_port = int(seen["TCP port: "]) if seen else None
        if situation == "error-wait":
            console_port = free_port()  # nothing listens there
        tempo = 120000 if situation == "silent-console" else 200
        bancada.write_station(root, pg_ini, office_port, "VEDEER_ROOT",
                              "REDE=YES\r\nIP=127.0.0.1\r\n"
                              f"PORTA_SOCKET={console_port}\r\nTEMPO={tempo}\r\n")
        service = subprocess.Popen([str(build / "SondexWeb")], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 60
        while MARKS[situation] not in bancada.diagnostic_log(root):
            if time.monotonic() > deadline or service.poll() is not None:
                service.kill()
                return None
            time.sleep(0.05)
        time.sleep(0.5)  # well inside the situation
        start = time.perf_counter()
        service.send_signal(signal.SIGTERM)
        try:
            service.wait(timeout=120)
        except subprocess.TimeoutExpired:
            service.kill()
            return None
        return time.perf_counter() - start


def main():
    args = bancada.arguments(__doc__, runs=5, tanks=False).parse_args()
    failed = False
    print(f"{'situation':<16} {'runs (s)':<40} {'median':>8} {'target':>8}")
    for situation, target in TARGETS_S.items():
        times = [one_run(args.build, args.work, args.pg_ini, situation) for _ in range(args.runs)]
        shown = " ".join("--" if t is None else f"{t:.2f}" for t in times)
        if any(t is None for t in times):
            print(f"{situation:<16} {shown:<40} {'no stop':>8} {target:>7.1f}s")
            failed = True
            continue
        median = statistics.median(times)
        met = median < target
        failed |= not met
        print(f"{situation:<16} {shown:<40} {median:>7.2f}s {target:>7.1f}s"
              f"{'' if met else '  NOT MET'}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
