#!/bin/bash
# The window's connection cut while the display stays: the X server closes
# the window process's connection (xkill of the window), or the window
# process itself is killed, each time while the film is held. Each time the
# film stands held in the terminal at the same step with the note that the
# window was closed (the display being there), "Auswertung" shows exactly
# the counts of the same data without a display, and the next run opens its
# window again.
# $1: the tavi binary; film_counts is built beside the tests.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
trap 'x_stop; e2e_stop' EXIT
unset DISPLAY WAYLAND_DISPLAY

e2e_need Xvfb xwininfo xkill
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
film_counts_for "$1"
note="Grafikfenster geschlossen – der Film läuft im Terminal weiter"

x_start
e2e_start 80 25 "env DISPLAY=$X_DISPLAY $(printf '%q' "$1")"
e2e_wait_for "$E2E_HEADLINE"
choose 0 "$QUICK_ROW"
e2e_wait_for " [X] Quick Sort (rekursiv)"

# expect_held_in_terminal WHAT: the film stands held in the terminal at the same step, with the note.
expect_held_in_terminal() {
    e2e_wait_for "$note" 10
    e2e_wait_for "Schritt $step – Pause"
    expect_braille "$1"
}

# --- xkill: the server closes the window's connection -------------------------------
x_hold_and_step
xkill -display "$X_DISPLAY" -id "$(x_film_window)" >/dev/null ||
    e2e_fail "xkill found no window"
expect_held_in_terminal "after xkill"
e2e_type p
expect_results "600 elements, the window's connection closed" 600 "$QUICK_ROW"

# --- the window process killed ----------------------------------------------------------
e2e_keys Escape
e2e_wait_for "$E2E_HEADLINE"
x_hold_and_step # the display is there: the window again
e2e_expect_no_screen "$note" "the film after xkill"
helper=$(x_window_process)
[ -n "$helper" ] || e2e_fail "no window process beside tavi"
kill -KILL "$helper"
expect_held_in_terminal "after the window process was killed"
e2e_type p
expect_results "600 elements, the window process killed" 600 "$QUICK_ROW"
expect_clean_end "the window cut twice"

echo "PASS: window connection cut during a film"
