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
    grep -q '^Aufruf: tavi \[--sound\] \[--teaching\] \[--race\] \[--race-pace TAKT\] \[--seed N\]$' "$work/out" || e2e_fail "$help: no usage line"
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
    grep -q '^Aufruf: tavi \[--sound\] \[--teaching\] \[--race\] \[--race-pace TAKT\] \[--seed N\]$' "$work/err" || e2e_fail "'$words': no usage on standard error"
    [ -s "$work/out" ] && e2e_fail "'$words' wrote to standard output"
done <<'CASES'
--foo|tavi: unbekannte Option „--foo“
foo|tavi: unerwartetes Argument „foo“
--report --seed|tavi: --seed braucht einen Wert
--report --seed 12x|tavi: ungültiger Wert für --seed: „12x“ ist keine ganze Zahl von 0 bis 4294967295
--report --counts 50,70|tavi: ungültiger Wert für --counts: „70“ ist keine der Elementanzahlen 50, 100, 300, 600, 1250, 2500, 5000
--report --format yaml|tavi: ungültiger Wert für --format: „yaml“ ist keines der Formate text, markdown, csv, json
--plots bilder|tavi: --plots gilt nur zusammen mit --report
--report --seed 1 --seed 2|tavi: --seed ist mehrfach angegeben
--report --report|tavi: --report ist mehrfach angegeben
--version --foo|tavi: unbekannte Option „--foo“
--foo --version|tavi: unbekannte Option „--foo“
--help bar|tavi: unerwartetes Argument „bar“
-- --report|tavi: unerwartetes Argument „--report“
--report -- --counts 50|tavi: unerwartetes Argument „--counts“
CASES

# A value with control characters is shown escaped: nothing of it reaches the terminal.
run --report --format $'\e]0;pwned\a\e[2J'
e2e_expect_eq "$code" 2 "exit code with control characters in a value"
e2e_expect_eq "$(head -n 1 "$work/err")" \
    'tavi: ungültiger Wert für --format: „\e]0;pwned\x07\e[2J“ ist keines der Formate text, markdown, csv, json' \
    "the value shown escaped"
LC_ALL=C grep -q $'\e' "$work/err" && e2e_fail "an escape character reached standard error"

# "--" ends the options; after it tavi takes nothing, so "tavi --" is the dialog.
run --report --counts 50 --algorithms 1 --degrees 1 --min-ms 0 --
e2e_expect_eq "$code" 0 "exit code with -- after the options"

# --- help and version that cannot be written: exit 1 and a German message ------
for call in --help --version; do
    env -u TERM "$tavi" "$call" </dev/null >/dev/full 2>"$work/err"
    e2e_expect_eq "$?" 1 "exit code of $call on a full device"
    e2e_expect_eq "$(cat "$work/err")" \
        "tavi: kann nicht auf die Standardausgabe schreiben: kein Platz mehr auf dem Gerät" "$call >/dev/full"
    env -u TERM "$tavi" "$call" </dev/null >&- 2>"$work/err"
    e2e_expect_eq "$?" 1 "exit code of $call with standard output closed"
    grep -qF "tavi: kann nicht auf die Standardausgabe schreiben: " "$work/err" ||
        e2e_fail "$call >&-: $(cat "$work/err")"
done

# --- files that cannot be written: exit 1 at once, in German with the cause ------
# Every case would measure for minutes: the message must come before that.
printf 'alt\n' >"$work/alt.txt"
mkdir -p "$work/belegt/unsortiert.png" "$work/frei"
while IFS='|' read -r output plots message; do
    start=$SECONDS
    # shellcheck disable=SC2086
    run --report --counts 50 --degrees 1 --algorithms 1 --min-ms 600000 --output "$output" \
        ${plots:+--plots "$plots"}
    e2e_expect_eq "$code" 1 "exit code with --output '$output' --plots '$plots'"
    e2e_expect_eq "$(cat "$work/err")" "$message" "message for '$output' '$plots'"
    [ $((SECONDS - start)) -le 5 ] || e2e_fail "the report measured before it failed"
    e2e_expect_eq "$(cat "$work/alt.txt")" alt "the earlier output file"
done <<CASES
$work/fehlt/x.txt||tavi: kann „$work/fehlt/x.txt“ nicht schreiben: Datei oder Verzeichnis nicht vorhanden
$work||tavi: „$work“ ist ein Verzeichnis
$work/alt.txt|/proc/nope|tavi: kann das Verzeichnis „/proc/nope“ nicht anlegen: Datei oder Verzeichnis nicht vorhanden
$work/alt.txt|$work/belegt|tavi: „$work/belegt/unsortiert.png“ ist ein Verzeichnis
$work/alt.txt|$work/alt.txt|tavi: „$work/alt.txt“ ist kein Verzeichnis
CASES
# The output file in the plots folder that is yet to be made.
run --report --counts 50 --degrees 1 --algorithms 1 --min-ms 0 --output "$work/pd/t.txt" --plots "$work/pd"
e2e_expect_eq "$code" 0 "exit code with the output file in the new plots folder"
[ -s "$work/pd/t.txt" ] && [ -s "$work/pd/unsortiert.png" ] || e2e_fail "no table or picture in pd"

# --- a full disk: a German message, no partial file, the earlier files as they were ---
run --report --counts 50 --degrees 1 --algorithms 1 --min-ms 0 --output /dev/full
e2e_expect_eq "$code" 1 "exit code with the table to /dev/full"
e2e_expect_eq "$(cat "$work/err")" "tavi: kann „/dev/full“ nicht schreiben: kein Platz mehr auf dem Gerät" "/dev/full"
env -u TERM "$tavi" --report --counts 50 --degrees 1 --algorithms 1 --min-ms 0 </dev/null >/dev/full 2>"$work/err"
e2e_expect_eq "$?" 1 "exit code with standard output on /dev/full"
e2e_expect_eq "$(cat "$work/err")" "tavi: kann die Tabelle nicht ausgeben: kein Platz mehr auf dem Gerät" "stdout full"
# A file size limit of 64 KiB stands for a full disk: the pictures (200 KiB) do not fit.
printf 'altes Bild\n' >"$work/frei/unsortiert.svg"
(ulimit -f 128 && env -u TERM "$tavi" --report --counts 50,100 --degrees 1 --min-ms 0 \
    --output "$work/alt.txt" --plots "$work/frei" </dev/null >"$work/out" 2>"$work/err")
e2e_expect_eq "$?" 1 "exit code when the pictures do not fit"
e2e_expect_eq "$(cat "$work/err")" "tavi: kann „$work/frei/unsortiert.png“ nicht schreiben: Datei zu groß" "message when full"
e2e_expect_eq "$(cat "$work/alt.txt")" alt "the earlier table after a full disk"
e2e_expect_eq "$(cat "$work/frei/unsortiert.svg")" "altes Bild" "the earlier picture after a full disk"
e2e_expect_eq "$(ls -A "$work/frei")" unsortiert.svg "no partial file in the plots folder"
[ -z "$(ls -A "$work" | grep '\.tavi-')" ] || e2e_fail "a temporary file was left: $(ls -A "$work")"

# --- Ctrl+C and SIGTERM during the series: the earlier files stay, nothing is left ---
for ending in C-c TERM; do
    printf 'alt\n' >"$work/alt.txt"
    e2e_start 100 10 "$(printf '%q' "$tavi") --report --counts 50 --degrees 1 --algorithms 1 --min-ms 600000 --output $(printf '%q' "$work/alt.txt") --plots $(printf '%q' "$work/frei")"
    e2e_wait_for "Bubble Sort, unsortiert, 50 Elemente" 10 # the files are reserved by then
    ls -A "$work" | grep -q '^\.alt\.txt\.tavi-' || e2e_fail "no temporary file while measuring"
    if [ "$ending" = C-c ]; then e2e_keys C-c; else e2e_signal TERM; fi
    e2e_expect_eq "$(e2e_wait_exit)" "$([ "$ending" = C-c ] && echo 130 || echo 143)" "exit code after $ending"
    e2e_expect_eq "$(cat "$work/alt.txt")" alt "the earlier table after $ending"
    e2e_expect_eq "$(cat "$work/frei/unsortiert.svg")" "altes Bild" "the earlier picture after $ending"
    [ -z "$(ls -A "$work" "$work/frei" | grep '\.tavi-')" ] ||
        e2e_fail "a temporary file was left after $ending: $(ls -A "$work" "$work/frei")"
done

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
           "wachstum_zaehlung", "wachstum_laufzeit", "seed", "vergleiche_min", "vergleiche_max",
           "operationen_min", "operationen_max", "datensaetze", "methode"]
assert list(rows[0].keys()) == columns, rows[0].keys()
assert len(rows) == 14 * 7 * 7, len(rows)
cells = {(int(r["algorithmus_nr"]), int(r["sortiergrad_nr"]), int(r["elemente"])) for r in rows}
assert cells == {(a, d, n) for a in range(1, 15) for d in range(1, 8)
                 for n in (50, 100, 300, 600, 1250, 2500, 5000)}
for r in rows:
    assert r["seed"] == "4242"
    assert int(r["laeufe"]) >= 3 and 0 < int(r["minimum_ns"]) <= int(r["median_ns"]), r
    assert int(r["vergleiche_min"]) <= int(r["vergleiche"]) <= int(r["vergleiche_max"]), r
    assert int(r["operationen_min"]) <= int(r["operationen"]) <= int(r["operationen_max"]), r
    same = r["sortiergrad"] in ("umgekehrt sortiert", "sortiert", "konstant")
    assert r["methode"] == ("gleiche_daten_verdraengt" if same else "frische_daten_verdraengt"), r
    assert int(r["datensaetze"]) == (1 if same else int(r["laeufe"])), r
    if same:
        assert r["vergleiche_min"] == r["vergleiche_max"] == r["vergleiche"], r
assert report["schema"] == 2 and report["seed"] == 4242 and report["min_ms"] == 0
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
grep -qE '^\| Bubble Sort \| 50 \| 1225 \| – \| [0-9]+ \| [0-9]+–[0-9]+ \| [0-9]+ \| [0-9]+ \|' "$work/out" ||
    e2e_fail "markdown row: $(grep '^| Bubble' "$work/out")"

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
    texts = {t.text for t in svg.iter("{http://www.w3.org/2000/svg}text")}
    assert {"Vergleiche", "Operationen", "Laufzeit", "Bubble Sort", "Straight Radix Sort",
            "N²", "N log N", "Elementanzahl N"} <= texts, texts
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
# One that is there but cannot be run is told apart from a missing one.
cp "$options" "$work/bare/tavi-options"
chmod a-x "$work/bare/tavi-options"
env -u TERM "$work/bare/tavi" --version </dev/null >"$work/out" 2>"$work/err"
e2e_expect_eq "$?" 1 "exit code with a tavi-options that cannot be run"
e2e_expect_eq "$(cat "$work/err")" "tavi: kann „$work/bare/tavi-options“ nicht starten: keine Berechtigung" \
    "message for a tavi-options that cannot be run"
rm "$work/bare/tavi-options"
e2e_start 80 25 "$(printf '%q' "$work/bare/tavi")"
e2e_wait_for "Demonstration von Sortieralgorithmen"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code of the dialog without tavi-options"
e2e_start 80 25 "$(printf '%q' "$work/bare/tavi") --teaching --sound"
e2e_wait_for "Demonstration von Sortieralgorithmen"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code of the dialog with its own flags, without tavi-options"

# --- the progress bar: on a terminal while it measures, then gone ------------------
e2e_start 120 10 "$(printf '%q' "$tavi") --report --algorithms 1 --degrees 1 --counts 5000 --min-ms 8000 --output $(printf '%q' "$work/bar.txt")"
# The series measures for 8 s: the bar stands while the test resizes.
e2e_wait_for ": Bubble Sort, unsortiert, 5000 Elemente" 10
e2e_expect_screen "%  " "the share done"
# Narrower: the bar follows at its next redraw and stays on one line.
e2e_resize 60 10
deadline=$((SECONDS + 5))
bar_lines() { e2e_screen | grep -F '%'; }
until bar=$(bar_lines) && [ "$(wc -l <<<"$bar")" = 1 ] && [ "${#bar}" -le 59 ] &&
    [[ "$bar" == *Lauf* ]]; do
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the bar did not follow the narrower terminal"
    sleep 0.1
done
e2e_expect_eq "$(e2e_wait_exit 30)" 0 "exit code with the progress bar"
e2e_expect_no_screen "Elemente" "the bar after the end"
grep -qE '^Bubble Sort +5000 ' "$work/bar.txt" || e2e_fail "the table beside the progress bar"

echo "PASS: command line and measurement series"
