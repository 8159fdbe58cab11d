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

import argparse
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


def diagnostic_text(root):
    return "".join(p.read_text(encoding="utf-8", errors="replace")
                   for p in sorted((root / "LOG" / "TraviaSondex").rglob("*.txt")))


def one_run(build, work, pg_ini, situation):
    root = Path(os.environ["TALVORA_ROOT"])
    shutil.rmtree(root, ignore_errors=True)
    (root / "Conf").mkdir(parents=True)
    shutil.copy(pg_ini, root / "Conf" / "PDVService.ini")
    tanks = [{"TAN_CD_TANQUE": 11, "TAN_DS_VEEDER_ROOT": "01", "TAN_DS_REFERENCIA": "01"}]
    (work / "tanques.json").write_text(json.dumps(tanks), encoding="utf-8")
    office_args = [str(build / "tools/backoffice_sim/backoffice_sim"), "--port", "0",
                   "--tanks", str(work / "tanques.json")]
    if situation == "silent-office":
        (work / "roteiro.json").write_text(json.dumps(
            [{"path": "/TANQUE/CONSULTAR", "delay_ms": 600000}]), encoding="utf-8")
        office_args += ["--script", str(work / "roteiro.json")]
    console = ["tank 01 volume=8502 capacity=15000"]
    if situation == "silent-console":
        console.append("fault silence")
    (work / "console.conf").write_text("\n".join(console) + "\n", encoding="utf-8")
    peers = []
    try:
        office = subprocess.Popen(office_args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                  text=True)
        peers.append(office)
        office_port = int(office.stdout.readline().strip())
        gauge = subprocess.Popen(
            [str(build / "tools/gauge_sim/gauge_sim"), "--family", "veeder", "--config",
             str(work / "console.conf"), "--tcp", "0"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        peers.append(gauge)
        console_port = None
        for line in gauge.stdout:
            if line.startswith("TCP port: "):
                console_port = int(line.split(":")[1])
                break
        if situation == "error-wait":
            console_port = free_port()  # nothing listens there
        (root / "Conf" / "SondexWeb.ini").write_text(
            f"[ENDERECOS]\r\nBACKOFFICE_REMOTO=http://127.0.0.1:{office_port}/\r\n",
            encoding="utf-8")
        tempo = 120000 if situation == "silent-console" else 200
        (root / "Conf" / "veeder.ini").write_text(
            "[CONFIGURACAO]\r\nPROTOCOLO=VEDEER_ROOT\r\nlog=YES\r\nREDE=YES\r\nIP=127.0.0.1\r\n"
            f"PORTA_SOCKET={console_port}\r\nTEMPO={tempo}\r\nUNIDADE_NEGOCIO=1\r\n",
            encoding="utf-8")
        service = subprocess.Popen([str(build / "SondexWeb")], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 60
        while MARKS[situation] not in diagnostic_text(root):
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
    finally:
        for p in peers:
            p.kill()
            p.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, type=Path)
    parser.add_argument("--pg-ini", required=True, type=Path)
    parser.add_argument("--work", required=True, type=Path)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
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
