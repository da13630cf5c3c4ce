#!/bin/bash
# Faults from outside in a real terminal (tmux): SIGTERM and SIGHUP during a
# dialog, during a timed run and during a film end the program by that signal
# with the terminal restored; a terminal made too small during a dialog shows the
# message and, made large enough again, the dialog as it was.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
tavi=$(printf '%q' "$1")

main_headline="Demonstration von Sortieralgorithmen"
progress="Sortiere mit "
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

# --- both signals during a timed run ---------------------------------------------------
# 5000 elements with the six sorts that take the square of the count. A
# Release build sorts them in a tenth of a second, so the test lets the
# program run in short slices, stopped (SIGSTOP) between them with all it
# wrote before on the screen, until it stands still with the progress window
# shown; then it is signalled. If the run was over before that, the next
# attempt starts a fresh program (a stop may have split what it was writing).
run_sorts=("Bubble Sort" "Bubble Sort (optimiert)" "Ripple Sort" "Shaker Sort" "Insertion Sort"
    "Selection Sort")
desktop=$(printf '░%.0s' $(seq 80))

# progress_line NAME: the progress window's line of text for that sort, centred in its 58 cells.
progress_line() {
    local text="Sortiere mit $1..." left
    left=$(((58 - ${#text}) / 2))
    printf '%*s%s%*s' "$left" '' "$text" $((58 - left - ${#text})) ''
}

# line_of SCREEN N: line N (from 0) of the screen text.
line_of() { sed -n "$(($2 + 1))p" <<<"$1"; }

# shows_run: the desktop above and below the progress window at (10,10)-(70,15),
# whose text on line 12 is that of one of the sorts of the run.
shows_run() {
    local screen top bottom text name
    screen=$(e2e_screen)
    top=$(line_of "$screen" 10)
    bottom=$(line_of "$screen" 14)
    [ "$(line_of "$screen" 1)" = "$desktop" ] && [ "$(line_of "$screen" 23)" = "$desktop" ] &&
        [ "${top:10:1}" = "╔" ] && [ "${bottom:69:1}" = "╝" ] || return 1
    text=$(line_of "$screen" 12)
    text=${text:11:58}
    for name in "${run_sorts[@]}"; do
        [ "$text" = "$(progress_line "$name")" ] && return 0
    done
    return 1
}

# stop_in_run: a fresh program, the run chosen and started; succeeds when the
# program stands still in the run, fails when the run was over first.
stop_in_run() {
    local deadline=$((SECONDS + 20)) pid
    start_tavi
    e2e_keys Down Down Down Tab Tab Down Space Down Space Down Space Down Down Down Space Down Space
    e2e_wait_for " [X] Selection Sort"
    pid=$(e2e_pid)
    e2e_keys M-s
    until [ "$SECONDS" -ge "$deadline" ]; do
        e2e_freeze "$pid"
        e2e_settle
        shows_run && return 0
        e2e_screen | grep -qF "Auswertung" && e2e_thaw && return 1
        e2e_thaw
        sleep 0.005
    done
    e2e_fail "no progress window after Start"
}

for signal in TERM HUP; do
    attempt=0
    until stop_in_run; do
        attempt=$((attempt + 1))
        [ "$attempt" -lt 20 ] || e2e_fail "could not catch the program in the run in 20 attempts"
    done
    echo "SIG$signal during the run, the program stopped at \"$(e2e_text 11 12 58 | sed 's/^ *//; s/ *$//')\""
    kill -s "$signal" "$E2E_FROZEN"
    e2e_thaw
    expect_ended_by "$signal" "during a timed run"
    echo "SIG$signal during the run: caught after $attempt runs that ended too soon"
done

# --- both signals during a film in the terminal (no display) ---------------------------
# P typed with Start holds the film at its first step until the signal comes.
for signal in TERM HUP; do
    start_tavi
    e2e_keys Up Up Up M-s p # 50 elements, Bubble Sort
    e2e_wait_for "– Pause"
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
