#!/usr/bin/env python3
"""Whole-process benchmark of one foreground cycle reading a web service (SondexWeb EXECUTA).

For NKL and ExcelBr, runs one cycle over N tanks against the gauge simulator program serving the
service over HTTPS (a certificate made here, trusted through CA_ARQUIVO) and the back-office
simulator program, and compares its wall time with the simulator's own answer time: the same
requests made by a bare client (a new TLS connection each, as the readers make them). NKL makes
one request per tank, ExcelBr one per cycle. The overhead, start-up and exit included, is the
median run minus those answers; the start-up and exit alone (a "PROTOCOLO" no reader answers
to) is shown apart. Prints every run and a summary; exits 1 when a run fails.

It expects TALVORA_ROOT to point at an empty folder and the database settings file of a running
PostgreSQL (scripts/bench-cycle.sh cloud prepares both). Each run of SondexWeb ends every process of
that name it can see, so run this inside its own PID namespace (the script does).
"""

import argparse
import base64
import http.client
import json
import os
import shutil
import ssl
import statistics
import subprocess
import sys
import time
from pathlib import Path

TARGET_MS = 150.0
USER = "posto@rede"
PASSWORD = "bench-senha"

ENVELOPE = (
    '<?xml version="1.0" encoding="utf-8"?><soap:Envelope '
    'xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>'
    '<BuscarTanquesCevJsonAuth xmlns="http://tempuri.org/"><usuario>posto@rede</usuario>'
    '<senha>bench-senha</senha></BuscarTanquesCevJsonAuth></soap:Body></soap:Envelope>')

SERVICES = {
    # family: PROTOCOLO, ENDERECOS key, account section, account user key
    "nkl": ("NKL", "NKL", "AUTENTIFICACAO", "LOGIN"),
    "excelbr": ("EXCELBR", "EXCELBR", "CONFIGURACAO", "USUARIO"),
}


def make_certificate(work):
    cert, key = work / "cert.pem", work / "key.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", str(key), "-out", str(cert)], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key


def start_backoffice(build, work, tanks):
    tank_list = [
        {"TAN_CD_TANQUE": 100 + i, "TAN_DS_VEEDER_ROOT": f"{i:02d}", "TAN_DS_REFERENCIA": f"{i:02d}"}
        for i in range(1, tanks + 1)
    ]
    (work / "tanques.json").write_text(json.dumps(tank_list), encoding="utf-8")
    record = work / "requisicoes.jsonl"
    proc = subprocess.Popen(
        [str(build / "tools/backoffice_sim/backoffice_sim"), "--port", "0", "--tanks",
         str(work / "tanques.json"), "--record", str(record)],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return proc, int(proc.stdout.readline().strip()), record


def start_service(build, work, family, tanks, cert, key):
    lines = [f"account user={USER} password={PASSWORD}"]
    lines += [f"point {i:02d} value={1000 + 37.5 * i} group=POSTO" for i in range(1, tanks + 1)]
    conf = work / f"{family}.conf"
    conf.write_text("\n".join(lines) + "\n", encoding="utf-8")
    proc = subprocess.Popen(
        [str(build / "tools/gauge_sim/gauge_sim"), "--family", family, "--config", str(conf),
         "--http", "0", "--tls", str(cert), str(key)],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    for line in proc.stdout:
        if line.startswith("HTTP port: "):
            return proc, int(line.split(":")[1])
    sys.exit(f"the {family} simulator printed no port")


def bare_answer_ms(family, port, cert, samples=20):
    """Median time of one request with a new TLS connection, as the reader makes it."""
    context = ssl.create_default_context(cafile=str(cert))
    times = []
    for _ in range(samples):
        start = time.perf_counter()
        conn = http.client.HTTPSConnection("127.0.0.1", port, context=context)
        if family == "nkl":
            credential = base64.b64encode(f"{USER}:{PASSWORD}".encode()).decode()
            conn.request("GET", "/api/external/plantas",
                         headers={"Authorization": "Basic " + credential})
        else:
            conn.request("POST", "/CevIntegracao.svc/ICevIntegracao", body=ENVELOPE.encode(),
                         headers={"Content-Type": "text/xml; charset=utf-8",
                                  "SOAPAction": '"http://tempuri.org/ICevIntegracao/'
                                                'BuscarTanquesCevJsonAuth"'})
        response = conn.getresponse()
        response.read()
        conn.close()
        if response.status != 200:
            sys.exit(f"the {family} simulator answered {response.status}")
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def write_settings(root, pg_ini, backoffice_port, family, port, cert, protocol):
    _, key, section, user_key = SERVICES[family]
    conf = root / "Conf"
    conf.mkdir(parents=True, exist_ok=True)
    shutil.copy(pg_ini, conf / "PDVService.ini")
    (conf / "SondexWeb.ini").write_text(
        f"[ENDERECOS]\r\nBACKOFFICE_REMOTO=http://127.0.0.1:{backoffice_port}/\r\n"
        f"{key}=https://127.0.0.1:{port}\r\nCA_ARQUIVO={cert}\r\n", encoding="utf-8")
    account = f"{user_key}={USER}\r\nSENHA={PASSWORD}\r\n"
    text = f"[CONFIGURACAO]\r\nPROTOCOLO={protocol}\r\nlog=YES\r\nUNIDADE_NEGOCIO=1\r\n"
    if section == "CONFIGURACAO":
        text += account
    else:
        text += f"[{section}]\r\n{account}"
    (conf / "veeder.ini").write_text(text, encoding="utf-8")


def measures_in_last_upload(record):
    last = None
    for line in record.read_text(encoding="utf-8").splitlines():
        r = json.loads(line)
        if r["path"].endswith("TANQUE_MEDIDA/ATUALIZAR"):
            last = r
    return len(json.loads(last["body"])) if last else 0


def run_once(binary, env, root):
    shutil.rmtree(root / "LOG", ignore_errors=True)
    start = time.perf_counter()
    proc = subprocess.run([str(binary), "EXECUTA"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, timeout=120)
    wall = (time.perf_counter() - start) * 1000
    log = "".join(p.read_text(encoding="utf-8", errors="replace")
                  for p in sorted((root / "LOG" / "TraviaSondex").rglob("*.txt")))
    return wall, proc.returncode, log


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
    args = parser.parse_args()

    root = Path(os.environ["TALVORA_ROOT"])
    binary = args.build / "SondexWeb"
    env = dict(os.environ)
    cert, key = make_certificate(args.work)
    backoffice, backoffice_port, record = start_backoffice(args.build, args.work, args.tanks)
    failed = False
    results = {}
    startup = []
    try:
        write_settings(root, args.pg_ini, backoffice_port, "nkl", 1, cert, "NENHUM")
        run_once(binary, env, root)
        for i in range(args.runs):
            wall, status, log = run_once(binary, env, root)
            ok = status == 0 and "Protocolo não configurado" in log
            print(f"  {'NENHUM':<8} run {i + 1:2d}: {wall:7.1f} ms" + ("" if ok else "  FAILED"))
            if ok:
                startup.append(wall)
            else:
                failed = True
        for family, (protocol, *_rest) in SERVICES.items():
            service, port = start_service(args.build, args.work, family, args.tanks, cert, key)
            try:
                answer = bare_answer_ms(family, port, cert)
                requests = args.tanks if family == "nkl" else 1
                write_settings(root, args.pg_ini, backoffice_port, family, port, cert, protocol)
                run_once(binary, env, root)  # warm-up: schema check, page cache
                walls = []
                for i in range(args.runs):
                    wall, status, log = run_once(binary, env, root)
                    problem = None
                    if status != 0:
                        problem = f"exit status {status}"
                    elif "Voltou para a Thread" not in log:
                        problem = "the cycle did not end"
                    elif measures_in_last_upload(record) != args.tanks:
                        problem = f"{measures_in_last_upload(record)} measures uploaded"
                    print(f"  {protocol:<8} run {i + 1:2d}: {wall:7.1f} ms"
                          + (f"  FAILED: {problem}" if problem else ""))
                    if problem:
                        failed = True
                    else:
                        walls.append(wall)
                results[protocol] = (walls, answer, requests)
            finally:
                service.terminate()
                service.wait()
    finally:
        backoffice.terminate()
        backoffice.wait()

    print()
    if startup:
        print(summary("Start-up and exit alone (unrecognised PROTOCOLO)", startup))
    for protocol, (walls, answer, requests) in results.items():
        if not walls:
            print(f"{protocol}: no successful runs")
            failed = True
            continue
        simulator = requests * answer
        overhead = statistics.median(walls) - simulator
        print(f"{protocol}, {args.tanks} tanks: simulator's answer (bare client, new TLS "
              f"connection, median) {answer:.2f} ms x {requests} = {simulator:.1f} ms")
        print("  " + summary("Cycle run (SondexWeb EXECUTA)", walls))
        print(f"  Overhead above the simulator's answers, start-up included: {overhead:.1f} ms "
              f"(target < {TARGET_MS:.0f} ms): {'met' if overhead < TARGET_MS else 'NOT met'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
