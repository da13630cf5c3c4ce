#!/bin/bash
# How much of a core a race of all fourteen algorithms on 600 "unsortiert"
# elements uses, with every process of the run counted (tavi, the window
# process, the X server): from the race's first view to its ranking at the
# highest speed (x16), and over 3 s at speed 1; side by side with the film
# of Bubble Sort on the same 600 elements over 3 s. Once in the terminal (no
# display) and once in the window under Xvfb.
#
#   benchmarks/race_run_cpu.sh build/test/tavi
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
x_pid=""

cpu_ns() { cut -d' ' -f1 "/proc/$1/schedstat" 2>/dev/null || echo 0; }

# run_cpu: the CPU time (ns) of tavi, its children and the X server so far.
run_cpu() {
    local pid total=0 tavi
    tavi=$(e2e_pid)
    for pid in "$tavi" $(pgrep -P "$tavi") $x_pid; do
        total=$((total + $(cpu_ns "$pid")))
    done
    echo "$total"
}

# share CPU_BEFORE MS_BEFORE: the share of a core since then, in per cent.
share() {
    awk -v ns=$(($(run_cpu) - $1)) -v ms=$(($(e2e_now_ms) - $2)) \
        'BEGIN { printf "%5.1f %% of a core over %5d ms", ns / (ms * 1e4), ms }'
}

# start ENVIRONMENT OPTION: tavi at 600 "unsortiert", all fourteen chosen (or Bubble Sort alone).
start() {
    e2e_start 100 30 "env $1 $(printf '%q' "$binary") $2"
    e2e_wait_for "Demonstration von Sortieralgorithmen"
    if [ -n "$2" ]; then
        e2e_keys Tab Tab
        for _ in $(seq 13); do e2e_keys Down Space; done
        e2e_wait_for "[X] Straight Radix Sort"
    fi
}

measure() {
    local what=$1 environment=$2 cpu ms
    start "$environment" --race
    e2e_keys M-s
    sleep 0.3
    cpu=$(run_cpu) ms=$(e2e_now_ms)
    e2e_type "++++"
    until e2e_screen | grep -qF "Ziel" || { [ -n "$x_pid" ] && xwininfo -display "$X_DISPLAY" -root -tree | grep -q "Ziel"; }; do
        sleep 0.02
    done
    printf '%-9s race of 14 at x16:        %s\n' "$what" "$(share "$cpu" "$ms")"
    e2e_keys Enter
    e2e_wait_for "Auswertung" 60
    e2e_keys Escape Escape
    e2e_wait_exit >/dev/null

    start "$environment" --race
    e2e_keys M-s
    sleep 1
    cpu=$(run_cpu) ms=$(e2e_now_ms)
    sleep 3
    printf '%-9s race of 14 at x1:         %s\n' "$what" "$(share "$cpu" "$ms")"
    e2e_type "++++"
    sleep 2
    e2e_keys Enter
    e2e_wait_for "Auswertung" 60
    e2e_keys Escape Escape
    e2e_wait_exit >/dev/null

    start "$environment" ""
    e2e_keys Enter
    sleep 1
    cpu=$(run_cpu) ms=$(e2e_now_ms)
    sleep 3
    printf '%-9s film of Bubble Sort at x1: %s\n' "$what" "$(share "$cpu" "$ms")"
    e2e_type "++++"
    e2e_wait_for "Auswertung" 120
    e2e_keys Escape Escape
    e2e_wait_exit >/dev/null
}

measure terminal ""
if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$E2E_DIR/display" \
        2>/dev/null &
    x_pid=$!
    for _ in $(seq 100); do
        [ -s "$E2E_DIR/display" ] && break
        sleep 0.1
    done
    X_DISPLAY=":$(head -n1 "$E2E_DIR/display")"
    measure window "DISPLAY=$X_DISPLAY"
    kill "$x_pid"
fi
