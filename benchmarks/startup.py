#!/usr/bin/env python3
"""Start-up of tavi to its first drawn main dialog, and its peak resident memory in text mode.

Runs the built binary on a pseudo-terminal of 80x25 several times, measures the time from the
start of the process until the main dialog's headline has been written, reads the peak resident
set size (VmHWM) while the dialog is shown, then ends the program with Esc.

    benchmarks/startup.py build/test/tavi [runs]
"""
import fcntl
import os
import pty
import select
import statistics
import struct
import sys
import termios
import time

HEADLINE = "Demonstration von Sortieralgorithmen".encode()


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def one_run(binary):
    start = time.perf_counter()
    pid, fd = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "xterm-256color"
        os.environ.pop("DISPLAY", None)
        os.execv(binary, [binary])
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    seen = b""
    while HEADLINE not in seen:
        ready, _, _ = select.select([fd], [], [], 5)
        if not ready:
            raise RuntimeError("the main dialog did not appear within 5 s")
        seen += os.read(fd, 65536)
    elapsed_ms = (time.perf_counter() - start) * 1000
    rss = peak_rss_kib(pid)
    os.write(fd, b"\x1b")
    _, status = os.waitpid(pid, 0)
    os.close(fd)
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError(f"tavi exited with {os.waitstatus_to_exitcode(status)}")
    return elapsed_ms, rss


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/test/tavi"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    results = [one_run(binary) for _ in range(runs)]
    times = [t for t, _ in results]
    peaks = [r for _, r in results]
    print(f"runs: {runs}")
    print(f"start-up to the drawn main dialog: median {statistics.median(times):.1f} ms, "
          f"max {max(times):.1f} ms (goal: under 50 ms)")
    print(f"peak resident memory in text mode: {max(peaks) / 1024:.1f} MiB (goal: under 10 MB)")


if __name__ == "__main__":
    main()
