#!/usr/bin/env python3
"""Whole runs of films as a user starts them, in the window and in the terminal, side by side:
the CPU time of the run (tavi and the window processes it started and reaped), its wall time,
and the resident memory of tavi's whole process tree and its threads once the results dialog
stands after the films, and once more back in the main dialog after them (with what the program
keeps ready there for the next run).

The CPU time comes from wait4 (microseconds, tavi with every child it reaped), less that of a
session that chooses the same run and ends without starting it.

tavi runs on a pseudo-terminal of 80x25 (its output read and dropped as a fast terminal would),
once with DISPLAY set (films in the window) and once without (films in the terminal), in turns.
The display must be running (Xvfb: start it with -noreset, as a desktop keeps its server).

    benchmarks/film_run.py build/test/tavi :77 [--baseline OTHER_TAVI] [--repeat N]
"""
import argparse
import fcntl
import os
import pty
import select
import statistics
import struct
import termios
import time

# The cursor keys as xterm sends them in the keypad mode curses switches on.
UP, DOWN, TAB, SPACE, ENTER, ESC = b"\x1bOA", b"\x1bOB", b"\t", b" ", b"\r", b"\x1b"
HEADLINE = b"Demonstration von Sortieralgorithmen"
RESULTS = b"Auswertung"

# The runs: the keys that choose them in a fresh main dialog (focus on the element counts).
# The runs: the keys that choose them in a fresh main dialog (focus on the element counts),
# and the element count the results dialog then names.
RUNS = {
    "600 elements, Bubble Sort (the defaults)": ([], 600),
    "50 elements, Quick Sort (rekursiv)": ([UP] * 3 + [TAB, TAB, SPACE] + [DOWN] * 4 + [SPACE], 50),
    "50 elements, all 14 algorithms": ([UP] * 3 + [TAB, TAB] + [DOWN, SPACE] * 13, 50),
}


class Session:
    def __init__(self, binary, display):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.environ["TERM"] = "xterm-256color"
            os.environ.pop("WAYLAND_DISPLAY", None)
            if display:
                os.environ["DISPLAY"] = display
            else:
                os.environ.pop("DISPLAY", None)
            os.execv(binary, [binary])
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.seen = b""

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready:
                try:
                    self.seen = (self.seen + os.read(self.fd, 1 << 20))[-200000:]
                except OSError:  # the program has ended: its terminal is gone
                    return

    def wait_for(self, text, seconds):
        deadline = time.monotonic() + seconds
        while text not in self.seen:
            if time.monotonic() > deadline:
                raise RuntimeError(f"{text!r} did not appear; last output: {self.seen[-300:]!r}")
            self.pump(0.02)
        self.seen = self.seen[self.seen.index(text):]

    def keys(self, keys):
        for key in keys:
            os.write(self.fd, key)
            self.pump(0.05)

    def end(self, escapes):
        """Esc out; the CPU seconds of tavi and of the children it reaped."""
        for _ in range(escapes):
            os.write(self.fd, ESC)
            self.pump(0.2)
        _, status, usage = os.wait4(self.pid, 0)
        os.close(self.fd)
        if os.waitstatus_to_exitcode(status) != 0:
            raise RuntimeError(f"tavi exited with {os.waitstatus_to_exitcode(status)}")
        return usage.ru_utime + usage.ru_stime


def tree(pid):
    found = [pid]
    for child in open(f"/proc/{pid}/task/{pid}/children").read().split():
        found += tree(int(child))
    return found


def status_field(pid, name):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith(name + ":"):
            return int(line.split()[1])
    return 0


def idle_cpu(binary, display, keys):
    """The CPU seconds of a session that chooses the run and ends without it."""
    session = Session(binary, display)
    session.wait_for(HEADLINE, 5)
    session.keys(keys)
    session.pump(0.3)
    return session.end(1)


def one_run(binary, display, keys, count):
    session = Session(binary, display)
    session.wait_for(HEADLINE, 5)
    session.keys(keys)
    session.pump(0.3)
    started = time.monotonic()
    session.keys([ENTER])
    session.wait_for(RESULTS, 300)
    wall = time.monotonic() - started
    session.wait_for(f"Feldelemente: {count}".encode(), 2)
    session.pump(0.5)  # the results dialog stands
    rss, threads = tree_memory(session.pid)
    os.write(session.fd, ESC)  # back to the main dialog, ready for the next run
    session.wait_for(HEADLINE, 2)
    session.pump(0.5)
    rss_main, _ = tree_memory(session.pid)
    cpu = session.end(1) - idle_cpu(binary, display, keys)
    return {"wall": wall, "cpu": cpu, "rss": rss, "threads": threads, "rss_main": rss_main}


def tree_memory(pid):
    """VmRSS summed over the process tree (MiB), and its threads."""
    processes = tree(pid)
    rss = sum(status_field(p, "VmRSS") for p in processes) / 1024
    return rss, sum(status_field(p, "Threads") for p in processes)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tavi")
    parser.add_argument("display")
    parser.add_argument("--baseline", help="another tavi to set beside it")
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--only", default="", help="only the runs whose name holds this text")
    args = parser.parse_args()
    binaries = [("tavi", args.tavi)] + ([("baseline", args.baseline)] if args.baseline else [])
    print("whole runs; CPU of the run (tavi and its reaped window processes) as a share of its "
          "wall time; memory of the process tree at the results dialog after the films, and "
          "back in the main dialog")
    print(f"{'run':42} {'program':9} {'films in':9} {'wall':>7} {'cpu':>7} {'cpu%':>6} "
          f"{'rss after':>10} {'threads':>8} {'rss main':>9}")
    for name, (keys, count) in RUNS.items():
        if args.only not in name:
            continue
        cpu_of = {}
        for label, binary in binaries:
            for where, display in (("window", args.display), ("terminal", None)):
                runs = [one_run(binary, display, keys, count) for _ in range(args.repeat)]
                wall = statistics.median(r["wall"] for r in runs)
                cpu = statistics.median(r["cpu"] for r in runs)
                rss = max(r["rss"] for r in runs)
                threads = max(r["threads"] for r in runs)
                rss_main = max(r["rss_main"] for r in runs)
                cpu_of[(label, where)] = cpu
                print(f"{name:42} {label:9} {where:9} {wall:6.2f}s {cpu:6.3f}s {100 * cpu / wall:5.1f}%"
                      f" {rss:7.1f}MiB {threads:8d} {rss_main:6.1f}MiB")
        for label, _ in binaries:
            ratio = cpu_of[(label, "window")] / max(cpu_of[(label, "terminal")], 1e-9)
            print(f"{'':42} {label:9} window/terminal CPU {ratio:.2f} (goal 2)")


if __name__ == "__main__":
    main()
