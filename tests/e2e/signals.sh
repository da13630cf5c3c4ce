#!/bin/bash
# Faults from outside in a real terminal (tmux): SIGTERM and SIGHUP during a
# dialog, during a timed run and during a film end the program by that signal
# with the terminal restored; a terminal made too small during a dialog shows the
# message and, made large enough again, the dialog as it was.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/states_lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
tavi=$(printf '%q' "$1")
STATES_TAVI=$1

main_headline="Demonstration von Sortieralgorithmen"
# A program stopped by the test must not outlive it.
trap 'states_end; e2e_stop' EXIT

declare -A signal_number=([TERM]=15 [HUP]=1)

# expect_ended_by SIGNAL WHEN: the program ended by the signal, the terminal restored.
expect_ended_by() {
    local code
    code=$(e2e_wait_exit 10)
    e2e_expect_eq "$code" $((128 + ${signal_number[$1]})) "exit status after SIG$1 $2"
    e2e_expect_terminal_given_back "SIG$1 $2"
    e2e_expect_no_screen "core dumped" "SIG$1 $2"
}

# start_tavi: a fresh program with its main dialog on screen.
start_tavi() {
    e2e_start 80 25 "$tavi"
    e2e_wait_for "$main_headline"
}

# --- SIGTERM in the main dialog, SIGHUP on a text page over the information dialog ------
start_tavi
e2e_signal TERM
expect_ended_by TERM "in the main dialog"

start_tavi
e2e_keys M-i
e2e_wait_for "Autoreninfo"
e2e_keys M-q
e2e_wait_for "( zurück zum Menü mit <Esc>...)"
e2e_signal HUP
expect_ended_by HUP "on a text page"

# --- both signals during a timed run, where the program is held stopped ----------------------
for signal in TERM HUP; do
    start_in_state timed_run
    kill -s "$signal" "$STATE_PID"
    states_end
    expect_ended_by "$signal" "during a timed run"
done

# --- both signals during a film in the terminal (no display) ---------------------------
for signal in TERM HUP; do
    start_in_state film
    e2e_signal "$signal"
    expect_ended_by "$signal" "during a film"
done

# --- too small and back during a dialog ---------------------------------------------------
start_tavi
e2e_keys Down Tab Down Tab Down Down Down Space
e2e_wait_for " [X] Shaker Sort"
sleep 0.2
before_text=$(e2e_screen)
before_colours=$(e2e_screen_colours)
before_cursor=$(e2e_cursor)
for size in "79 25" "80 24" "40 10"; do
    e2e_resize $size
    e2e_wait_for "zu klein"
    # The message may wrap in a narrow terminal: compare it without blanks.
    for _ in $(seq 50); do
        e2e_screen | tr -d ' \n' | grep -qF "vorhanden:${size% *}×${size#* }." && break
        sleep 0.05
    done
    e2e_screen | tr -d ' \n' | grep -qF "vorhanden:${size% *}×${size#* }." ||
        e2e_fail "message with the size $size"
    e2e_expect_no_screen "$main_headline" "dialog hidden at $size"
done
e2e_resize 80 25
e2e_wait_for "$main_headline"
e2e_expect_no_screen "zu klein" "message gone at 80x25"
e2e_expect_eq "$(e2e_screen)" "$before_text" "dialog after the terminal was too small (text)"
e2e_expect_eq "$(e2e_screen_colours)" "$before_colours" "dialog after the terminal was too small (colours)"
e2e_expect_eq "$(e2e_cursor)" "$before_cursor" "focus after the terminal was too small"
# The dialog still works: the focus is where it was (on the check boxes).
e2e_keys Down Space
e2e_wait_for " [X] Quick Sort (rekursiv)"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after resizing"
e2e_stty_restored || e2e_fail "terminal settings (stty -g) differ after resizing"

echo "PASS: signals and resizing"
