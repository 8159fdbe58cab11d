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

It expects what bench/bancada.py says (scripts/bench-cycle.sh prepares it).
"""

import http.client
import statistics
import sys

import bancada
from bancada import Bancada, summary

TARGET_MS = 150.0

# Per family: the gauge_sim module and transport, the line it prints with its endpoint, the
# reader's "PROTOCOLO".
FAMILIES = {
    "telemed_v1": (["--family", "telemed_v1", "--pty"], "Serial device: ", "TELEMED_V1"),
    "telemed_rede": (["--family", "telemed_v2", "--http", "0"], "HTTP port: ", "TELEMED_V2"),
}


def start_gauge(build, work, tanks, family):
    """The gauge simulator of the family; returns the process and its device or port."""
    gauge = [f"tank {i} volume={1000 + 37 * i}" for i in range(1, tanks + 1)]
    (work / "telemed.conf").write_text("\n".join(gauge) + "\n", encoding="utf-8")
    arguments, prefix, _ = FAMILIES[family]
    proc, seen = bancada.start_gauge_sim(
        build, [*arguments, "--config", str(work / "telemed.conf")], [prefix],
        "the gauge simulator printed no endpoint")
    return proc, seen[prefix]


def http_tank_ms(port):
    """Median time of one tank's three requests, a fresh connection each, with a bare client."""
    def tank():
        for target in ("/CL/", "/OP/?ID=582947", "/MT/?tanque=01"):
            status = bancada.http_status(http.client.HTTPConnection("127.0.0.1", port, timeout=10),
                                         "POST", target, body=b"")
            if status != 200:
                sys.exit(f"the gauge simulator answered {target} with {status}")

    return bancada.median_ms(tank)


def main():
    parser = bancada.arguments(__doc__)
    parser.add_argument("--family", required=True, choices=sorted(FAMILIES))
    parser.add_argument("--tempo", type=int, default=100)
    args = parser.parse_args()

    bench = Bancada(args.build, args.runs)
    protocol = FAMILIES[args.family][2]
    with bancada.simulators() as processes:
        backoffice, backoffice_port, record = bancada.start_backoffice(
            args.build, args.work, bancada.tank_rows(args.tanks))
        processes.append(backoffice)
        gauge, endpoint = start_gauge(args.build, args.work, args.tanks, args.family)
        processes.append(gauge)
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

        def station(reader):
            bancada.write_station(bench.root, args.pg_ini, backoffice_port, reader, keys)

        cycle, startup = bench.cycle_and_startup(
            protocol, bancada.cycle_check(record, args.tanks), station)

    if not cycle or not startup:
        print("no successful runs")
        return 1
    print()
    print({"telemed_v1": f"Telemed first generation, {args.tanks} tanks on a pseudo-terminal, "
                         f"TEMPO {args.tempo} ms",
           "telemed_rede": f"Telemed HTTP interface, {args.tanks} tanks"}[args.family])
    print(f"Floor: {floor_text}")
    print(summary(bancada.CYCLE_LABEL, cycle))
    print(summary(bancada.STARTUP_LABEL, startup))
    bancada.print_overhead(statistics.median(cycle) - floor, TARGET_MS,
                           statistics.median(startup))
    bench.print_phases()
    return 1 if bench.failed else 0


if __name__ == "__main__":
    sys.exit(main())
