#!/bin/bash
# Keys typed ahead of a run in a real terminal (tmux): the terminal keeps
# them while the run reads nothing, and the run ends by taking in 16 of them,
# as a keyboard buffer would; the rest are dropped without effect.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
tavi=$(printf '%q' "$1")
main_headline="Demonstration von Sortieralgorithmen"
page_end="( zurück zum Menü mit <Esc>...)"

e2e_start 80 25 "$tavi"
e2e_wait_for "$main_headline"
e2e_keys Down # 1250 elements with Bubble Sort: a short timed run
e2e_wait_for " (•) 1250"
# Start, then at once 15 Enters, Alt+I and 5 more Enters, all while the run
# reads nothing. The first 16 keys are kept: the 15 Enters close the results
# and start a run in turn (7 more runs, then the results closed once more)
# and Alt+I opens the information dialog. The 5 Enters after them are
# dropped; kept, the first of them would open a page of the information.
enters=()
for _ in $(seq 15); do enters+=(Enter); done
e2e_keys M-s "${enters[@]}" M-i Enter Enter Enter Enter Enter
e2e_wait_for "Autoreninfo" 60
# A Tab typed now moves the focus to the next button only after every key
# kept before it has been acted on.
before=$(e2e_screen_colours)
e2e_keys Tab
for _ in $(seq 100); do
    [ "$(e2e_screen_colours)" != "$before" ] && break
    sleep 0.05
done
[ "$(e2e_screen_colours)" != "$before" ] || e2e_fail "the Tab after the typed-ahead keys did nothing"
e2e_expect_screen "Autoreninfo" "the information dialog stays open"
e2e_expect_no_screen "$page_end" "no page opened by the keys after the sixteenth"
e2e_keys Escape
e2e_wait_for "$main_headline"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code"
e2e_expect_terminal_given_back "after the typed-ahead keys"

echo "PASS: type-ahead"
