#!/usr/bin/env python3
"""Checks that check_manual_page.py finds a page that no longer matches the program.

Each case changes one text of the real page in a copy and expects the check to
fail with the message that names it; the real page itself must pass.

    check_manual_page_test.py --tavi build/test/tavi --page docs/tavi.1
"""
import argparse
import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).with_name("check_manual_page.py")

# What is wrong, the text of the page and its replacement, a part of the message.
CASES = [
    ("a name differs", "9 Heap Sort (top down)", "9 Heap Sort (top-down)",
     'the manual page lists algorithm 9 "Heap Sort (top-down)"'),
    ("an algorithm too many", "14 Straight Radix Sort.", "14 Straight Radix Sort, 15 Bogo Sort.",
     'the manual page lists algorithm 15 "Bogo Sort"'),
    ("an algorithm missing", "13 Radix Exchange Sort,\n14 Straight Radix Sort.",
     "13 Radix Exchange Sort.", 'tavi --help lists algorithm 14 "Straight Radix Sort"'),
    ("numbers swapped", "1 Bubble Sort, 2 Bubble Sort (optimiert)",
     "2 Bubble Sort, 1 Bubble Sort (optimiert)", 'tavi --help lists algorithm 1 "Bubble Sort"'),
    ("the range of numbers", "Nummern 1 bis 14", "Nummern 1 bis 15", '"Nummern 1 bis 15"'),
    ("the default in words", "Vorgabe: alle vierzehn", "Vorgabe: alle fünfzehn",
     '"Vorgabe: alle fünfzehn"'),
    ("the count in the description", "das vierzehn Sortierverfahren",
     "das fünfzehn Sortierverfahren", '"fünfzehn Sortierverfahren"'),
    ("the count in the dialog's choice", "der vierzehn Algorithmen", "der dreizehn Algorithmen",
     '"der dreizehn Algorithmen"'),
    ("the count in digits", "(14 Algorithmen", "(15 Algorithmen", '"(15 Algorithmen"'),
    ("a film key missing", ".TP\n.B L\nschaltet die Lehransicht", "schaltet die Lehransicht",
     "tavi --help lists the film key L, the manual page does not"),
    ("a film key the program lacks", ".TP\n.B T\n", ".TP\n.B Q\nbeendet.\n.TP\n.B T\n",
     "the manual page lists the film key Q, tavi --help does not"),
]


def check(tavi, page_text):
    with tempfile.NamedTemporaryFile("w", suffix=".1", encoding="utf-8") as page:
        page.write(page_text)
        page.flush()
        return subprocess.run([sys.executable, str(CHECK), "--tavi", tavi, "--page", page.name],
                              capture_output=True, text=True, check=False)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tavi", required=True)
    parser.add_argument("--page", required=True)
    args = parser.parse_args()
    page = pathlib.Path(args.page).read_text(encoding="utf-8")
    failures = []
    real = check(args.tavi, page)
    if real.returncode != 0:
        failures.append(f"the real page fails: {real.stdout}{real.stderr}")
    for what, text, replacement, message in CASES:
        if text not in page:
            failures.append(f"{what}: the page no longer holds \"{text}\"; update the case")
            continue
        result = check(args.tavi, page.replace(text, replacement, 1))
        if result.returncode == 0 or message not in result.stdout:
            failures.append(f"{what}: expected a failure naming {message}, got "
                            f"{result.returncode}: {result.stdout}{result.stderr}")
    for failure in failures:
        print(failure)
    if failures:
        sys.exit(1)
    print(f"the real page passes, {len(CASES)} wrong pages fail")


if __name__ == "__main__":
    main()
