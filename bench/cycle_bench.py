#!/usr/bin/env python3
"""Whole-process benchmark of one foreground reading cycle (SondexWeb EXECUTA).

Runs one cycle over N tanks on TCP against the gauge and back-office simulator programs, for a
Veeder-Root console (--family veeder, the default) or an RSP gauge (--family rsp), and compares
its wall time with
  - the floor: for the RSP gauge one exchange per tank, each waiting "TEMPO" before reading, plus
    the gauge's own reply time (measured here with a bare client); for the console only its own
    reply time for the (N + 1) exchanges, since an exchange ends once its reply is whole and
    "TEMPO" (default 3000 ms there) is only its upper bound, shown beside the old floor of
    (N + 1) x TEMPO; with --serial the console is on a pseudo-terminal paced at 9600 bit/s, and
  - the process start-up and exit alone: the same run with a "PROTOCOLO" no reader answers to.
Prints the figures of every run and a summary; exits 1 when a run fails.

It expects TALVORA_ROOT to point at an empty folder and the database settings file of a running
PostgreSQL (scripts/bench-cycle.sh prepares both). Each run of SondexWeb ends every process of
that name it can see, so run this inside its own PID namespace (the script does).
"""

import argparse
import json
import os
import shutil
import socket
import statistics
import subprocess
import sys
import time
from datetime import datetime
from pathlib import Path

TARGET_MS = 150.0
# The console's whole run, start-up included, at the default TEMPO.
TARGET_CONSOLE_MS = 300.0


def gauge_config(family, tanks):
    if family == "rsp":
        return [f"probe {i} volume={1000 + 37.5 * i}" for i in range(1, tanks + 1)]
    console = [f"tank {i:02d} volume={1000 + 37.5 * i} capacity=30000" for i in range(1, tanks + 1)]
    console += [
        f"delivery {i:02d} start=2503060800 end=2503060830 from=1000 to=5000"
        for i in range(1, tanks + 1)
    ]
    return console


def start_simulators(build, work, tanks, family, serial):
    tank_list = [
        {"TAN_CD_TANQUE": 100 + i, "TAN_DS_VEEDER_ROOT": f"{i:02d}", "TAN_DS_REFERENCIA": f"{i:02d}"}
        for i in range(1, tanks + 1)
    ]
    (work / "tanques.json").write_text(json.dumps(tank_list), encoding="utf-8")
    config = gauge_config(family, tanks)
    if serial:
        # A 9600 bit/s line: about one character per millisecond.
        config.append("fault pace=1")
    (work / "console.conf").write_text("\n".join(config) + "\n", encoding="utf-8")

    record = work / "requisicoes.jsonl"
    backoffice = subprocess.Popen(
        [str(build / "tools/backoffice_sim/backoffice_sim"), "--port", "0", "--tanks",
         str(work / "tanques.json"), "--record", str(record)],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    backoffice_port = int(backoffice.stdout.readline().strip())
    console_proc = subprocess.Popen(
        [str(build / "tools/gauge_sim/gauge_sim"), "--family", family, "--config",
         str(work / "console.conf"), "--tcp", "0"] + (["--pty"] if serial else []),
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    console_port = None
    device = None
    for line in console_proc.stdout:
        if line.startswith("TCP port: "):
            console_port = int(line.split(":")[1])
        elif line.startswith("Serial device: "):
            device = line.split(": ", 1)[1].strip()
        if console_port is not None and (device is not None or not serial):
            break
    if console_port is None or (serial and device is None):
        sys.exit("the gauge simulator printed no port or device")
    return [backoffice, console_proc], backoffice_port, console_port, device, record


def write_settings(root, pg_ini, backoffice_port, console_port, device, tempo, protocol):
    # The console's keys (REDE, LER_DESCARGA) mean nothing to the other readers.
    conf = root / "Conf"
    conf.mkdir(parents=True, exist_ok=True)
    shutil.copy(pg_ini, conf / "PDVService.ini")
    (conf / "SondexWeb.ini").write_text(
        f"[ENDERECOS]\r\nBACKOFFICE_REMOTO=http://127.0.0.1:{backoffice_port}/\r\n",
        encoding="utf-8")
    (conf / "veeder.ini").write_text(
        "[CONFIGURACAO]\r\n"
        f"PROTOCOLO={protocol}\r\n"
        "log=YES\r\n"
        + (f"REDE=NO\r\nPORTA={device}\r\nBITSPORSEGUNDO=9600\r\nPOSICAO=1\r\n" if device else
           f"REDE=YES\r\nIP=127.0.0.1\r\nPORTA_SOCKET={console_port}\r\n")
        + f"TEMPO={tempo}\r\nLER_DESCARGA=YES\r\n"
        "UNIDADE_NEGOCIO=1\r\n", encoding="utf-8")


def console_reply_ms(port, request, end, samples=20):
    """Median time from sending a request to the end of the gauge's reply, with a bare client."""
    times = []
    with socket.create_connection(("127.0.0.1", port)) as s:
        s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        for _ in range(samples):
            start = time.perf_counter()
            s.sendall(request)
            reply = b""
            while not reply.endswith(end):
                chunk = s.recv(65536)
                if not chunk:
                    sys.exit("the console closed the connection")
                reply += chunk
            times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def measures_in_last_upload(record):
    last = None
    for line in record.read_text(encoding="utf-8").splitlines():
        r = json.loads(line)
        if r["path"].endswith("TANQUE_MEDIDA/ATUALIZAR"):
            last = r
    return len(json.loads(last["body"])) if last else 0


def log_lines(text):
    """(epoch seconds, message) of every "yyyy-mm-dd hh:nn:ss.zzz message" line."""
    lines = []
    for line in text.splitlines():
        try:
            stamp = datetime.strptime(line[:23], "%Y-%m-%d %H:%M:%S.%f").timestamp()
        except ValueError:
            continue
        lines.append((stamp, line[24:]))
    return lines


def run_once(binary, env, root):
    """Wall time (ms), exit status, diagnostic log text, stderr and the phases seen in the log."""
    log_dir = root / "LOG"
    shutil.rmtree(log_dir, ignore_errors=True)
    spawn = time.time()
    start = time.perf_counter()
    proc = subprocess.run([str(binary), "EXECUTA"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, timeout=120)
    wall = (time.perf_counter() - start) * 1000
    end = spawn + wall / 1000
    log = "".join(p.read_text(encoding="utf-8", errors="replace")
                  for p in sorted((log_dir / "TraviaSondex").rglob("*.txt")))
    lines = log_lines(log)
    phases = {}
    stamps = {m: t for t, m in reversed(lines)}  # first occurrence of each message
    if "Inicia Leitura" in stamps and "Voltou para a Thread" in stamps:
        phases["start-up to the cycle"] = (stamps["Inicia Leitura"] - spawn) * 1000
        phases["cycle"] = (stamps["Voltou para a Thread"] - stamps["Inicia Leitura"]) * 1000
        phases["cycle end to exit"] = (end - stamps["Voltou para a Thread"]) * 1000
    waits = [(b[0] - a[0]) * 1000 for a, b in zip(lines, lines[1:])
             if a[1].startswith("[Envio]") and b[1].startswith("[String Lida na Porta]")]
    if waits:
        phases["each exchange (send to reply logged)"] = statistics.mean(waits)
    return wall, proc.returncode, log, proc.stderr.decode(errors="replace"), phases


def summary(label, values):
    return (f"{label}: median {statistics.median(values):7.1f} ms, min {min(values):7.1f}, "
            f"max {max(values):7.1f} (n={len(values)})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, type=Path)
    parser.add_argument("--pg-ini", required=True, type=Path)
    parser.add_argument("--work", required=True, type=Path)
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--tanks", type=int, default=8)
    parser.add_argument("--tempo", type=int, help="default 3000 for the console, 100 for rsp")
    parser.add_argument("--family", choices=["veeder", "rsp"], default="veeder")
    parser.add_argument("--serial", action="store_true",
                        help="the console over a pseudo-terminal paced at 9600 bit/s")
    args = parser.parse_args()
    if args.tempo is None:
        args.tempo = 3000 if args.family == "veeder" else 100
    if args.serial and args.family != "veeder":
        sys.exit("--serial is for the console")

    root = Path(os.environ["TALVORA_ROOT"])
    binary = args.build / "SondexWeb"
    env = dict(os.environ)
    processes, backoffice_port, console_port, device, record = start_simulators(
        args.build, args.work, args.tanks, args.family, args.serial)
    failed = False
    try:
        if args.family == "rsp":
            protocol = "RSP"
            inventory = console_reply_ms(
                console_port, b"[1]<get><product_volume><probe><1>(end)", b"(end)")
            deliveries = 0.0
            exchanges = args.tanks
        else:
            protocol = "VEDEER_ROOT"
            inventory = console_reply_ms(console_port, b"\x01i20101", b"\x03")
            deliveries = console_reply_ms(console_port, b"\x01i20201", b"\x03")
            exchanges = args.tanks + 1
        console = args.family == "veeder"
        old_floor = exchanges * args.tempo
        floor = args.tanks * inventory + deliveries + (0 if console else old_floor)

        def series(protocol, check):
            nonlocal failed
            write_settings(root, args.pg_ini, backoffice_port, console_port, device, args.tempo,
                           protocol)
            run_once(binary, env, root)  # warm-up: schema check, first token, page cache
            walls = []
            for i in range(args.runs):
                wall, status, log, err, run_phases = run_once(binary, env, root)
                for name, value in run_phases.items():
                    phases.setdefault((protocol, name), []).append(value)
                problem = check(status, log)
                print(f"  {protocol:<12} run {i + 1:2d}: {wall:7.1f} ms"
                      + (f"  FAILED: {problem} {err.strip()}" if problem else ""))
                if problem:
                    failed = True
                else:
                    walls.append(wall)
            return walls

        def exit_problem(status):
            if status < 0:
                # Processes outside the namespace still see ours: a SondexWeb run elsewhere on
                # the machine ends them too.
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

        phases = {}
        print(f"Gauge reply (bare client, median): volume {inventory:.2f} ms, "
              f"delivery report {deliveries:.2f} ms")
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
    link = "a pseudo-terminal paced at 9600 bit/s" if args.serial else "TCP"
    print(f"{args.family}: {args.tanks} tanks on {link}, TEMPO {args.tempo} ms"
          + (", deliveries read (one tank)" if console else ""))
    if console:
        print(f"Floor (the console's replies): {floor:.1f} ms; "
              f"old floor ({exchanges} x TEMPO): {old_floor:.0f} ms")
    else:
        print(f"Floor: {exchanges} x {args.tempo} ms + gauge replies "
              f"{floor - old_floor:.2f} ms = {floor:.1f} ms")
    print(summary("Cycle run (SondexWeb EXECUTA)", cycle))
    print(summary("Start-up and exit alone (unrecognised PROTOCOLO)", startup))
    median = statistics.median(cycle)
    overhead = median - floor
    startup_median = statistics.median(startup)
    if console and not args.serial:
        print(f"Whole run, start-up included: {median:.1f} ms (target < {TARGET_CONSOLE_MS:.0f} "
              f"ms): {'met' if median < TARGET_CONSOLE_MS else 'NOT met'}; "
              f"{median / old_floor * 100:.1f} % of the old floor")
    elif not console:
        print(f"Overhead above the floor, start-up included: {overhead:.1f} ms "
              f"(target < {TARGET_MS:.0f} ms): {'met' if overhead < TARGET_MS else 'NOT met'}")
    print(f"  of which start-up and exit: {startup_median:.1f} ms; "
          f"the cycle itself: {overhead - startup_median:.1f} ms")
    print("Phases from the diagnostic log (median, ms; log stamps have 1 ms resolution):")
    for (protocol, name), values in phases.items():
        print(f"  {protocol:<12} {name:<40} {statistics.median(values):7.1f}")
    if args.serial and ("VEDEER_ROOT", "cycle") in phases:
        reading = statistics.median(phases[("VEDEER_ROOT", "cycle")])
        print(f"Serial reading cycle: {reading:.1f} ms against {floor:.1f} ms the replies need on "
              f"the line (target within 1.5 x): "
              f"{'met' if reading <= 1.5 * floor else 'NOT met'} ({reading / floor:.2f} x)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
