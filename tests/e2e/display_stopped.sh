#!/bin/bash
# A display that stops answering (the X server stopped): the window is given
# up once per run. Stopped during a held film (a step forward is its last
# present): after the window's time to answer, the film stands held in the
# terminal at that step with the note that tavi-window does not answer; the
# next film of the run plays in the terminal from its start, no window
# process tried. Stopped before a run: its first film waits that long once,
# then the run plays in the terminal with its note. With the display going
# on, the next run's films are in the window again. "Auswertung" shows
# exactly the counts of the same data without a display.
# $1: the tavi binary; film_counts is built beside the tests.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
trap 'kill -CONT "$X_PID" 2>/dev/null; x_stop; e2e_stop' EXIT
unset DISPLAY WAYLAND_DISPLAY

e2e_need Xvfb xwininfo
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
film_counts_for "$1"
stopped="tavi-window antwortet nicht mehr – der Film läuft im Terminal weiter"
SELECTION_ROW=8 # Selection Sort: 3.5 s at 50 elements
silent="Kein Grafikfenster: tavi-window antwortet nicht – der Film läuft im Terminal"

x_start
e2e_start 80 25 "env DISPLAY=$X_DISPLAY $(printf '%q' "$1")"
e2e_wait_for "$E2E_HEADLINE"
choose 3 "$QUICK_ROW" "$SELECTION_ROW"
e2e_wait_for " [X] Selection Sort"

# expect_no_window_process_until_results WHAT: no window process beside tavi until "Auswertung".
expect_no_window_process_until_results() {
    until e2e_screen | grep -qF "Feldstatus:"; do
        [ -z "$(x_window_process)" ] || e2e_fail "$1: a window process started again"
        sleep 0.05
    done
}

# --- stopped during a held film --------------------------------------------------------
x_hold_and_step
kill -STOP "$X_PID"
e2e_keys Right
e2e_wait_for "$stopped" 15
e2e_wait_for "Schritt $((step + 1)) – Pause"
expect_braille "the film after the display stopped"
e2e_type "p++++"
expect_no_window_process_until_results "the rest of the run"
expect_results "50 elements, the display stopped in the first film" 50 "$QUICK_ROW" "$SELECTION_ROW"

# --- the display going on: the next run in the window ------------------------------------
kill -CONT "$X_PID"
e2e_keys Escape
e2e_wait_for "$E2E_HEADLINE"
x_hold_and_step
e2e_expect_no_screen "$stopped" "the next run, in the window again"
e2e_type "p++++"
expect_results "50 elements, the display answering again" 50 "$QUICK_ROW" "$SELECTION_ROW"

# --- stopped before the run: one wait, then the terminal -----------------------------------
kill -STOP "$X_PID"
e2e_keys Escape
e2e_wait_for "$E2E_HEADLINE"
e2e_keys M-s p
e2e_wait_for "$silent" 15
expect_braille "the first film, no window answering"
e2e_type "p++++"
expect_no_window_process_until_results "the rest of the run"
expect_results "50 elements, the display stopped before the run" 50 "$QUICK_ROW" "$SELECTION_ROW"
kill -CONT "$X_PID"
expect_clean_end "the display stopped twice"

echo "PASS: a display that stops answering"
