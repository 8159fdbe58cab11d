#!/usr/bin/env python3
"""Whole-process benchmark of one foreground cycle reading a web service (SondexWeb EXECUTA).

For NKL and ExcelBr, runs one cycle over N tanks against the gauge simulator program serving the
service over HTTPS (a certificate made here, trusted through CA_ARQUIVO) and the back-office
simulator program, and compares its wall time with the simulator's own answer time: the same
requests made by a bare client (a new TLS connection each, as the readers make them). NKL makes
one request per tank, ExcelBr one per cycle. The overhead, start-up and exit included, is the
median run minus those answers; the start-up and exit alone (a "PROTOCOLO" no reader answers
to) is shown apart. Prints every run and a summary; exits 1 when a run fails.

It expects what bench/bancada.py says (scripts/bench-cycle.sh cloud prepares it).
"""

import base64
import http.client
import ssl
import statistics
import subprocess
import sys

import bancada
from bancada import Bancada, summary, verdict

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


def start_service(build, work, family, tanks, cert, key):
    lines = [f"account user={USER} password={PASSWORD}"]
    lines += [f"point {i:02d} value={1000 + 37.5 * i} group=POSTO" for i in range(1, tanks + 1)]
    conf = work / f"{family}.conf"
    conf.write_text("\n".join(lines) + "\n", encoding="utf-8")
    proc, seen = bancada.start_gauge_sim(
        build, ["--family", family, "--config", str(conf), "--http", "0", "--tls", str(cert),
                str(key)], ["HTTP port: "], f"the {family} simulator printed no port")
    return proc, int(seen["HTTP port: "])


def bare_answer_ms(family, port, cert):
    """Median time of one request with a new TLS connection, as the reader makes it."""
    context = ssl.create_default_context(cafile=str(cert))

    def answer():
        conn = http.client.HTTPSConnection("127.0.0.1", port, context=context)
        if family == "nkl":
            credential = base64.b64encode(f"{USER}:{PASSWORD}".encode()).decode()
            status = bancada.http_status(conn, "GET", "/api/external/plantas",
                                         headers={"Authorization": "Basic " + credential})
        else:
            status = bancada.http_status(
                conn, "POST", "/CevIntegracao.svc/ICevIntegracao", body=ENVELOPE.encode(),
                headers={"Content-Type": "text/xml; charset=utf-8",
                         "SOAPAction": '"http://tempuri.org/ICevIntegracao/'
                                       'BuscarTanquesCevJsonAuth"'})
        if status != 200:
            sys.exit(f"the {family} simulator answered {status}")

    return bancada.median_ms(answer)


def write_settings(root, pg_ini, backoffice_port, family, port, cert, protocol):
    _, key, section, user_key = SERVICES[family]
    account = f"{user_key}={USER}\r\nSENHA={PASSWORD}\r\n"
    bancada.write_station(
        root, pg_ini, backoffice_port, protocol,
        after=account if section == "CONFIGURACAO" else f"[{section}]\r\n{account}",
        addresses=f"{key}=https://127.0.0.1:{port}\r\nCA_ARQUIVO={cert}\r\n")


def main():
    args = bancada.arguments(__doc__).parse_args()

    bench = Bancada(args.build, args.runs)
    cert, key = make_certificate(args.work)
    results = {}
    with bancada.simulators() as processes:
        backoffice, backoffice_port, record = bancada.start_backoffice(
            args.build, args.work, bancada.tank_rows(args.tanks))
        processes.append(backoffice)
        write_settings(bench.root, args.pg_ini, backoffice_port, "nkl", 1, cert, "NENHUM")
        startup = bench.series("NENHUM", bancada.startup_check, width=8,
                               exit_text=bancada.exit_status, failed=lambda _p, _e: "  FAILED")
        for family, (protocol, *_rest) in SERVICES.items():
            with bancada.simulators() as service:
                proc, port = start_service(args.build, args.work, family, args.tanks, cert, key)
                service.append(proc)
                answer = bare_answer_ms(family, port, cert)
                requests = args.tanks if family == "nkl" else 1
                write_settings(bench.root, args.pg_ini, backoffice_port, family, port, cert,
                               protocol)
                walls = bench.series(protocol, bancada.cycle_check(record, args.tanks), width=8,
                                     exit_text=bancada.exit_status, failed=bancada.failed_plain)
                results[protocol] = (walls, answer, requests)

    failed = bench.failed
    print()
    if startup:
        print(summary(bancada.STARTUP_LABEL, startup))
    for protocol, (walls, answer, requests) in results.items():
        if not walls:
            print(f"{protocol}: no successful runs")
            failed = True
            continue
        simulator = requests * answer
        overhead = statistics.median(walls) - simulator
        print(f"{protocol}, {args.tanks} tanks: simulator's answer (bare client, new TLS "
              f"connection, median) {answer:.2f} ms x {requests} = {simulator:.1f} ms")
        print("  " + summary(bancada.CYCLE_LABEL, walls))
        print(f"  Overhead above the simulator's answers, start-up included: {overhead:.1f} ms "
              f"(target < {TARGET_MS:.0f} ms): {verdict(overhead < TARGET_MS)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
