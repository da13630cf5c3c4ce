#!/bin/bash
# The command line and the measurement series of the built binary: exit codes,
# what goes to standard output and to standard error, the tables in every
# format, the plots, and the progress bar in a terminal (and none without one).
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"

tavi=$1
work="$E2E_DIR/report"
mkdir -p "$work"

# run WORDS...: runs tavi without a terminal (stdin from /dev/null, no TERM);
# leaves the exit code in $code and the outputs in $work/out and $work/err.
run() {
    env -u TERM -u DISPLAY "$tavi" "$@" </dev/null >"$work/out" 2>"$work/err"
    code=$?
}

# --- help and version: standard output only, exit 0 ---------------------------
for help in -h --help; do
    run "$help"
    e2e_expect_eq "$code" 0 "exit code of $help"
    e2e_expect_eq "$(head -n 1 "$work/out")" "tavi – Demonstration von Sortieralgorithmen" "$help"
    grep -q '^Aufruf: tavi \[--sound\] \[--teaching\]$' "$work/out" || e2e_fail "$help: no usage line"
    grep -qF -- '--report' "$work/out" || e2e_fail "$help: no --report"
    [ -s "$work/err" ] && e2e_fail "$help wrote to standard error"
done
run --version
e2e_expect_eq "$code" 0 "exit code of --version"
grep -qxE 'tavi [0-9]+\.[0-9]+\.[0-9]+' "$work/out" || e2e_fail "--version: $(cat "$work/out")"
[ -s "$work/err" ] && e2e_fail "--version wrote to standard error"

# --- wrong calls: exit 2, the German message and the usage on standard error ---
while IFS='|' read -r words message; do
    # shellcheck disable=SC2086
    run $words
    e2e_expect_eq "$code" 2 "exit code of '$words'"
    e2e_expect_eq "$(head -n 1 "$work/err")" "$message" "message for '$words'"
    grep -q '^Aufruf: tavi \[--sound\] \[--teaching\]$' "$work/err" || e2e_fail "'$words': no usage on standard error"
    [ -s "$work/out" ] && e2e_fail "'$words' wrote to standard output"
done <<'CASES'
--foo|tavi: unbekannte Option „--foo“
foo|tavi: unerwartetes Argument „foo“
--report --seed|tavi: --seed braucht einen Wert
--report --seed 12x|tavi: ungültiger Wert für --seed: „12x“ ist keine ganze Zahl von 0 bis 4294967295
--report --counts 50,70|tavi: ungültiger Wert für --counts: „70“ ist keine der Elementanzahlen 50, 100, 300, 600, 1250, 2500, 5000
--report --format yaml|tavi: ungültiger Wert für --format: „yaml“ ist keines der Formate text, markdown, csv, json
--plots bilder|tavi: --plots gilt nur zusammen mit --report
CASES

# --- a file that cannot be written: exit 1 at once ------------------------------
run --report --output "$work/fehlt/x.txt"
e2e_expect_eq "$code" 1 "exit code with an output file in a missing folder"
grep -qF "nicht schreiben" "$work/err" || e2e_fail "no message for the output file"

# --- in a terminal: printed like any command, the screen left as it is ---------
e2e_start 100 40 "$(printf '%q' "$tavi") --help"
e2e_wait_for "Exit-Status: 0"
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code of --help in a terminal"
e2e_expect_eq "$(e2e_alternate_screen)" 0 "no full-screen mode for --help"
e2e_stty_restored || e2e_fail "terminal settings changed by --help"

# --- the whole default series, twice with one seed: same counts ----------------
run --report --seed 4242 --min-ms 0 --format csv --output "$work/series.csv"
e2e_expect_eq "$code" 0 "exit code of the CSV series"
[ -s "$work/err" ] && e2e_fail "the series wrote to standard error without a terminal: $(cat "$work/err")"
[ -s "$work/out" ] && e2e_fail "the series wrote to standard output besides its file"
run --report --seed 4242 --min-ms 0 --format json
e2e_expect_eq "$code" 0 "exit code of the JSON series"
cp "$work/out" "$work/series.json"
python3 - "$work/series.csv" "$work/series.json" <<'PYTHON' || e2e_fail "CSV and JSON of the series"
import csv, json, sys
rows = list(csv.DictReader(open(sys.argv[1], encoding="utf-8")))
report = json.load(open(sys.argv[2], encoding="utf-8"))
columns = ["algorithmus_nr", "algorithmus", "sortiergrad_nr", "sortiergrad", "elemente",
           "vergleiche", "operationen", "laeufe", "median_ns", "minimum_ns",
           "wachstum_zaehlung", "wachstum_laufzeit", "seed"]
assert list(rows[0].keys()) == columns, rows[0].keys()
assert len(rows) == 14 * 7 * 7, len(rows)
cells = {(int(r["algorithmus_nr"]), int(r["sortiergrad_nr"]), int(r["elemente"])) for r in rows}
assert cells == {(a, d, n) for a in range(1, 15) for d in range(1, 8)
                 for n in (50, 100, 300, 600, 1250, 2500, 5000)}
for r in rows:
    assert r["seed"] == "4242"
    assert int(r["laeufe"]) >= 3 and 0 < int(r["minimum_ns"]) <= int(r["median_ns"]), r
assert report["schema"] == 1 and report["seed"] == 4242 and report["min_ms"] == 0
assert len(report["messungen"]) == len(rows) and len(report["wachstum"]) == 14 * 7
for r, m in zip(rows, report["messungen"]):
    for key in ("algorithmus", "sortiergrad", "elemente", "vergleiche", "operationen"):
        assert str(m[key]) == r[key], (key, m, r)
growth = {(g["algorithmus"], g["sortiergrad"]): g for g in report["wachstum"]}
assert 1.95 < growth[("Bubble Sort", "unsortiert")]["wachstum_zaehlung"] < 2.05
assert 1.05 < growth[("Heap Sort (top down)", "unsortiert")]["wachstum_zaehlung"] < 1.25
PYTHON

# --- text and markdown ------------------------------------------------------------
run --report --seed 4242 --algorithms 1,9 --degrees 1 --counts 50,5000 --min-ms 0
e2e_expect_eq "$code" 0 "exit code of the text table"
grep -q '^Messreihe: 2 Algorithmen × 1 Sortiergrad × 2 Elementanzahlen, Seed 4242' "$work/out" ||
    e2e_fail "text: no headline"
grep -qE '^Heap Sort \(top down\) +5000 ' "$work/out" || e2e_fail "text: no row of Heap Sort"
run --report --seed 4242 --algorithms 1 --degrees 1 --counts 50 --min-ms 0 --format markdown
grep -qE '^\| Bubble Sort \| 50 \| 1225 \| [0-9]+ \| [0-9]+ \|' "$work/out" || e2e_fail "markdown row"

# --- plots: a PNG and an SVG per degree, of the stated size -------------------------
run --report --seed 4242 --degrees 1,7 --counts 50,600,5000 --min-ms 0 --plots "$work/bilder"
e2e_expect_eq "$code" 0 "exit code with plots"
python3 - "$work/bilder" <<'PYTHON' || e2e_fail "the plots"
import os, struct, sys, xml.etree.ElementTree as tree
folder = sys.argv[1]
assert sorted(os.listdir(folder)) == ["2-elem-einsortieren.png", "2-elem-einsortieren.svg",
                                      "unsortiert.png", "unsortiert.svg"], os.listdir(folder)
for stem in ("unsortiert", "2-elem-einsortieren"):
    png = open(os.path.join(folder, stem + ".png"), "rb").read()
    assert png[:8] == b"\x89PNG\r\n\x1a\n" and png[12:16] == b"IHDR"
    assert struct.unpack(">II", png[16:24]) == (1400, 1000)
    svg = tree.parse(os.path.join(folder, stem + ".svg")).getroot()
    assert svg.tag.endswith("svg") and svg.get("width") == "1400px" and svg.get("height") == "1000px"
PYTHON

# --- the picture module: beside the program or in lib/tavi/, else exit 1 at once ---
module="$(dirname "$tavi")/tavi-plots.so"
[ -f "$module" ] || e2e_fail "the picture module $module was not built beside tavi"
options=$(dirname "$tavi")/tavi-options
mkdir -p "$work/alone" "$work/usr/bin" "$work/usr/lib/tavi" "$work/bare"
cp "$tavi" "$options" "$work/alone/"
cp "$tavi" "$work/usr/bin/tavi"
cp "$options" "$module" "$work/usr/lib/tavi/"
env -u TERM "$work/alone/tavi" --report --counts 50 --min-ms 0 --plots "$work/p1" \
    </dev/null >"$work/out" 2>"$work/err"
e2e_expect_eq "$?" 1 "exit code without the picture module"
grep -qF "das Bildmodul tavi-plots.so fehlt" "$work/err" || e2e_fail "message: $(cat "$work/err")"
[ -e "$work/p1" ] && e2e_fail "measured although the pictures could not be drawn"
env -u TERM "$work/usr/bin/tavi" --report --counts 50,100 --degrees 1 --min-ms 0 \
    --plots "$work/p2" </dev/null >"$work/out" 2>"$work/err"
e2e_expect_eq "$?" 0 "exit code with the module in lib/tavi/"
[ -s "$work/p2/unsortiert.png" ] || e2e_fail "no picture from the module in lib/tavi/"
env -u TERM "$work/alone/tavi" --report --counts 50 --min-ms 0 </dev/null >"$work/out" 2>"$work/err"
e2e_expect_eq "$?" 0 "exit code of a table without pictures and without the module"

# tavi runs its options program from beside it or from lib/tavi/ (above); without
# it tavi says so and ends with 1, and still starts the dialog without options
# or with only the dialog's own flags.
cp "$tavi" "$work/bare/tavi"
env -u TERM "$work/bare/tavi" --version </dev/null >"$work/out" 2>"$work/err"
e2e_expect_eq "$?" 1 "exit code without tavi-options"
grep -qF "tavi: tavi-options fehlt" "$work/err" || e2e_fail "message: $(cat "$work/err")"
[ -s "$work/out" ] && e2e_fail "wrote to standard output without tavi-options"
e2e_start 80 25 "$(printf '%q' "$work/bare/tavi")"
e2e_wait_for "Demonstration von Sortieralgorithmen"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code of the dialog without tavi-options"
e2e_start 80 25 "$(printf '%q' "$work/bare/tavi") --teaching --sound"
e2e_wait_for "Demonstration von Sortieralgorithmen"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code of the dialog with its own flags, without tavi-options"

# --- the progress bar: on a terminal while it measures, then gone ------------------
# Each of the five passes measures for 2.5 s at least: the program is stopped
# within that time of the series while the test reads the bar.
e2e_mark
e2e_start 120 10 "$(printf '%q' "$tavi") --report --algorithms 1 --degrees 1 --counts 5000 --min-ms 2500 --output $(printf '%q' "$work/bar.txt")"
e2e_wait_for "/5: Bubble Sort, unsortiert, 5000 Elemente" 10
e2e_freeze_within 12500 "the measurement series"
e2e_expect_screen "Durchgang " "the pass"
e2e_expect_screen "%  " "the share done"
e2e_thaw
e2e_expect_eq "$(e2e_wait_exit 30)" 0 "exit code with the progress bar"
e2e_expect_no_screen "Durchgang" "the bar after the end"
grep -qE '^Bubble Sort +5000 ' "$work/bar.txt" || e2e_fail "the table beside the progress bar"

echo "PASS: command line and measurement series"
