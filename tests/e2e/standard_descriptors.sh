#!/bin/bash
# Started with a standard descriptor closed (<&-, >&-, 2>&-), the program
# finds it open on /dev/null, and none of its own files takes its place: not
# the shared picture or the socket of a window film, not the sound's socket,
# not the report's output file, which receives no error message. Without a
# terminal on standard input or output the dialog says so, as ever.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
source "$(dirname "$0")/states_lib.sh"
unset DISPLAY WAYLAND_DISPLAY
e2e_need Xvfb xwininfo
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
tavi=$(printf '%q' "$1")
report_pid=""
trap '[ -n "$report_pid" ] && kill "$report_pid" 2>/dev/null; x_stop; e2e_stop' EXIT
out="$E2E_DIR/table.txt"

# target PID FD: what the descriptor of the process refers to.
target() { readlink "/proc/$1/fd/$2"; }

# expect_own_files_above_2 PID WHAT: descriptors 0 to 2 are none of the program's own: no
# shared memory, no socket, not the output file.
expect_own_files_above_2() {
    local fd now
    for fd in 0 1 2; do
        now=$(target "$1" "$fd")
        case "$now" in
        /memfd:* | socket:* | "$out"*) e2e_fail "$2: descriptor $fd is $now" ;;
        esac
    done
}

# wait_for_target PID FD TARGET WHAT: waits (5 s) until the descriptor refers to the target.
wait_for_target() {
    local deadline=$((SECONDS + 5))
    until [ "$(target "$1" "$2")" = "$3" ]; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "$4: descriptor $2 is \"$(target "$1" "$2")\", not $3"
        sleep 0.05
    done
}

# --- standard error closed, a film in the window -----------------------------------------------
x_start
e2e_start 80 25 "env DISPLAY=$X_DISPLAY $tavi 2>&-"
e2e_wait_for "$states_headline"
pid=$(e2e_pid)
wait_for_target "$pid" 2 /dev/null "2>&-, in the main dialog"
e2e_keys Up Up Up M-s # 50 elements, Bubble Sort
x_wait_film_window
e2e_type p # held, with its picture and socket
e2e_wait_output x_film_title "the window's title" "Pause"
ls -l "/proc/$pid/fd" | grep -q memfd || e2e_fail "no shared picture during the window film"
expect_own_files_above_2 "$pid" "2>&-, during the window film"
e2e_signal TERM
e2e_expect_eq "$(e2e_wait_exit)" 143 "exit status after SIGTERM"

# --- standard error closed, a film in the terminal with sound ----------------------------------
e2e_start 80 25 "env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$E2E_DIR/sound.raw $tavi --sound 2>&-"
e2e_wait_for "$states_headline"
pid=$(e2e_pid)
e2e_keys Up Up Up M-s
wait_for_braille
e2e_type p
e2e_wait_output film_status "the film's status" "Pause"
e2e_wait_output film_status "the film's status" "Ton an"
ls -l "/proc/$pid/fd" | grep -q socket || e2e_fail "no sound socket during the film"
wait_for_target "$pid" 2 /dev/null "2>&- --sound"
expect_own_files_above_2 "$pid" "2>&- --sound, during the film"
e2e_signal TERM
e2e_expect_eq "$(e2e_wait_exit)" 143 "exit status after SIGTERM"

# --- the dialog without a terminal on standard input or output ---------------------------------
for closing in '<&-' '>&-'; do
    e2e_start 80 25 "$tavi $closing"
    e2e_wait_for "tavi braucht ein Terminal: Ein- und Ausgabe dürfen nicht umgeleitet sein."
    e2e_expect_eq "$(e2e_wait_exit)" 1 "exit status with $closing"
done

# --- the report with each one closed --------------------------------------------------------------
report=("$1" --report --counts 50 --algorithms 1 --degrees 1)
for closing in 0 1 2; do
    # A long series holds the program while its descriptors are looked at.
    case $closing in
    0) "${report[@]}" --min-ms 600000 --output "$out" <&- 2>/dev/null & ;;
    1) "${report[@]}" --min-ms 600000 --output "$out" >&- 2>/dev/null & ;;
    2) "${report[@]}" --min-ms 600000 --output "$out" 2>&- & ;;
    esac
    report_pid=$!
    wait_for_target "$report_pid" "$closing" /dev/null "the report with $closing closed"
    expect_own_files_above_2 "$report_pid" "the report with $closing closed"
    kill "$report_pid"
    wait "$report_pid" 2>/dev/null
    report_pid=""
    # A short one writes its table where it should, and only there.
    case $closing in
    0) "${report[@]}" --min-ms 1 --output "$out" <&- ;;
    1) "${report[@]}" --min-ms 1 --output "$out" >&- ;;
    2) "${report[@]}" --min-ms 1 --output "$out" 2>&- ;;
    esac
    e2e_expect_eq "$?" 0 "exit status of the report with $closing closed"
    e2e_expect_eq "$(head -c 11 "$out")" "Messreihe: " "the table with $closing closed"
done

# An error message meant for the closed standard error does not land in the output file.
"${report[@]}" --min-ms 1 --output "$out" --plots /proc/nope 2>&-
e2e_expect_eq "$?" 1 "exit status of the report with an unusable plots folder"
grep -q "tavi:" "$out" && e2e_fail "the error message went into the output file: $(cat "$out")"

echo "PASS: standard descriptors"
