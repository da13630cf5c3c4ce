#!/usr/bin/env python3
"""Start-up of tavi to its first drawn main dialog and its peak resident memory in text mode,
side by side with a 14-item `dialog --checklist` (the same size of task for a plain curses
program), and optionally with another build of tavi.

Each program runs on a pseudo-terminal of 80x25 without a display, in turns (tavi, dialog, the
other tavi, tavi, ...), so that the machine's load falls on all alike. For each run the time from
the start of the process until its headline has been written is measured, and the peak resident
set size (VmHWM) is read while the dialog stands; then Esc ends it. Medians and their ratios.

    benchmarks/startup.py build/test/tavi [runs] [--baseline OTHER_TAVI] [--arguments=--sound]

--arguments gives both tavis those arguments (split at spaces), e.g. the dialog's own options.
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

HEADLINE = "Demonstration von Sortieralgorithmen"
ALGORITHMS = ["Bubble Sort", "Bubble Sort (optimiert)", "Ripple Sort", "Shaker Sort",
              "Quick Sort (rekursiv)", "Quick Sort (iterativ)", "Insertion Sort", "Selection Sort",
              "Heap Sort (top down)", "Heap Sort (bottom up)", "Merge Sort (iterativ)",
              "Shell Sort", "Radix Exchange Sort", "Straight Radix Sort"]


def dialog_command():
    items = []
    for number, label in enumerate(ALGORITHMS, 1):
        items += [str(number), label, "on" if number == 1 else "off"]
    return ["dialog", "--title", HEADLINE, "--checklist", "Algorithmen", "22", "60", "14"] + items


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def one_run(argv, expected_status):
    start = time.perf_counter()
    pid, fd = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "xterm-256color"
        os.environ.pop("DISPLAY", None)
        os.environ.pop("WAYLAND_DISPLAY", None)
        os.execvp(argv[0], argv)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    seen = b""
    while HEADLINE.encode() not in seen:
        ready, _, _ = select.select([fd], [], [], 5)
        if not ready:
            raise RuntimeError(f"{argv[0]}: no headline within 5 s")
        seen += os.read(fd, 65536)
    elapsed_ms = (time.perf_counter() - start) * 1000
    rss = peak_rss_kib(pid)
    os.write(fd, b"\x1b")
    while True:  # read the goodbye, so that the program's writes never block
        ready, _, _ = select.select([fd], [], [], 0.5)
        if not ready:
            break
        try:
            if not os.read(fd, 65536):
                break
        except OSError:
            break
    _, status = os.waitpid(pid, 0)
    os.close(fd)
    code = os.waitstatus_to_exitcode(status)
    if code not in expected_status:
        raise RuntimeError(f"{argv[0]} exited with {code}")
    return elapsed_ms, rss


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tavi", nargs="?", default="build/test/tavi")
    parser.add_argument("runs", nargs="?", type=int, default=20)
    parser.add_argument("--baseline", help="another tavi to set beside it")
    parser.add_argument("--arguments", default="", help="arguments for both tavis")
    args = parser.parse_args()
    extra = args.arguments.split()
    programs = [("tavi", [args.tavi] + extra, {0}),
                ("dialog --checklist", dialog_command(), {0, 255})]
    if args.baseline:
        programs.append(("baseline tavi", [args.baseline] + extra, {0}))
    results = {name: [] for name, _, _ in programs}
    for _ in range(args.runs):
        for name, argv, expected in programs:
            results[name].append(one_run(argv, expected))

    print(f"runs: {args.runs} each, in turns; 80x25 pseudo-terminal, no display; tavi's "
          f"arguments: {' '.join(extra) or 'none'}")
    medians = {}
    for name, _, _ in programs:
        times = [t for t, _ in results[name]]
        peaks = [r for _, r in results[name]]
        medians[name] = (statistics.median(times), max(peaks) / 1024)
        print(f"{name:20} start-up to the drawn dialog: median {statistics.median(times):5.1f} ms,"
              f" min {min(times):5.1f}, max {max(times):5.1f}; peak resident {max(peaks) / 1024:4.1f}"
              f" MiB")
    tavi, dialog = medians["tavi"], medians["dialog --checklist"]
    print(f"tavi / dialog: start-up {tavi[0] / dialog[0]:.2f} (goal 1.1), peak memory "
          f"{tavi[1] / dialog[1]:.2f} (goal 1.2)")
    if args.baseline:
        base = medians["baseline tavi"]
        print(f"baseline / dialog: start-up {base[0] / dialog[0]:.2f}, peak memory "
              f"{base[1] / dialog[1]:.2f}")


if __name__ == "__main__":
    main()
