#!/usr/bin/env python3
"""Whether a run's time depends on how often it was repeated, for two builds side by side.

For each binary (the program before and after, say) and each --min-ms given, runs
`tavi --report --degrees unsortiert --counts 300,...,5000 --seed SEED --format json`, the binaries
and the levels alternating, in ROUNDS rounds, pinned to the given CPUs with taskset; a cell's
median at a level is the median of its medians over the rounds, so that a slower spell of a shared
machine, which slows every cell of the series it falls into, weighs less. Then, per binary:

- agreement: for every cell the largest difference between the medians at the different --min-ms
  (max/min - 1), how many cells differ by 15 % or more, and the worst ones;
- growth at --min-ms 20 (the default): the time slope of Heap Sort (top down) against its count
  slope over 300..5000, and per algorithm the largest ratio of time growth to count growth between
  two neighbouring counts.

    benchmarks/report_acceptance.py OLD_TAVI NEW_TAVI [cpus] [rounds] [min-ms...]
    benchmarks/report_acceptance.py /tmp/before/tavi build/test/tavi 0,1 3 0 20 200

With TAVI_ACCEPTANCE_CELLS=1 it also prints every cell's medians.
"""
import json
import math
import os
import statistics
import subprocess
import sys
import tempfile

SEED = 42
COUNTS = "300,600,1250,2500,5000"
LIMIT = 0.15


def series(binary, cpus, min_ms, path):
    command = ["taskset", "-c", cpus, binary, "--report", "--degrees", "unsortiert", "--counts",
               COUNTS, "--seed", str(SEED), "--min-ms", str(min_ms), "--format", "json",
               "--output", path]
    subprocess.run(command, check=True, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(path) as output:
        report = json.load(output)
    return {(m["algorithmus"], m["elemente"]): m for m in report["messungen"]}


def combined(runs):
    """The cells of several series, each with the median of its medians."""
    cells = {}
    for key, first in runs[0].items():
        cell = dict(first)
        cell["median_ns"] = statistics.median(run[key]["median_ns"] for run in runs)
        cells[key] = cell
    return cells


def slope(points):
    xs = [math.log(x) for x, _ in points]
    ys = [math.log(y) for _, y in points]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    return (sum((x - mx) * (y - my) for x, y in zip(xs, ys)) /
            sum((x - mx) ** 2 for x in xs))


def growth(rows):
    algorithms = sorted({a for a, _ in rows}, key=lambda a: min(
        m["algorithmus_nr"] for (b, _), m in rows.items() if b == a))
    lines = []
    for algorithm in algorithms:
        cells = sorted((n, m) for (a, n), m in rows.items() if a == algorithm)
        worst = 0.0
        for (n0, m0), (n1, m1) in zip(cells, cells[1:]):
            counts = (m1["vergleiche"] + m1["operationen"]) / (m0["vergleiche"] + m0["operationen"])
            times = m1["median_ns"] / m0["median_ns"]
            worst = max(worst, times / counts)
        count_slope = slope([(n, m["vergleiche"] + m["operationen"]) for n, m in cells])
        time_slope = slope([(n, m["median_ns"]) for n, m in cells])
        lines.append((algorithm, count_slope, time_slope, worst))
    return lines


def main():
    old, new = sys.argv[1], sys.argv[2]
    cpus = sys.argv[3] if len(sys.argv) > 3 else "0,1"
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    levels = [int(x) for x in sys.argv[5:]] or [0, 20, 200]
    measured = {old: {level: [] for level in levels}, new: {level: [] for level in levels}}
    print(f"load average before: {os.getloadavg()}", flush=True)
    with tempfile.TemporaryDirectory() as work:
        for round_number in range(rounds):
            for level in levels:
                for name, binary in (("old", old), ("new", new)):
                    path = f"{work}/{name}{level}.json"
                    measured[binary][level].append(series(binary, cpus, level, path))
            print(f"round {round_number + 1} of {rounds}, load {os.getloadavg()}", flush=True)
    results = {binary: {level: combined(runs) for level, runs in by_level.items()}
               for binary, by_level in measured.items()}
    for name, binary in (("before", old), ("after", new)):
        by_level = results[binary]
        keys = sorted(by_level[levels[0]], key=lambda k: (k[0], k[1]))
        spreads = []
        for key in keys:
            medians = [by_level[level][key]["median_ns"] for level in levels]
            spreads.append((max(medians) / min(medians) - 1, key, medians))
        spreads.sort(reverse=True)
        over = sum(s >= LIMIT for s, _, _ in spreads)
        print(f"\n{name}: {over} of {len(spreads)} cells differ by {LIMIT:.0%} or more between "
              f"--min-ms {', '.join(map(str, levels))}")
        for spread, (algorithm, n), medians in spreads[:10]:
            times = " / ".join(f"{m / 1000:.1f}" for m in medians)
            print(f"  {spread * 100:6.1f} %  {algorithm}, {n}: {times} µs")
        if os.environ.get("TAVI_ACCEPTANCE_CELLS"):
            for spread, (algorithm, n), medians in sorted(spreads, key=lambda s: s[1]):
                times = " / ".join(f"{m / 1000:.1f}" for m in medians)
                print(f"    {algorithm:24} {n:5} {spread * 100:6.1f} %  {times} µs")
        default = 20 if 20 in levels else levels[0]
        print(f"{name}: growth at --min-ms {default}: count slope, time slope, worst time growth / "
              f"count growth between neighbouring counts")
        for algorithm, count_slope, time_slope, worst in growth(by_level[default]):
            print(f"  {algorithm:24} {count_slope:5.2f} {time_slope:5.2f} {worst:5.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
