#!/bin/bash
# Clicks in a real terminal (tmux, SGR mouse reports): a button acts when the
# left button is released on its face after being pressed there; released
# elsewhere, pressed on the shadow or with another button, it does nothing;
# the same for the close icon. Each gesture is followed by a click on an
# element count, whose effect shows, so that the gesture is known to have been
# read before the check.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
tavi=$(printf '%q' "$1")
main_headline="Demonstration von Sortieralgorithmen"

# At 80x25 the main dialog covers lines 1 to 23: "~S~tart" has its face on
# line 16, "~E~nde" on line 19 (columns 27 to 41 both), Ende's shadow is
# column 42 and line 20, the close icon "[■]" columns 2 to 4 of line 1.
# The element counts stand on lines 7 to 13, their texts from column 8.
counts=(" (•)   50 Grafik" " (•)  100 Grafik" " (•)  300 Grafik" " (•)  600 Grafik"
    " (•) 1250" " (•) 2500" " (•) 5000")
selected=3 # " 600 Grafik" at the start

# expect_nothing_done WHAT: the program still shows its main dialog and takes clicks.
expect_nothing_done() {
    selected=$(((selected + 1) % 7))
    e2e_click 8 $((7 + selected))
    e2e_wait_for "${counts[$selected]}"
    e2e_running || e2e_fail "$1: the program ended"
    e2e_expect_screen "$main_headline" "$1: the main dialog"
    e2e_expect_no_screen "Auswertung" "$1: no run"
}

e2e_start 80 25 "$tavi"
e2e_wait_for "$main_headline"

e2e_mouse_down 34 19
e2e_mouse_up 34 21
expect_nothing_done "Ende pressed, released beside it"

e2e_mouse_down 34 19
e2e_mouse_up 34 16
expect_nothing_done "Ende pressed, released on Start"

e2e_mouse_down 34 16
e2e_mouse_up 34 24
expect_nothing_done "Start pressed, released on the status line"

e2e_click 34 19 2
expect_nothing_done "Ende clicked with the right button"

e2e_click 42 19
e2e_click 34 20
expect_nothing_done "clicks on Ende's shadow"

e2e_mouse_down 34 19
e2e_click 34 19 2
e2e_mouse_up 34 19
expect_nothing_done "the right button clicked while the left holds Ende"

e2e_mouse_down 3 1
e2e_mouse_up 8 1
expect_nothing_done "the close icon pressed, released beside it"

e2e_mouse_down 8 1
e2e_mouse_up 3 1
expect_nothing_done "pressed beside the close icon, released on it"

e2e_click 3 1 2
expect_nothing_done "the close icon clicked with the right button"

e2e_mouse_down 28 19
e2e_mouse_up 40 19
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after Ende pressed and released on its face"
e2e_expect_terminal_given_back "after a click on Ende"

e2e_start 80 25 "$tavi"
e2e_wait_for "$main_headline"
e2e_click 3 1
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after a click on the close icon"
e2e_expect_terminal_given_back "after a click on the close icon"

echo "PASS: mouse clicks"
