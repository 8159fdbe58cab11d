# Shared by the benchmarks under bench/: station files, simulators, timed SondexWeb runs, figures.
"""The pieces every runner repeats (cycle_bench.py, cycle_bench_telemed.py, cloud_cycle_bench.py,
cycle_ez_bench.py, travia_bench.py, stop_bench.py); each runner keeps its gauge, the floor it
compares with, its checks and its report.

The runners expect TALVORA_ROOT to point at an empty folder and the database settings file of a
running PostgreSQL (scripts/bench-cycle.sh prepares both). Each run of SondexWeb ends every process
of that name it can see, so they run inside a PID namespace of their own (the script arranges it).
"""

import argparse
import contextlib
import json
import os
import shutil
import statistics
import subprocess
import sys
import time
from collections import namedtuple
from datetime import datetime
from pathlib import Path

STARTUP_LABEL = "Start-up and exit alone (unrecognised PROTOCOLO)"
CYCLE_LABEL = "Cycle run (SondexWeb EXECUTA)"


def arguments(doc, runs=10, tanks=True):
    """The options scripts/bench-cycle.sh gives every runner, with --runs and --tanks."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--build", required=True, type=Path)
    parser.add_argument("--pg-ini", required=True, type=Path)
    parser.add_argument("--work", required=True, type=Path)
    parser.add_argument("--runs", type=int, default=runs)
    if tanks:
        parser.add_argument("--tanks", type=int, default=8)
    return parser


def tank_rows(tanks, digits=2):
    """The back office's tanks 101 to 100 + N; the gauge knows tank i as i in `digits` digits."""
    return [{"TAN_CD_TANQUE": 100 + i, "TAN_DS_VEEDER_ROOT": f"{i:0{digits}d}",
             "TAN_DS_REFERENCIA": f"{i:02d}"} for i in range(1, tanks + 1)]


def start_backoffice(build, work, rows, *options, record=True):
    """backoffice_sim on a free port with these tanks, recording every request it gets in
    work/requisicoes.jsonl (unless record is false); returns the process, its port and the record."""
    (work / "tanques.json").write_text(json.dumps(rows), encoding="utf-8")
    recorded = work / "requisicoes.jsonl"
    proc = subprocess.Popen(
        [str(build / "tools/backoffice_sim/backoffice_sim"), "--port", "0", "--tanks",
         str(work / "tanques.json"), *(["--record", str(recorded)] if record else []), *options],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return proc, int(proc.stdout.readline().strip()), recorded


def start_gauge_sim(build, options, wanted, missing):
    """gauge_sim with these options, read until it has printed a line starting with each prefix in
    `wanted` ("TCP port: ", "Serial device: ", "HTTP port: "); returns the process and the rest of
    each such line by prefix. Exits with the message `missing` when one never came (with None,
    returns what came)."""
    proc = subprocess.Popen([str(build / "tools/gauge_sim/gauge_sim"), *options],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    seen = {}
    for line in proc.stdout:
        seen.update((p, line[len(p):].strip()) for p in wanted if line.startswith(p))
        if len(seen) == len(wanted):
            break
    if len(seen) < len(wanted) and missing is not None:
        sys.exit(missing)
    return proc, seen


@contextlib.contextmanager
def simulators(kill=False):
    """A list for the simulator processes; on leaving, each is ended (SIGTERM, SIGKILL with kill)
    and waited for."""
    processes = []
    try:
        yield processes
    finally:
        for p in processes:
            p.kill() if kill else p.terminate()
        for p in processes:
            p.wait()


def write_station(root, pg_ini, backoffice_port, protocol, keys="", after="", addresses=""):
    """Conf/ of the station: the database settings, SondexWeb.ini with the back office (and any
    further `addresses` lines) and veeder.ini: section CONFIGURACAO with PROTOCOLO, log, the
    family's `keys` and UNIDADE_NEGOCIO, then `after`. Lines end in CR LF."""
    conf = root / "Conf"
    conf.mkdir(parents=True, exist_ok=True)
    shutil.copy(pg_ini, conf / "PDVService.ini")
    (conf / "SondexWeb.ini").write_text(
        f"[ENDERECOS]\r\nBACKOFFICE_REMOTO=http://127.0.0.1:{backoffice_port}/\r\n{addresses}",
        encoding="utf-8")
    (conf / "veeder.ini").write_text(
        f"[CONFIGURACAO]\r\nPROTOCOLO={protocol}\r\nlog=YES\r\n{keys}UNIDADE_NEGOCIO=1\r\n{after}",
        encoding="utf-8")


def diagnostic_log(root):
    return "".join(p.read_text(encoding="utf-8", errors="replace")
                   for p in sorted((root / "LOG" / "TraviaSondex").rglob("*.txt")))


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


def phases_of(log, spawn, end):
    """The phases of one run the diagnostic log shows (ms), given the epoch times of the process's
    start and end."""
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
    return phases


def exit_problem(status):
    if status < 0:
        # Processes outside the namespace still see ours: a SondexWeb run elsewhere on the
        # machine ends them too.
        return f"ended by signal {-status} (another SondexWeb run on this machine?)"
    return f"exit status {status}"


def exit_status(status):
    """The bare form the cloud, EZ and TRAVIA runners print (a signal as a negative status)."""
    return f"exit status {status}"


def startup_check(log):
    """A run with a PROTOCOLO no reader answers to is right once it says so."""
    return None if "Protocolo não configurado" in log else "no cycle ran"


def cycle_check(record, tanks):
    """A cycle is right when it ended and its last upload held one measure per tank."""
    def check(log):
        if "Voltou para a Thread" not in log:
            return "the cycle did not end"
        n = measures_in_last_upload(record)
        return None if n == tanks else f"{n} measures uploaded"
    return check


def failed_with_stderr(problem, err):
    return f"  FAILED: {problem} {err.strip()}"


def failed_plain(problem, _err):
    return f"  FAILED: {problem}"


Run = namedtuple("Run", "wall status log err phases")


class Bancada:
    """Runs of SondexWeb EXECUTA against the station under TALVORA_ROOT; keeps whether one failed
    and the phases of every run by (label, phase)."""

    def __init__(self, build, runs, env=None):
        self.binary = build / "SondexWeb"
        self.root = Path(os.environ["TALVORA_ROOT"])
        self.env = dict(os.environ) if env is None else env
        self.runs = runs
        self.failed = False
        self.phases = {}

    def run(self):
        """One run over an emptied LOG folder: wall time (ms), exit status, diagnostic log text,
        stderr and the phases seen in the log."""
        shutil.rmtree(self.root / "LOG", ignore_errors=True)
        spawn = time.time()
        start = time.perf_counter()
        proc = subprocess.run([str(self.binary), "EXECUTA"], env=self.env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=120)
        wall = (time.perf_counter() - start) * 1000
        log = diagnostic_log(self.root)
        return Run(wall, proc.returncode, log, proc.stderr.decode(errors="replace"),
                   phases_of(log, spawn, spawn + wall / 1000))

    def series(self, label, check, width=12, exit_text=exit_problem, failed=failed_with_stderr,
               before_each=None):
        """A warm-up run (schema check, first token, page cache), then the timed runs, each
        printed on a line of its own, before_each(label) called before each; returns the wall
        times of the runs that exited with 0 and whose log check(log) found right (None), the
        others described by exit_text(status) or the check's answer through
        failed(problem, stderr)."""
        self.run()
        walls = []
        for i in range(self.runs):
            if before_each:
                before_each(label)
            run = self.run()
            for name, value in run.phases.items():
                self.phases.setdefault((label, name), []).append(value)
            problem = exit_text(run.status) if run.status != 0 else check(run.log)
            print(f"  {label:<{width}} run {i + 1:2d}: {run.wall:7.1f} ms"
                  + (failed(problem, run.err) if problem else ""))
            if problem:
                self.failed = True
            else:
                walls.append(run.wall)
        return walls

    def cycle_and_startup(self, protocol, check, station, **options):
        """The cycle's series, then the start-up alone's (PROTOCOLO NENHUM), station(protocol)
        writing the station's files before each; returns both lists of wall times."""
        station(protocol)
        cycle = self.series(protocol, check, **options)
        station("NENHUM")
        return cycle, self.series("NENHUM", startup_check, **options)

    def print_phases(self, leave_out=None):
        print("Phases from the diagnostic log (median, ms; log stamps have 1 ms resolution):")
        for (label, name), values in self.phases.items():
            if leave_out is None or not name.startswith(leave_out):
                print(f"  {label:<12} {name:<40} {statistics.median(values):7.1f}")


def median_ms(exchange, samples=20):
    """Median time (ms) of exchange(), a bare client's request and the reply to it."""
    times = []
    for _ in range(samples):
        start = time.perf_counter()
        exchange()
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def http_status(connection, method, target, **request):
    """One request on a new connection, its reply read whole and the connection closed; returns
    the reply's status."""
    connection.request(method, target, **request)
    reply = connection.getresponse()
    reply.read()
    connection.close()
    return reply.status


def summary(label, values):
    return (f"{label}: median {statistics.median(values):7.1f} ms, min {min(values):7.1f}, "
            f"max {max(values):7.1f} (n={len(values)})")


def verdict(met):
    return "met" if met else "NOT met"


def print_overhead(overhead, target_ms, startup_median, itself="the cycle itself"):
    """The overhead above the floor against its target, and how much of it is start-up."""
    print(f"Overhead above the floor, start-up included: {overhead:.1f} ms "
          f"(target < {target_ms:.0f} ms): {verdict(overhead < target_ms)}")
    print_startup_share(overhead, startup_median, itself)


def print_startup_share(overhead, startup_median, itself="the cycle itself"):
    print(f"  of which start-up and exit: {startup_median:.1f} ms; "
          f"{itself}: {overhead - startup_median:.1f} ms")
