#!/bin/bash
# The X display goes away during a window film (the server killed at once):
# the film goes on in the terminal from the picture it had reached, with the
# note in its last line; the next film of the run plays in the terminal too,
# as the display is gone; the counts in "Auswertung" are exactly those of the
# same data without a display; the terminal is whole after Esc. With the
# display back, the next run's films are in the window again. Once with 50
# elements (two films, the server killed in the first), once with 600.
# $1: the tavi binary; film_counts is built beside the tests.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
trap 'x_stop; e2e_stop' EXIT
unset DISPLAY WAYLAND_DISPLAY

e2e_need Xvfb xwininfo
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
film_counts_for "$1"
note="Verbindung zum Bildschirm verloren – der Film läuft im Terminal weiter"

x_start
tavi="env DISPLAY=$X_DISPLAY $(printf '%q' "$1")"

# --- 50 elements: the server killed in the first film, the second in the terminal ------
e2e_start 80 25 "$tavi"
e2e_wait_for "$E2E_HEADLINE"
choose 3 "$QUICK_ROW" "$SELECTION_ROW"
e2e_wait_for " [X] Selection Sort"
e2e_keys M-s
started=$(now_ms)
x_wait_film_window
sleep 1
x_kill
e2e_wait_for "$note" 5
e2e_expect_text 0 24 "${note:0:20}" "the note in the last line"
expect_braille "the first film after the loss"
# Each film lasts 3.5 s: the second plays from 3.5 to 7 s after the start,
# in the terminal, as there is no display to open.
while [ $(($(now_ms) - started)) -lt 5000 ]; do sleep 0.05; done
e2e_expect_screen "$note" "the second film, with the display gone"
expect_braille "the second film, with the display gone"
expect_results "50 elements, server killed in the first film" 50 "$QUICK_ROW" "$SELECTION_ROW"

# --- the display back: the next run's films are in the window again -----------------
x_restart
e2e_keys Escape
e2e_wait_for "$E2E_HEADLINE"
e2e_keys M-s
x_wait_film_window 10
e2e_expect_no_screen "$note" "films in the window again"
expect_results "50 elements, the display back" 50 "$QUICK_ROW" "$SELECTION_ROW"
expect_clean_end "50 elements"

# --- 600 elements: the server killed during the film -----------------------------------
e2e_start 80 25 "$tavi"
e2e_wait_for "$E2E_HEADLINE"
choose 0 "$QUICK_ROW"
e2e_wait_for " [X] Quick Sort (rekursiv)"
e2e_keys M-s
x_wait_film_window
sleep 1.5
x_kill
e2e_wait_for "$note" 5
expect_braille "600 elements after the loss"
expect_results "600 elements, server killed" 600 "$QUICK_ROW"
expect_clean_end "600 elements"

echo "PASS: display lost during a film"
