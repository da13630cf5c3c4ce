#!/bin/bash
# Every signal that ends the program, in a real terminal (tmux): sent from
# outside, or typed (Ctrl+C, Ctrl+\), the program ends by that very signal
# (status 128+n) and leaves the terminal as the shell had it: its modes, the
# shell's screen, mouse reports, keypad and cursor-key modes off, the cursor
# visible. Ctrl+\ leaves a core where cores are on.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
tavi=$(printf '%q' "$1")
main_headline="Demonstration von Sortieralgorithmen"

# start_tavi [COMMAND]: a fresh program (or the command) with its main dialog on screen.
start_tavi() {
    e2e_start 80 25 "${1:-$tavi}"
    e2e_wait_for "$main_headline"
    e2e_expect_eq "$(e2e_terminal_flags | cut -d' ' -f1-4)" "1 1101 1 1" "the program has the terminal"
}

# expect_ended_by NAME WHEN: the program ended by SIGNAME and gave the terminal back.
expect_ended_by() {
    e2e_expect_eq "$(e2e_wait_exit)" $((128 + $(kill -l "$1"))) "exit status after SIG$1 $2"
    e2e_expect_terminal_given_back "SIG$1 $2"
}

# --- every fatal signal from outside, in the main dialog -----------------------------------
for signal in HUP INT QUIT ILL ABRT BUS FPE USR1 SEGV USR2 PIPE ALRM TERM XCPU XFSZ VTALRM PROF SYS; do
    start_tavi
    e2e_signal "$signal"
    expect_ended_by "$signal" "in the main dialog"
done

# --- typed: Ctrl+C and Ctrl+\ ----------------------------------------------------------------
start_tavi
e2e_keys C-c
expect_ended_by INT "typed as Ctrl+C"

# With cores on, Ctrl+\ leaves one in the working directory (the kernel's
# pattern here is "core"), unless the build runs under AddressSanitizer, which
# switches cores off.
core_dir="$E2E_DIR/cores"
mkdir -p "$core_dir"
start_tavi "cd '$core_dir' && ulimit -c unlimited && $tavi"
e2e_keys 'C-\'
expect_ended_by QUIT "typed as Ctrl+\\"
if ldd "$1" 2>/dev/null | grep -q libasan; then
    echo "no core expected: the sanitizer build switches cores off"
elif [ "$(cat /proc/sys/kernel/core_pattern)" = core ]; then
    compgen -G "$core_dir/core*" >/dev/null || e2e_fail "Ctrl+\\ left no core"
    echo "Ctrl+\\ left its core"
fi

# --- during a film in the terminal and in the information pages ------------------------------
# P typed with Start holds the film at its first step until the signal comes.
for signal in INT QUIT SEGV USR1; do
    start_tavi
    e2e_keys Up Up Up M-s p # 50 elements, Bubble Sort
    e2e_wait_for "– Pause"
    e2e_signal "$signal"
    expect_ended_by "$signal" "during a film"
done

start_tavi
e2e_keys M-i
e2e_wait_for "Autoreninfo"
e2e_keys M-h
e2e_wait_for "( zurück zum Menü mit <Esc>...)"
e2e_signal ABRT
expect_ended_by ABRT "on a text page"

echo "PASS: fatal signals"
