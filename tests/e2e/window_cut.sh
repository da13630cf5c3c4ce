#!/bin/bash
# The window's connection cut while the display stays: the X server closes
# the window process's connection (xkill of the window), or the window
# process itself is killed. Each time the film goes on in the terminal with
# the note that the window was closed (the display being there), "Auswertung"
# shows exactly the counts of the same data without a display, and the next
# run opens its window again.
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

# --- xkill: the server closes the window's connection -------------------------------
e2e_keys M-s
x_wait_film_window
sleep 1
xkill -display "$X_DISPLAY" -id "$(x_film_window)" >/dev/null ||
    e2e_fail "xkill found no window"
e2e_wait_for "$note" 5
expect_braille "after xkill"
expect_results "600 elements, the window's connection closed" 600 "$QUICK_ROW"

# --- the window process killed ----------------------------------------------------------
e2e_keys Escape
e2e_wait_for "$E2E_HEADLINE"
e2e_keys M-s
x_wait_film_window 10 # the display is there: the window again
e2e_expect_no_screen "$note" "the film after xkill"
sleep 1
helper=$(x_window_process)
[ -n "$helper" ] || e2e_fail "no window process beside tavi"
kill -KILL "$helper"
e2e_wait_for "$note" 5
expect_braille "after the window process was killed"
expect_results "600 elements, the window process killed" 600 "$QUICK_ROW"
expect_clean_end "the window cut twice"

echo "PASS: window connection cut during a film"
