#!/bin/bash
# How much of one core a held film uses: tavi in tmux plays Bubble Sort on 50
# elements, P holds the film, and the CPU time (schedstat of every thread, in
# ns) of tavi and its window process, and of the X server, is read over
# SECONDS_HELD seconds (default 10); the same while the film plays, for
# comparison. Once as the terminal film (no display) and once in the window
# under Xvfb (if installed).
#
#   benchmarks/paused_film_cpu.sh build/test/tavi
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
held_seconds=${SECONDS_HELD:-10}

# cpu_ns PID...: the CPU time of the processes so far, all their threads, in ns.
cpu_ns() {
    local pid task total=0
    for pid in "$@"; do
        for task in /proc/"$pid"/task/*/schedstat; do
            total=$((total + $(cut -d' ' -f1 "$task" 2>/dev/null || echo 0)))
        done
    done
    echo "$total"
}

# share SECONDS PID...: the share of one core the processes used over that time, in per cent.
share() {
    local seconds=$1 before after
    shift
    before=$(cpu_ns "$@")
    sleep "$seconds"
    after=$(cpu_ns "$@")
    awk -v ns=$((after - before)) -v s="$seconds" 'BEGIN { printf "%.3f", ns / (s * 1e7) }'
}

# tavi_tree PID: tavi and the processes it started.
tavi_tree() { echo "$1" $(ps -o pid= --ppid "$1"); }

# measure WHAT ENVIRONMENT [X_SERVER_PID]: starts a film of 50 elements, measures it playing,
# then held.
measure() {
    e2e_start 80 25 "env $2 $(printf '%q' "$binary")"
    e2e_wait_for "Demonstration von Sortieralgorithmen"
    e2e_keys Up Up Up
    e2e_wait_for " (•)   50 Grafik"
    e2e_keys Enter
    sleep 1
    local pid playing held server=""
    pid=$(e2e_pid)
    playing=$(share 3 $(tavi_tree "$pid"))
    e2e_type p
    sleep 0.5
    held=$(share "$held_seconds" $(tavi_tree "$pid"))
    [ -n "${3:-}" ] && server=$(share "$held_seconds" "$3")
    printf '%-10s playing: %6s %% of a core   held: %6s %% of a core (%s s)%s\n' \
        "$1" "$playing" "$held" "$held_seconds" \
        "${server:+   X server while held: $server %}"
    e2e_type p
    e2e_wait_for "Auswertung" 60
    e2e_keys Escape Escape
    e2e_wait_exit >/dev/null
}

measure terminal ""

if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$E2E_DIR/display" \
        2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$E2E_DIR/display" ] && break
        sleep 0.1
    done
    measure window "DISPLAY=:$(head -n1 "$E2E_DIR/display")" "$xvfb_pid"
    kill "$xvfb_pid"
fi
