#!/bin/bash
# The films of the unpacked packages on a display of the test's own (Xvfb):
# with tavi alone a film plays in the terminal and its note says that
# tavi-window is missing; with tavi-graphics unpacked beside it the same film
# opens its window. Both end in "Auswertung" and give the terminal back.
# $1: the folder with tavi alone unpacked; $2: the folder with both.

source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/display_lib.sh"
trap 'x_stop; e2e_stop' EXIT
unset DISPLAY WAYLAND_DISPLAY
e2e_need Xvfb xwininfo
x_start

# film ROOT: the tavi unpacked in ROOT, run in a folder of its own, starts a
# film of 50 elements "umgekehrt sortiert".
film() {
    e2e_start 80 25 "cd $(printf '%q' "$E2E_DIR") && env DISPLAY=$X_DISPLAY $(printf '%q' "$1/usr/bin/tavi")"
    e2e_wait_for "$E2E_HEADLINE"
    choose 3 "$QUICK_ROW"
    e2e_wait_for " [X] Quick Sort (rekursiv)"
    e2e_keys M-s
}

film "$1"
e2e_wait_for "tavi-window fehlt"
expect_braille "tavi alone"
e2e_expect_eq "$(x_film_window)" "" "tavi alone: a window"
e2e_wait_for "Auswertung" 60
expect_clean_end "tavi alone"

film "$2"
x_wait_film_window
e2e_expect_no_screen "tavi-window fehlt" "with tavi-graphics"
e2e_wait_for "Auswertung" 60
expect_clean_end "with tavi-graphics"
echo "PASS: the films of the unpacked packages"
