#!/bin/bash
# Every signal that ends the program, in a real terminal (tmux): sent from
# outside, or typed (Ctrl+C, Ctrl+\), the program ends by that very signal
# (status 128+n) and leaves the terminal as the shell had it: its modes, the
# shell's screen, mouse reports, keypad and cursor-key modes off, the cursor
# visible. The signals are those the system lists, each in the main dialog;
# SIGTRAP and one other in turn in every other state the program is met in.
# Ctrl+\ leaves a core where cores are on.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
source "$(dirname "$0")/states_lib.sh"
unset DISPLAY WAYLAND_DISPLAY
e2e_need Xvfb xwininfo
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
tavi=$(printf '%q' "$(realpath "$1")")
STATES_TAVI=$1
trap 'states_end; x_stop; e2e_stop' EXIT

# ending_signals: the names of the signals the system has (those kill -l
# names) whose default action ends a process: all but those ignored by
# default, the stops, the continue and SIGKILL.
ending_signals() {
    local number=1 name
    while name=$(kill -l "$number" 2>/dev/null); do
        case "$name" in
        "" | CHLD | URG | WINCH | CONT | STOP | TSTP | TTIN | TTOU | KILL) ;;
        *) echo "$name" ;;
        esac
        number=$((number + 1))
    done
}

# expect_ended_by NAME WHEN: the program ended by SIGNAME and gave the terminal back.
expect_ended_by() {
    e2e_expect_eq "$(e2e_wait_exit)" $((128 + $(kill -l "$1"))) "exit status after SIG$1 $2"
    e2e_expect_terminal_given_back "SIG$1 $2"
}

# send SIGNAL: sends the signal to the program in its state; a program held
# stopped there goes on after it, and the signal comes first.
send() {
    kill -s "$1" "$STATE_PID"
    states_end
}

signals=$(ending_signals)
for expected in TRAP STKFLT PWR RTMIN RTMIN+5 RTMAX; do
    grep -qx -- "$expected" <<<"$signals" || e2e_fail "kill -l does not list SIG$expected"
done

# --- every ending signal from outside, in the main dialog ------------------------------------
for signal in $signals; do
    start_in_state dialog
    e2e_expect_eq "$(e2e_terminal_flags | cut -d' ' -f1-4)" "1 1101 1 1" "the program has the terminal"
    send "$signal"
    expect_ended_by "$signal" "in the main dialog"
done

# --- in every other state: SIGTRAP, and one other in turn ------------------------------------
x_start
others=(STKFLT PWR RTMIN RTMIN+5 RTMAX INT QUIT SEGV ABRT)
turn=0
for state in $STATES; do
    [ "$state" = dialog ] && continue
    for signal in TRAP "${others[turn % ${#others[@]}]}"; do
        start_in_state "$state"
        send "$signal"
        expect_ended_by "$signal" "in the state $state"
    done
    turn=$((turn + 1))
done

# --- typed: Ctrl+C and Ctrl+\ ----------------------------------------------------------------
start_in_state dialog
e2e_keys C-c
expect_ended_by INT "typed as Ctrl+C"

# With cores on, Ctrl+\ leaves one in the working directory (the kernel's
# pattern here is "core"), unless the build runs under AddressSanitizer, which
# switches cores off.
core_dir="$E2E_DIR/cores"
mkdir -p "$core_dir"
e2e_start 80 25 "cd '$core_dir' && ulimit -c unlimited && $tavi"
e2e_wait_for "$states_headline"
e2e_keys 'C-\'
expect_ended_by QUIT "typed as Ctrl+\\"
if ldd "$1" 2>/dev/null | grep -q libasan; then
    echo "no core expected: the sanitizer build switches cores off"
elif [ "$(cat /proc/sys/kernel/core_pattern)" = core ]; then
    compgen -G "$core_dir/core*" >/dev/null || e2e_fail "Ctrl+\\ left no core"
    echo "Ctrl+\\ left its core"
fi

echo "PASS: fatal signals"
