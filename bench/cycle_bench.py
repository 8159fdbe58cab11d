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

It expects what bench/bancada.py says (scripts/bench-cycle.sh prepares it).
"""

import socket
import statistics
import sys

import bancada
from bancada import Bancada, summary, verdict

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


def start_gauge(build, work, tanks, family, serial):
    """The gauge simulator on TCP (and a pseudo-terminal with serial); returns the process, its
    TCP port and the device (None on TCP)."""
    config = gauge_config(family, tanks)
    if serial:
        # A 9600 bit/s line: about one character per millisecond.
        config.append("fault pace=1")
    (work / "console.conf").write_text("\n".join(config) + "\n", encoding="utf-8")
    wanted = ["TCP port: "] + (["Serial device: "] if serial else [])
    proc, seen = bancada.start_gauge_sim(
        build, ["--family", family, "--config", str(work / "console.conf"), "--tcp", "0"]
        + (["--pty"] if serial else []), wanted, "the gauge simulator printed no port or device")
    return proc, int(seen["TCP port: "]), seen.get("Serial device: ")


def link_keys(console_port, device, tempo):
    # The console's keys (REDE, LER_DESCARGA) mean nothing to the other readers.
    return ((f"REDE=NO\r\nPORTA={device}\r\nBITSPORSEGUNDO=9600\r\nPOSICAO=1\r\n" if device else
             f"REDE=YES\r\nIP=127.0.0.1\r\nPORTA_SOCKET={console_port}\r\n")
            + f"TEMPO={tempo}\r\nLER_DESCARGA=YES\r\n")


def console_reply_ms(port, request, end):
    """Median time from sending a request to the end of the gauge's reply, with a bare client."""
    with socket.create_connection(("127.0.0.1", port)) as s:
        s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

        def exchange():
            s.sendall(request)
            reply = b""
            while not reply.endswith(end):
                chunk = s.recv(65536)
                if not chunk:
                    sys.exit("the console closed the connection")
                reply += chunk

        return bancada.median_ms(exchange)


def main():
    parser = bancada.arguments(__doc__)
    parser.add_argument("--tempo", type=int, help="default 3000 for the console, 100 for rsp")
    parser.add_argument("--family", choices=["veeder", "rsp"], default="veeder")
    parser.add_argument("--serial", action="store_true",
                        help="the console over a pseudo-terminal paced at 9600 bit/s")
    args = parser.parse_args()
    if args.tempo is None:
        args.tempo = 3000 if args.family == "veeder" else 100
    if args.serial and args.family != "veeder":
        sys.exit("--serial is for the console")

    bench = Bancada(args.build, args.runs)
    with bancada.simulators() as processes:
        backoffice, backoffice_port, record = bancada.start_backoffice(
            args.build, args.work, bancada.tank_rows(args.tanks))
        processes.append(backoffice)
        gauge, console_port, device = start_gauge(args.build, args.work, args.tanks, args.family,
                                                  args.serial)
        processes.append(gauge)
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

        def station(protocol):
            bancada.write_station(bench.root, args.pg_ini, backoffice_port, protocol,
                                  link_keys(console_port, device, args.tempo))

        print(f"Gauge reply (bare client, median): volume {inventory:.2f} ms, "
              f"delivery report {deliveries:.2f} ms")
        cycle, startup = bench.cycle_and_startup(
            protocol, bancada.cycle_check(record, args.tanks), station)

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
    print(summary(bancada.CYCLE_LABEL, cycle))
    print(summary(bancada.STARTUP_LABEL, startup))
    median = statistics.median(cycle)
    overhead = median - floor
    startup_median = statistics.median(startup)
    if console:
        if not args.serial:
            print(f"Whole run, start-up included: {median:.1f} ms (target < "
                  f"{TARGET_CONSOLE_MS:.0f} ms): {verdict(median < TARGET_CONSOLE_MS)}; "
                  f"{median / old_floor * 100:.1f} % of the old floor")
        bancada.print_startup_share(overhead, startup_median)
    else:
        bancada.print_overhead(overhead, TARGET_MS, startup_median)
    bench.print_phases()
    if args.serial and ("VEDEER_ROOT", "cycle") in bench.phases:
        reading = statistics.median(bench.phases[("VEDEER_ROOT", "cycle")])
        print(f"Serial reading cycle: {reading:.1f} ms against {floor:.1f} ms the replies need on "
              f"the line (target within 1.5 x): "
              f"{verdict(reading <= 1.5 * floor)} ({reading / floor:.2f} x)")
    return 1 if bench.failed else 0


if __name__ == "__main__":
    sys.exit(main())
