#!/bin/bash
# Ctrl+Z and fg in a real terminal (tmux): while the program is stopped the
# shell has its terminal back (modes, screen, no mouse reports, no keypad
# mode); when it goes on, its screen is there again, whole, with keypad mode
# on before the first key is read, so the first cursor key works. Once under
# a script shell with job control that the test tells when to fg, once under
# an interactive shell, once during a film in the terminal.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
tavi=$(printf '%q' "$1")
main_headline="Demonstration von Sortieralgorithmen"
stopped_pid=""
trap '[ -n "$stopped_pid" ] && kill -CONT "$stopped_pid" 2>/dev/null; e2e_stop' EXIT

# start_under_job_shell COLUMNS LINES: the program in the foreground of a shell with job
# control that brings it back (fg) each time it stops, once the test calls continue_job.
go="$E2E_DIR/go"
start_under_job_shell() {
    cat >"$E2E_DIR/job_shell.sh" <<SCRIPT
set -m
$tavi &
fg %1
status=\$?
while [ \$status -eq 148 ]; do
    until [ -e '$go' ]; do sleep 0.05; done
    rm -f '$go'
    fg %1
    status=\$?
done
exit \$status
SCRIPT
    e2e_start "$1" "$2" "bash '$E2E_DIR/job_shell.sh'"
    e2e_wait_for "$main_headline"
    pid=""
    for _ in $(seq 50); do
        pid=$(pgrep -s "$(e2e_tmux display-message -p -t "$E2E_SESSION" '#{pane_pid}')" -x tavi)
        [ -n "$pid" ] && break
        sleep 0.05
    done
    [ -n "$pid" ] || e2e_fail "no program under the job shell"
}

# continue_job: the job shell brings the stopped program back (fg).
continue_job() {
    touch "$go"
    stopped_pid=""
}

# wait_until_stopped PID: waits (5 s) until the process is stopped.
wait_until_stopped() {
    local deadline=$((SECONDS + 5))
    until ps -o stat= -p "$1" | grep -q T; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the program did not stop on Ctrl+Z"
        sleep 0.05
    done
    stopped_pid=$1
}

# wait_for_flags FLAGS WHAT: waits (5 s) until the terminal flags start with FLAGS.
wait_for_flags() {
    local deadline=$((SECONDS + 5))
    until [[ "$(e2e_terminal_flags)" == "$1"* ]]; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "$2: flags \"$(e2e_terminal_flags)\", not \"$1\""
        sleep 0.05
    done
}

# expect_shell_has_terminal WHAT: the modes and the screen are the shell's.
# The modes are set before the program stops; the flags are tmux's reading
# of what the program wrote, which may lag behind a film's last frames.
expect_shell_has_terminal() {
    wait_for_flags "0 0000 0 0 1" "$1"
    e2e_expect_eq "$(stty -F "$(e2e_tty)" -g)" "$(cat "$E2E_RUN/stty.before")" "$1: modes"
}

# --- under a shell with job control: Ctrl+Z, then fg --------------------------------------
start_under_job_shell 80 25
e2e_keys C-z
wait_until_stopped "$pid"
expect_shell_has_terminal "stopped in the main dialog"
e2e_expect_no_screen "$main_headline" "the shell's screen while stopped"
continue_job
e2e_wait_for "$main_headline"
wait_for_flags "1 1101 1 1" "continued, before any key"
e2e_keys Down
e2e_wait_for " (•) 1250"
# The cursor keys in their other form work as well.
e2e_type $'\e[A'
e2e_wait_for " (•)  600 Grafik"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after a stop"
e2e_expect_terminal_given_back "after a stop"

# --- under an interactive shell: Ctrl+Z, then fg ------------------------------------------
e2e_start 80 25 "env PS1='PROMPT> ' bash --norc --noprofile -i"
e2e_wait_for "PROMPT>"
e2e_type "$tavi"
e2e_keys Enter
e2e_wait_for "$main_headline"
e2e_keys C-z
e2e_wait_for "Stopped"
e2e_expect_eq "$(e2e_terminal_flags)" "0 0000 0 0 1" "the shell's terminal after Ctrl+Z"
e2e_type "fg"
e2e_keys Enter
e2e_wait_for "$main_headline"
e2e_wait_for "(•)  600 Grafik"
wait_for_flags "1 1101 1 1" "after fg, before any key"
e2e_keys Down
e2e_wait_for " (•) 1250"
e2e_keys Escape
e2e_wait_gone "$main_headline"
e2e_type 'echo "status=$?"'
e2e_keys Enter
e2e_wait_for "status=0"
e2e_expect_eq "$(e2e_terminal_flags)" "0 0000 0 0 1" "the shell's terminal at the end"

# --- during a film in the terminal ---------------------------------------------------------
# braille_count: the braille characters on the screen now.
braille_count() { e2e_screen | LC_ALL=C grep -o $'\xe2[\xa0-\xa3][\x80-\xbf]' | wc -l; }
# axis_lines: the lines that begin with the film's vertical axis.
axis_lines() { e2e_screen | grep -c '^ *⢸'; }

# 50 elements "umgekehrt sortiert", the film held at its first step by the P
# typed after Enter: it stands until the test lets it go.
start_under_job_shell 120 40
e2e_keys Up Up Up Tab Down Enter p
e2e_wait_for "– Pause"
for _ in $(seq 100); do
    [ "$(axis_lines)" -ge 30 ] && break
    sleep 0.05
done
[ "$(axis_lines)" -ge 30 ] || e2e_fail "no film on screen"
e2e_keys C-z
wait_until_stopped "$pid"
expect_shell_has_terminal "stopped during the film"
e2e_expect_eq "$(braille_count)" 0 "nothing of the film on the shell's screen"
continue_job
for _ in $(seq 100); do
    [ "$(axis_lines)" -ge 30 ] && break
    sleep 0.05
done
[ "$(axis_lines)" -ge 30 ] || e2e_fail "the film is not whole again after the stop: $(axis_lines) lines of its axis"
e2e_expect_screen "– Pause" "the film still held after the stop"
e2e_type "p++++" # on to the end at 16 times the speed
e2e_wait_for "Auswertung" 60
e2e_keys Escape
e2e_wait_for "$main_headline"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after a stop during the film"
e2e_expect_terminal_given_back "after a stop during the film"

echo "PASS: job control"
