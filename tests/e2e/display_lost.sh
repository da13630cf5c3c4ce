#!/bin/bash
# The X display goes away during a window film (the server killed at once
# while the film is held): the film goes on in the terminal from the picture
# it had reached, held as it was, with the note; the next film of the run
# plays in the terminal too,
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

# hold_and_kill WHAT: P typed with Start holds the first film at its first
# step; five steps on in the window, the server is killed, and the film stands
# held in the terminal from that picture on, with the note above its status.
hold_and_kill() {
    x_hold_and_step
    x_kill
    e2e_wait_for "$note" 10
    e2e_expect_text 0 22 "${note:0:20}" "$1: the note above the status"
    e2e_wait_for "Schritt $step – Pause"
    expect_braille "$1"
}

# --- 50 elements: the server killed in the first film, the second in the terminal ------
e2e_start 80 25 "$tavi"
e2e_wait_for "$E2E_HEADLINE"
choose 3 "$QUICK_ROW" "$INSERTION_ROW"
e2e_wait_for " [X] Insertion Sort"
hold_and_kill "the first film after the loss"
# Let go, the first film plays on to its end and the second begins: its steps
# count from 1 again, and it soon shows more operations than the whole first
# film makes. P typed as soon as the test sees it holds it.
quick_operations=$(expected "$QUICK_ROW" 50 | cut -d' ' -f2)
# in_second_film: the status shows a step before the last one seen, or more operations than Quick Sort's.
in_second_film() {
    local shown operations
    shown=$(terminal_film_step)
    operations=$(terminal_film_operations)
    [ -n "$shown" ] && [ -n "$operations" ] || return 1
    [ "$shown" -lt "$last" ] || [ "$operations" -gt "$quick_operations" ] && return 0
    last=$shown
    return 1
}
e2e_type p
last=$step
until in_second_film; do
    e2e_expect_no_screen "Auswertung" "the second film not seen"
done
e2e_type p
e2e_wait_for "– Pause"
in_second_film || e2e_fail "the film held is not the second"
e2e_expect_screen "$note" "the second film, with the display gone"
expect_braille "the second film, with the display gone"
e2e_type "p++++" # on to the end at 16 times the speed
expect_results "50 elements, server killed in the first film" 50 "$QUICK_ROW" "$INSERTION_ROW"

# --- the display back: the next run's films are in the window again -----------------
x_restart
e2e_keys Escape
e2e_wait_for "$E2E_HEADLINE"
e2e_keys M-s
x_wait_film_window 10
e2e_expect_no_screen "$note" "films in the window again"
expect_results "50 elements, the display back" 50 "$QUICK_ROW" "$INSERTION_ROW"
expect_clean_end "50 elements"

# --- 600 elements: the server killed during the film -----------------------------------
e2e_start 80 25 "$tavi"
e2e_wait_for "$E2E_HEADLINE"
choose 0 "$QUICK_ROW"
e2e_wait_for " [X] Quick Sort (rekursiv)"
hold_and_kill "600 elements after the loss"
e2e_type p
expect_results "600 elements, server killed" 600 "$QUICK_ROW"
expect_clean_end "600 elements"

echo "PASS: display lost during a film"
