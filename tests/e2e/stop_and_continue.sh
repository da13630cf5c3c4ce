#!/bin/bash
# Stops from outside in a real terminal (tmux): kill -STOP, SIGTTIN or
# SIGTTOU, then fg in the shell or kill -CONT. Whatever the shell did to the
# terminal meanwhile, the program takes its modes again and repaints its
# screen, whole, and the keys typed after it work at once; in every state
# the program is met in. Under an interactive shell with fg in the main
# dialog; in every state with SIGSTOP, which no handler sees, the test doing
# to the terminal what a shell does while the job is stopped.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
source "$(dirname "$0")/states_lib.sh"
unset DISPLAY WAYLAND_DISPLAY
e2e_need Xvfb xwininfo
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
tavi=$(printf '%q' "$1")
STATES_TAVI=$1
stopped_pid=""
trap '[ -n "$stopped_pid" ] && kill -CONT "$stopped_pid" 2>/dev/null; states_end; x_stop; e2e_stop' EXIT

tty_modes() { stty -F "$(e2e_tty)" -g; }

# wait_until_stopped PID: waits (5 s) until the process is stopped.
wait_until_stopped() {
    local deadline=$((SECONDS + 5))
    until ps -o stat= -p "$1" | grep -q T; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the program did not stop"
        sleep 0.05
    done
    stopped_pid=$1
}

# wait_for_screen TEXT WHAT: waits (5 s) until the whole screen is the text.
wait_for_screen() {
    local deadline=$((SECONDS + 5))
    until [ "$(e2e_screen)" = "$1" ]; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "$2: the screen is not what it was"
        sleep 0.05
    done
}

# expect_program_has_terminal MODES WHAT: the program's modes, screen, mouse and keypad modes.
expect_program_has_terminal() {
    e2e_expect_eq "$(tty_modes)" "$1" "$2: the program's modes"
    e2e_expect_eq "$(e2e_terminal_flags | cut -d' ' -f1-4)" "1 1101 1 1" "$2: screen, mouse, keypad"
}

# --- under an interactive shell: a stop from outside, then fg --------------------------------
for stop in STOP TTIN TTOU; do
    e2e_start 80 25 "env PS1='PROMPT> ' bash --norc --noprofile -i"
    e2e_wait_for "PROMPT>"
    e2e_type "$tavi"
    e2e_keys Enter
    e2e_wait_for "$states_headline"
    before=$(e2e_screen)
    modes=$(tty_modes)
    pid=$(pgrep -s "$(e2e_tmux display-message -p -t "$E2E_SESSION" '#{pane_pid}')" -x tavi)
    kill -s "$stop" "$pid"
    e2e_wait_for "Stopped"
    stopped_pid=$pid
    if [ "$stop" != STOP ]; then
        e2e_expect_eq "$(e2e_terminal_flags)" "0 0000 0 0 1" "SIG$stop: the shell's terminal"
    fi
    e2e_type "fg"
    e2e_keys Enter
    wait_for_screen "$before" "SIG$stop and fg"
    stopped_pid=""
    expect_program_has_terminal "$modes" "SIG$stop and fg"
    e2e_keys Down
    e2e_wait_for " (•) 1250"
    e2e_keys Escape
    e2e_wait_gone "$states_headline"
    e2e_type 'echo "status=$?"'
    e2e_keys Enter
    e2e_wait_for "status=0"
done

# --- in every state: SIGSTOP, the shell's modes and text on the terminal, kill -CONT ----------

# play_shell: what a shell does to the terminal of a job that stopped: it
# sets its own modes and writes its report and prompt over the screen.
play_shell() {
    stty -F "$(e2e_tty)" "$(cat "$E2E_RUN/stty.before")"
    printf '\033[H\033[2J[1]+  Stopped  tavi\nPROMPT> fg\n' >"$(e2e_tty)"
}

# axis_lines: the lines with the terminal film's vertical axis (column 9 at
# 80x25, above the status).
axis_lines() {
    local line count=0
    while IFS= read -r line; do
        [ "${line:9:1}" = "⢸" ] && count=$((count + 1))
    done < <(e2e_screen)
    echo "$count"
}

# film_whole WHAT: waits (5 s) until the terminal film shows its whole axis again.
film_whole() {
    local deadline=$((SECONDS + 5))
    until [ "$(axis_lines)" -ge 20 ]; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "$1: the film is not whole: $(axis_lines) lines of its axis"
        sleep 0.05
    done
}

# continued_* : after the continue, the screen is whole again and a key acts, in that state.
continued_dialog() {
    wait_for_screen "$before" "dialog"
    e2e_keys Down
    e2e_wait_for " (•) 1250"
}
continued_page() {
    wait_for_screen "$before" "text page"
    e2e_keys Escape
    e2e_wait_gone "( zurück zum Menü mit <Esc>...)"
    e2e_wait_for "Autoreninfo"
}
continued_message() {
    wait_for_screen "$before" "message box"
    e2e_keys Enter
    e2e_wait_gone "Algorithmus auswählen."
    e2e_wait_for "$states_headline"
}
continued_results() {
    wait_for_screen "$before" "results dialog"
    e2e_keys Escape
    e2e_wait_for "$states_headline"
}
continued_film() {
    film_whole "film"
    e2e_type p
    e2e_wait_output film_status "the film's status" "Pause"
}
continued_paused_film() {
    wait_for_screen "$before" "paused film"
    local step
    step=$(film_step)
    e2e_keys Right
    e2e_wait_output film_status "the film's status" "Schritt $((step + 1)) "
}
continued_window_film() {
    wait_for_screen "$before" "window film"
    e2e_type p
    e2e_wait_output x_film_title "the window's title" "Pause"
}
continued_timed_run() {
    e2e_wait_for "Feldstatus:" 20
    e2e_wait_gone "PROMPT> fg"
    e2e_keys Escape
    e2e_wait_for "$states_headline"
}
continued_small() {
    wait_for_screen "$before" "small terminal"
    e2e_resize 80 25
    e2e_wait_for "$states_headline"
    e2e_keys Down
    e2e_wait_for " (•) 1250"
}

x_start
for state in $STATES; do
    start_in_state "$state"
    before=$(e2e_screen)
    modes=$(tty_modes)
    if [ -z "$STATE_STOPPED" ]; then
        kill -STOP "$STATE_PID"
    fi
    wait_until_stopped "$STATE_PID"
    STATE_STOPPED=""
    play_shell
    kill -CONT "$STATE_PID"
    stopped_pid=""
    "continued_$state"
    expect_program_has_terminal "$modes" "continued in the state $state"
    # A signal after the stop still gives the terminal back.
    e2e_signal TERM
    e2e_expect_eq "$(e2e_wait_exit)" 143 "exit status after SIGTERM, in the state $state"
    e2e_expect_terminal_given_back "SIGTERM after the continue, in the state $state"
done

echo "PASS: stop and continue"
