#!/usr/bin/env python3
"""The default measurement series, run several times: its wall time and how far its timings move.

Runs `tavi --report --seed SEED --format json` (all 14 algorithms x 7 degrees x 7 counts) the given
number of times one after another, pinned to the given CPUs with taskset. For every row whose
median is above 1 ms in any run it takes the largest difference between two runs, median to
median, relative to the smaller one, prints the largest of them (with the difference of the
minima beside it), and checks that the counts of every row are the same in every run. Exit code 1 if a run takes 30 s or more, a row differs by 10 % or more, or a count differs.

    benchmarks/report_repeat.py build/test/tavi [runs] [cpus] [extra tavi options...]
    benchmarks/report_repeat.py build/test/tavi 3 0,1
"""
import json
import subprocess
import sys
import tempfile
import time

SEED = 4242
WALL_LIMIT_S = 30.0
SPREAD_LIMIT = 0.10
ROW_FLOOR_NS = 1_000_000


def one_run(binary, cpus, extra, path):
    command = ["taskset", "-c", cpus, binary, "--report", "--seed", str(SEED), "--format", "json",
               "--output", path] + extra
    start = time.perf_counter()
    subprocess.run(command, check=True, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    with open(path) as output:
        report = json.load(output)
    rows = {(m["algorithmus"], m["sortiergrad"], m["elemente"]): m for m in report["messungen"]}
    return wall, rows


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/test/tavi"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 2
    cpus = sys.argv[3] if len(sys.argv) > 3 else "0,1"
    extra = sys.argv[4:]
    results = []
    with tempfile.TemporaryDirectory() as work:
        for run in range(runs):
            wall, rows = one_run(binary, cpus, extra, f"{work}/run{run}.json")
            print(f"run {run + 1}: {wall:.1f} s wall, {len(rows)} rows")
            results.append((wall, rows))

    failed = False
    first = results[0][1]
    spreads = []
    for key, row in first.items():
        medians = [rows[key]["median_ns"] for _, rows in results]
        minima = [rows[key]["minimum_ns"] for _, rows in results]
        counts = {(rows[key]["vergleiche"], rows[key]["operationen"]) for _, rows in results}
        if len(counts) != 1:
            print(f"counts differ: {key}: {counts}")
            failed = True
        if max(medians) > ROW_FLOOR_NS:
            spreads.append((max(medians) / min(medians) - 1, key, medians, row["laeufe"],
                            max(minima) / min(minima) - 1))
    spreads.sort(reverse=True)
    print(f"{len(spreads)} rows above 1 ms; the largest differences, median to median:")
    for spread, key, medians, runs_of_row, minimum_spread in spreads[:8]:
        times = " / ".join(f"{m / 1e6:.3f}" for m in medians)
        print(f"  {spread * 100:5.1f} %  {key[0]}, {key[1]}, {key[2]}: {times} ms "
              f"({runs_of_row} runs; minima {minimum_spread * 100:.1f} % apart)")
    over = sum(spread >= SPREAD_LIMIT for spread, *_ in spreads)
    print(f"{over} of {len(spreads)} rows differ by {SPREAD_LIMIT * 100:.0f} % or more")
    if spreads and spreads[0][0] >= SPREAD_LIMIT:
        failed = True
    slowest = max(wall for wall, _ in results)
    print(f"slowest run {slowest:.1f} s (limit {WALL_LIMIT_S:.0f} s)")
    if slowest >= WALL_LIMIT_S:
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
