#!/usr/bin/env python3
"""Key latency in the terminal: from a key written to tavi's pseudo-terminal to the first byte
of its answer on the screen, side by side with another build, in turns.

Two places where nothing else is drawn meanwhile, so that the first byte after the key is the
answer to it: the main dialog (Down and Up in turns, the focus moving in the element counts)
and a held Bubble Sort film of 50 elements in the terminal (+ and - in turns, the status line's
speed changing). Each program runs on a pseudo-terminal of 80x25 without a display; a key is
written 60 ms after the answer to the last one has ended. Medians and the 90th percentile.

    benchmarks/key_latency.py build/test/tavi [--baseline OTHER_TAVI] [--keys N] [--rounds N]
"""
import argparse
import os
import select
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from film_run import DOWN, ENTER, HEADLINE, UP, Session  # noqa: E402


def quiet(session, seconds):
    """Reads until the program has written nothing for that long."""
    while select.select([session.fd], [], [], seconds)[0]:
        os.read(session.fd, 65536)


def answer_micros(session, key):
    quiet(session, 0.06)
    start = time.perf_counter()
    os.write(session.fd, key)
    if not select.select([session.fd], [], [], 2)[0]:
        raise RuntimeError(f"no answer to {key!r} within 2 s")
    elapsed = (time.perf_counter() - start) * 1e6
    os.read(session.fd, 65536)
    return elapsed


def one_round(binary, keys):
    session = Session(binary, None)
    session.wait_for(HEADLINE, 5)
    pairs = range(2 * (keys // 2))  # Down and Up as often: the focus back where it began
    dialog = [answer_micros(session, DOWN if i % 2 == 0 else UP) for i in pairs]
    session.keys([ENTER])
    session.pump(1.0)
    session.keys([b"p"])
    session.pump(0.5)
    film = [answer_micros(session, b"+" if i % 2 == 0 else b"-") for i in pairs]
    session.keys([b"p", b"++++"])
    session.wait_for(b"Auswertung", 60)
    session.end(2)
    return dialog, film


def text(micros):
    ordered = sorted(micros)
    return (f"median {statistics.median(ordered) / 1000:6.3f} ms, "
            f"p90 {ordered[int(0.9 * (len(ordered) - 1))] / 1000:6.3f} ms")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tavi")
    parser.add_argument("--baseline", help="another tavi to set beside it")
    parser.add_argument("--keys", type=int, default=40)
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    binaries = [("tavi", args.tavi)] + ([("baseline", args.baseline)] if args.baseline else [])
    found = {label: ([], []) for label, _ in binaries}
    for _ in range(args.rounds):
        for label, binary in binaries:
            dialog, film = one_round(binary, args.keys)
            found[label][0].extend(dialog)
            found[label][1].extend(film)
    print(f"key -> first byte of the answer, {args.rounds} rounds of {args.keys} keys each, "
          "in turns; 80x25 pseudo-terminal, no display")
    for label, _ in binaries:
        print(f"{label:9} main dialog (Down/Up): {text(found[label][0])}; "
              f"held terminal film (+/-): {text(found[label][1])}")
    if args.baseline:
        for place in (0, 1):
            ratio = (statistics.median(found["tavi"][place]) /
                     statistics.median(found["baseline"][place]))
            print(f"tavi / baseline, {('main dialog', 'held film')[place]}: {ratio:.2f}")


if __name__ == "__main__":
    main()
