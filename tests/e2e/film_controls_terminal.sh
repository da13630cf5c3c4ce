#!/bin/bash
# Film keys in the terminal film (no display, as over SSH): 50 elements
# "umgekehrt sortiert" with Bubble Sort. The last two lines show the name,
# the counts and the film keys from the film's first frame; P holds the film;
# three steps forward change the picture and
# three steps back bring back exactly the picture of three steps before, with
# its counts; + and - change the speed shown; P again lets the film go on,
# and the results dialog shows the counts of a film without keys.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
film_counts_for "$1"

status_line=23 # at 80x25: the status above the key help

# status: the status line now.
status() { e2e_line "$status_line"; }

# wait_for_status TEXT: waits (5 s) until the status line holds the text.
wait_for_status() { e2e_wait_output status status "$1"; }

# shown_step: the step number of the status line.
shown_step() { status | sed -n 's/.* Schritt \([0-9][0-9]*\).*/\1/p'; }

# picture FILE: the picture above the status, cell by cell with the colour of
# every character that is not blank (a blank's colour does not show, nor do
# blanks at the end of a line, written or not).
picture() {
    e2e_screen_colours | head -n "$status_line" | python3 -c '
import re, sys
colour = "39"
for line in sys.stdin.read().split("\n"):
    cells = []
    for sgr, text in re.findall(r"\x1b\[([0-9;]*)m|([^\x1b])", line):
        if text:
            cells.append(text if text == " " else colour + text)
        else:
            colour = sgr or "39"
    while cells and cells[-1] == " ":
        cells.pop()
    print(" ".join(cells))
' >"$1"
}

# steady_picture FILE: the picture once two looks a tenth of a second apart agree.
steady_picture() {
    local previous="$E2E_DIR/previous"
    picture "$previous"
    for _ in $(seq 50); do
        sleep 0.1
        picture "$1"
        cmp -s "$1" "$previous" && return 0
        cp "$1" "$previous"
    done
    e2e_fail "the picture does not stand still"
}

# type_minus: a "-" (tmux takes it for an option otherwise).
type_minus() { e2e_tmux send-keys -t "$E2E_SESSION" -l -- "-"; }

e2e_start 80 25 "$(printf '%q' "$1")"
e2e_wait_for "Demonstration von Sortieralgorithmen"
e2e_keys Up Up Up
e2e_wait_for " (•)   50 Grafik"
e2e_keys Tab Down
e2e_wait_for " (•) umgekehrt sortiert"
e2e_mark
e2e_keys Enter
until e2e_screen | grep -q $'\xe2\xa3'; do sleep 0.05; done # braille: the film plays
# Stopped while the film surely plays, the program takes the P when it goes on.
e2e_freeze_within "$(film_ms 1 50)" "before the first film key"
case "$(status)" in
"Bubble Sort – Vergleiche "*" – Schritt "*) ;;
*) e2e_fail "the name and the counts from the first frame: \"$(status)\"" ;;
esac
keys="P Pause · ←/→ Schritt · +/− Tempo · T Ton · L Lehransicht"
e2e_expect_eq "$(e2e_line 24 | sed 's/ *$//')" "$keys" "the keys from the first frame"

# --- pause and steps -----------------------------------------------------------------
e2e_type p
e2e_thaw
wait_for_status "Pause"
e2e_expect_eq "$(e2e_line 24 | sed 's/ *$//')" "$keys" "key help"
held=$(shown_step)
[ -n "$held" ] && [ "$held" -ge 1 ] || e2e_fail "no step in the status: \"$(status)\""
steady_picture "$E2E_DIR/held.txt"
held_status=$(status)
for k in 1 2 3; do
    e2e_keys Right
    wait_for_status "Schritt $((held + k)) "
done
steady_picture "$E2E_DIR/ahead.txt"
cmp -s "$E2E_DIR/held.txt" "$E2E_DIR/ahead.txt" && e2e_fail "three steps forward changed nothing"
e2e_keys Left Left Left
wait_for_status "Schritt $held "
steady_picture "$E2E_DIR/back.txt"
cmp -s "$E2E_DIR/held.txt" "$E2E_DIR/back.txt" ||
    e2e_fail "three steps back: not the picture of three steps before ($(diff "$E2E_DIR/held.txt" "$E2E_DIR/back.txt" | head -4))"
e2e_expect_eq "$(status)" "$held_status" "the counts of that step"

# --- speed ---------------------------------------------------------------------------
e2e_type +
wait_for_status "×2 – Pause"
type_minus
type_minus
wait_for_status "×½ – Pause"
e2e_type +
wait_for_status "Schritt $held – Pause"

# --- on to the end -------------------------------------------------------------------
e2e_type p
for _ in $(seq 40); do
    [ "$(shown_step)" -gt "$((held + 3))" ] 2>/dev/null && break
    sleep 0.05
done
status | grep -qF "– Pause" && e2e_fail "the film is still held: \"$(status)\""
e2e_wait_for "Auswertung" 60
e2e_expect_results_row 1 '^1225$' '^2450$' '^--:--,--$'
e2e_expect_eq "$(e2e_text 0 1 1)" "╔" "results dialog at the top left of the 80x25 screen"
e2e_keys Escape
e2e_wait_for "Demonstration von Sortieralgorithmen"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code"
e2e_stty_restored || e2e_fail "terminal settings after the program"
echo "PASS: film keys in the terminal"
