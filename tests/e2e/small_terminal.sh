#!/bin/bash
# The way out of a terminal too small for the screen, in a real terminal
# (tmux): the message says that Esc ends the program, and Esc does, from the
# main dialog and from a text page over the information dialog alike, with
# exit code 0 and the terminal given back; other keys do nothing meanwhile.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
tavi=$(printf '%q' "$1")
main_headline="Demonstration von Sortieralgorithmen"
way_out="Esc beendet das Programm."

# --- other keys do nothing while the message shows --------------------------------------------
e2e_start 80 25 "$tavi"
e2e_wait_for "$main_headline"
e2e_resize 60 20
e2e_wait_for "$way_out"
# Alt+S, Down, Enter, Alt+E and an x, all read before the terminal is large again.
e2e_type_read $'\es\e[B\r\eex'
e2e_resize 80 25
e2e_wait_for "$main_headline"
e2e_expect_screen " (•)  600 Grafik" "the keys typed meanwhile changed nothing"
e2e_expect_no_screen "Auswertung" "no run from the keys typed meanwhile"

# --- Esc in the main dialog ---------------------------------------------------------------------
e2e_resize 40 10
e2e_wait_for "$way_out"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after Esc in the main dialog"
e2e_expect_terminal_given_back "after Esc in the main dialog"

# --- Esc on a text page, and when the program starts in a small terminal ------------------------
e2e_start 80 25 "$tavi"
e2e_wait_for "$main_headline"
e2e_keys M-i
e2e_wait_for "Autoreninfo"
e2e_keys M-q
e2e_wait_for "( zurück zum Menü mit <Esc>...)"
e2e_resize 79 25
e2e_wait_for "$way_out"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after Esc on a text page"
e2e_expect_terminal_given_back "after Esc on a text page"

e2e_start 30 8 "$tavi"
e2e_wait_for "zu klein"
for _ in $(seq 50); do
    e2e_screen_joined | tr -d ' \n' | grep -qF "EscbeendetdasProgramm." && break
    sleep 0.05
done
e2e_screen_joined | tr -d ' \n' | grep -qF "EscbeendetdasProgramm." ||
    e2e_fail "the way out in a terminal of 30x8"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after Esc in a terminal small from the start"
e2e_expect_terminal_given_back "after Esc in a terminal small from the start"

echo "PASS: small terminal"
