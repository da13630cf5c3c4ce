#!/usr/bin/env python3
"""Enter -> the first picture of each film in the window, seen by an observer of the X server
of its own (x_watch: the server's damage events and the window's picture read back), and
whether a film's first picture is ever black.

tavi runs on a pseudo-terminal of 80x25 (as in film_run.py) with DISPLAY set; the run is chosen
in a fresh main dialog and started with Enter, whose time is the first film's start. A later
film starts when the window's title first names it, or, where each film has a window of its
own, when the window of the film before goes (whichever comes first). Its first picture is the
first change of the window's picture after its start; if that, or what a window shows as soon as
it is mapped, is all black, that counts as a black frame. Runs of each binary in turns.

    benchmarks/first_picture.py build/test/tavi :77 [--baseline OTHER_TAVI] [--runs N]
        [--run quick|selection|four]
"""
import argparse
import os
import statistics
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from film_run import DOWN, ENTER, HEADLINE, RESULTS, SPACE, TAB, UP, Session  # noqa: E402

RUNS = {
    # 50 elements, Bubble Sort off, then the rows wanted (Down to each, Space).
    "selection": ([UP] * 3 + [TAB, TAB, SPACE] + [DOWN] * 7 + [SPACE], ["Selection Sort"]),
    "quick": ([UP] * 3 + [TAB, TAB, SPACE] + [DOWN] * 4 + [SPACE], ["Quick Sort (rekursiv)"]),
    "four": ([UP] * 3 + [TAB, TAB, SPACE] + [DOWN] * 4 + [SPACE] + [DOWN] * 3 + [SPACE] +
             [DOWN] * 2 + [SPACE] + [DOWN] + [SPACE],
             ["Quick Sort (rekursiv)", "Selection Sort", "Heap Sort (bottom up)",
              "Merge Sort (iterativ)"]),
}


def watch(x_watch, display):
    env = dict(os.environ, DISPLAY=display)
    watcher = subprocess.Popen([x_watch], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env,
                               text=True)
    assert watcher.stdout.readline().startswith("ready")
    # Read as it comes: a full pipe would stop the observer, and with it the times it reads.
    watcher.lines = []
    watcher.reader = threading.Thread(target=lambda: watcher.lines.extend(watcher.stdout))
    watcher.reader.start()
    return watcher


def one_run(binary, display, x_watch, keys, films):
    watcher = watch(x_watch, display)
    session = Session(binary, display)
    session.wait_for(HEADLINE, 5)
    session.keys(keys)
    session.pump(0.3)
    enter = time.monotonic() * 1e6
    session.keys([ENTER])
    session.wait_for(RESULTS, 300)
    session.pump(0.3)
    session.end(2)
    watcher.stdin.close()
    watcher.wait()
    watcher.reader.join()
    lines = [line.rstrip("\n").split(" ", 3) for line in watcher.lines]
    return analyse(lines, enter, films), unlit_after_mapping(lines)


def unlit_after_mapping(lines):
    """For each window made: milliseconds from its mapping to its first picture with anything
    in it, the time it stands on the display showing nothing of its own."""
    spans = []
    for line in lines:
        if line[0] != "mapped":
            continue
        window, mapped = line[1], int(line[2])
        shown = [int(l[2]) for l in lines if l[0] == "picture" and l[1] == window
                 and int(l[2]) >= mapped and not l[3].startswith("unmapped")
                 and int(l[3].split()[0]) > 0]
        if shown:
            spans.append((min(shown) - mapped) / 1000)
    return spans


def analyse(lines, enter, films):
    """Per film: milliseconds from its start to its first picture, and whether that was black."""
    starts = [enter]
    for name in films[1:]:
        after = starts[-1]
        titled = [int(l[2]) for l in lines
                  if l[0] == "title" and int(l[2]) > after and l[3].startswith(name)]
        gone = [int(l[2]) for l in lines if l[0] == "gone" and int(l[2]) > after + 500000]
        starts.append(min(titled[:1] + gone[:1]) if titled or gone else None)
    results = []
    for start in starts:
        if start is None:
            results.append((None, False))
            continue
        shown = [l for l in lines if l[0] == "picture" and int(l[2]) >= start]
        if not shown or shown[0][3].startswith("unmapped"):
            results.append((None, False))
            continue
        lit_shown = [l for l in shown if int(l[3].split()[0]) > 0]
        black = int(shown[0][3].split()[0]) == 0
        results.append(((int(lit_shown[0][2]) - start) / 1000 if lit_shown else None, black))
    return results


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tavi")
    parser.add_argument("display")
    parser.add_argument("--baseline", help="another tavi to set beside it")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--run", default="four", choices=RUNS)
    parser.add_argument("--x-watch", default=os.path.join(
        os.path.dirname(os.path.abspath(sys.argv[0])), "..", "build", "test", "benchmarks",
        "x_watch"))
    args = parser.parse_args()
    keys, films = RUNS[args.run]
    binaries = [("tavi", args.tavi)] + ([("baseline", args.baseline)] if args.baseline else [])
    found = {label: [[] for _ in films] for label, _ in binaries}
    black = {label: 0 for label, _ in binaries}
    unlit = {label: [] for label, _ in binaries}
    for _ in range(args.runs):
        for label, binary in binaries:
            per_film, spans = one_run(binary, args.display, args.x_watch, keys, films)
            for film, (millis, was_black) in enumerate(per_film):
                found[label][film].append(millis)
                black[label] += was_black
            unlit[label] += spans
    print(f"Enter -> first picture, {args.runs} runs of {', '.join(films)} at 50 elements, "
          "in turns; ms")
    for label, _ in binaries:
        every = [m for film in found[label] for m in film if m is not None]
        missing = sum(1 for film in found[label] for m in film if m is None)
        within = sum(1 for m in every if m <= 30)
        print(f"{label:9} all films: median {statistics.median(every):6.1f}, "
              f"p95 {sorted(every)[int(0.95 * (len(every) - 1))]:6.1f}, max {max(every):6.1f}; "
              f"{within} of {len(every)} within 30 ms; black first {black[label]}; "
              f"not seen {missing}")
        if unlit[label]:
            print(f"{'':9} a new window mapped before its first picture: median "
                  f"{statistics.median(unlit[label]):5.1f} ms, max {max(unlit[label]):5.1f} ms "
                  f"({len(unlit[label])} windows)")
        for film, name in enumerate(films):
            seen = [m for m in found[label][film] if m is not None]
            if seen:
                print(f"{'':9}   {name:24} median {statistics.median(seen):6.1f}, "
                      f"min {min(seen):6.1f}, max {max(seen):6.1f}")


if __name__ == "__main__":
    main()
