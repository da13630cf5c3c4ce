# Helpers for end-to-end tests with a display: an Xvfb server of the test's
# own that can be killed and started again on the same display, the window of
# the film on it, and the runs on reversed data whose counts film_counts
# tells. Source after lib.sh; call x_stop on exit.
#
#   source "$(dirname "$0")/lib.sh"
#   source "$(dirname "$0")/display_lib.sh"
#   trap 'x_stop; e2e_stop' EXIT
#   x_start
#   e2e_start 80 25 "env DISPLAY=$X_DISPLAY $(printf '%q' "$1")"

X_DISPLAY=""
X_PID=""
X_OPTIONS="" # more options of the test's server, if it sets them before x_start

# The tests run side by side, each with a server of its own. A display
# number is the test's from x_start to x_stop, also while its server is
# killed: its lock file then names the test's shell, which another server
# takes for a live one, so that no other test's server comes up on the number
# of a killed one (and answers for it).

# x_lock NUMBER: the lock file of that display.
x_lock() { echo "/tmp/.X$1-lock"; }

# x_lock_owner NUMBER: the process its lock file names, if any.
x_lock_owner() { tr -d ' \n' 2>/dev/null <"$(x_lock "$1")"; }

# x_keep NUMBER: the lock file of that display names the test's shell from
# now on, whatever it named before.
x_keep() {
    printf '%10d\n' "$$" >"$(x_lock "$1").$$" && mv -f "$(x_lock "$1").$$" "$(x_lock "$1")"
}

# x_release NUMBER: gives a display number kept by the test's shell back.
x_release() {
    [ -n "$1" ] && [ "$(x_lock_owner "$1")" = "$$" ] && rm -f "$(x_lock "$1")"
    return 0
}

# x_free_number: prints a display number, picked at random, where no server
# is nor was; its lock file names the test's shell (x_release gives it back).
x_free_number() {
    local _ number
    for _ in $(seq 20); do
        number=$((100 + RANDOM % 9000))
        [ -e "/tmp/.X11-unix/X$number" ] && continue
        if (set -C && printf '%10d\n' "$$" >"$(x_lock "$number")") 2>/dev/null; then
            echo "$number"
            return 0
        fi
    done
    return 1
}

# x_serve NUMBER: starts Xvfb (1280x1024, black root) on that display and
# sets X_PID; true once it answers there and its lock file names it (false
# when another server holds the number: then none of ours runs).
x_serve() {
    # shellcheck disable=SC2086 # X_OPTIONS: words of their own
    Xvfb ":$1" -screen 0 1280x1024x24 -br -nolisten tcp $X_OPTIONS 2>>"$E2E_DIR/xvfb.log" &
    X_PID=$!
    local _
    for _ in $(seq 100); do
        kill -0 "$X_PID" 2>/dev/null || break
        if [ "$(x_lock_owner "$1")" = "$X_PID" ] &&
            xwininfo -display ":$1" -root >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    kill -KILL "$X_PID" 2>/dev/null
    wait "$X_PID" 2>/dev/null
    [ "$(x_lock_owner "$1")" = "$X_PID" ] && rm -f "$(x_lock "$1")"
    X_PID=""
    return 1
}

# x_start: starts Xvfb on a free display of its own, picked at random, and
# sets X_DISPLAY and X_PID.
x_start() {
    local _ number
    for _ in $(seq 20); do
        number=$(x_free_number) || break
        x_release "$number" # for the server, which takes the lock itself
        if x_serve "$number"; then
            X_DISPLAY=":$number"
            return 0
        fi
    done
    e2e_fail "Xvfb did not start: $(tail -n 5 "$E2E_DIR/xvfb.log")"
}

# x_start_with_shots KEEP: x_start, and $display for it; a folder $shots for
# screenshots, which the end of the test copies to the folder KEEP if that is
# not empty; the end also stops tmux and the server.
x_start_with_shots() {
    shots="$E2E_DIR/shots"
    mkdir -p "$shots"
    X_KEEP_SHOTS=$1
    trap x_end_with_shots EXIT
    x_start
    display=$X_DISPLAY
}

x_end_with_shots() {
    tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1
    x_stop
    wait 2>/dev/null
    if [ -n "$X_KEEP_SHOTS" ]; then
        mkdir -p "$X_KEEP_SHOTS" && cp "$shots"/*.png "$X_KEEP_SHOTS"/ 2>/dev/null
    fi
    e2e_stop
}

# x_restart: starts Xvfb again on X_DISPLAY after x_kill.
x_restart() {
    rm -f "$(x_lock "${X_DISPLAY#:}")"
    x_serve "${X_DISPLAY#:}" ||
        e2e_fail "Xvfb did not start again on $X_DISPLAY: $(tail -n 5 "$E2E_DIR/xvfb.log")"
}

# x_kill: kills the X server at once (SIGKILL: no goodbye to its clients);
# the display number stays the test's.
x_kill() {
    [ -n "$X_PID" ] || return 0
    [ -n "$X_DISPLAY" ] && x_keep "${X_DISPLAY#:}"
    kill -KILL "$X_PID" 2>/dev/null
    wait "$X_PID" 2>/dev/null
    X_PID=""
}

# x_stop: ends the X server, if it runs, and gives its display number back.
x_stop() {
    [ -n "$X_PID" ] && kill "$X_PID" 2>/dev/null && wait "$X_PID" 2>/dev/null
    X_PID=""
    x_release "${X_DISPLAY#:}"
}

# x_film_window: prints the id of the film's window (of class "tavi"; its
# title is the film's status), if it stands.
x_film_window() {
    xwininfo -display "$X_DISPLAY" -root -tree 2>/dev/null |
        awk '/\("tavi" "tavi"\)/ { print $1; exit }'
}

# x_state: what a failure should tell of the server: whether it runs and
# answers, and whom its lock file names.
x_state() {
    local runs=no answers=no
    [ -n "$X_PID" ] && kill -0 "$X_PID" 2>/dev/null && runs=yes
    xwininfo -display "$X_DISPLAY" -root >/dev/null 2>&1 && answers=yes
    echo "server $X_PID runs: $runs, answers: $answers, lock: $(x_lock_owner "${X_DISPLAY#:}")"
}

# x_wait_film_window [SECONDS]: waits (default 10 s) until the film's window stands.
x_wait_film_window() {
    local deadline=$((SECONDS + ${1:-10}))
    until [ -n "$(x_film_window)" ]; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "no film window on $X_DISPLAY ($(x_state))"
        sleep 0.05
    done
}

# x_film_title: prints the title of the film's window (the film's status), if it stands.
x_film_title() {
    xwininfo -display "$X_DISPLAY" -root -tree 2>/dev/null |
        awk -F'"' '/\("tavi" "tavi"\)/ { print $2; exit }'
}

# x_wait_film_title TEXT: waits (10 s) until the title of the film's window holds the text.
x_wait_film_title() {
    local deadline=$((SECONDS + 10))
    until x_film_title | grep -qF -- "$1"; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "film window's title \"$1\" did not appear: \"$(x_film_title)\""
        sleep 0.05
    done
}

# x_hold_and_step: Start with P typed after it holds the first film at its
# first step; five steps on (one key at a time: the film takes a step per key
# only while it is not still making the last) it stands held in the window
# until the test lets it go. Sets step to the step it shows.
x_hold_and_step() {
    e2e_keys M-s p
    x_wait_film_window
    x_wait_film_title "– Pause"
    step=$(x_film_title | sed -n 's/.* Schritt \([0-9][0-9]*\) .*/\1/p')
    for _ in $(seq 5); do
        e2e_keys Right
        step=$((step + 1))
        x_wait_film_title "Schritt $step "
    done
}

# x_steady_shot FILE: a screenshot of the display into FILE once two taken a
# tenth of a second apart agree (a held or stopped film's window has shown
# all it was sent); prints its checksum.
x_steady_shot() {
    local previous="" now
    for _ in $(seq 50); do
        import -display "$X_DISPLAY" -window root "$1" 2>/dev/null
        now=$(convert "$1" rgb:- | md5sum)
        [ "$now" = "$previous" ] && echo "$now" && return 0
        previous=$now
        sleep 0.1
    done
    e2e_fail "the window's picture does not stand still"
}

# x_window_process: prints the process id of tavi's window process (tavi-window, a child of tavi).
x_window_process() {
    local tavi
    tavi=$(e2e_pid)
    [ -n "$tavi" ] && ps -o pid= --ppid "$tavi" | head -n 1 | tr -d ' '
}

# e2e_expect_counts ROW COMPARISONS OPERATIONS WHAT: the results row shows exactly these counts and no time.
e2e_expect_counts() {
    e2e_expect_eq "$(e2e_results_field "$1" 0)" "$2" "$4: comparisons of row $1"
    e2e_expect_eq "$(e2e_results_field "$1" 1)" "$3" "$4: operations of row $1"
    e2e_expect_eq "$(e2e_results_field "$1" 2)" "--:--,--" "$4: time of row $1"
}

E2E_HEADLINE="Demonstration von Sortieralgorithmen"
# The rows of the sorts the tests of lost windows use.
QUICK_ROW=5     # Quick Sort (rekursiv): 3.5 s at 50 elements, 6.5 s at 600 (reversed)
INSERTION_ROW=7 # Insertion Sort: 14.5 s at 50 elements

# film_counts_for TAVI: sets FILM_COUNTS to the film_counts tool built beside the tests.
film_counts_for() {
    FILM_COUNTS=${FILM_COUNTS:-$(dirname "$1")/tests/film_counts}
    [ -x "$FILM_COUNTS" ] || e2e_fail "film_counts not built at $FILM_COUNTS"
}

# expected ROW COUNT: "comparisons operations" of that row on reversed data.
expected() { "$FILM_COUNTS" "$2" 1 | awk -v row="$1" '$1 == row { print $2, $3 }'; }

# film_ms ROW COUNT: how long the film of that row on reversed data plays at least, in ms.
film_ms() { "$FILM_COUNTS" "$2" 1 | awk -v row="$1" '$1 == row { print $4 }'; }

# choose COUNT_UPS ROWS...: in a fresh main dialog, the element count that many
# Up from 600, "umgekehrt sortiert", and only the algorithms of those rows.
choose() {
    local ups=$1 row at=1
    shift
    for _ in $(seq "$ups"); do e2e_keys Up; done
    e2e_keys Tab Down
    e2e_wait_for " (•) umgekehrt sortiert"
    e2e_keys Tab Space # Bubble Sort off
    for row in "$@"; do
        while [ "$at" -lt "$row" ]; do
            e2e_keys Down
            at=$((at + 1))
        done
        e2e_keys Space
    done
}

# expect_results WHAT COUNT ROWS...: "Auswertung" shows exactly the counts of reversed data.
expect_results() {
    local what=$1 count=$2 row
    shift 2
    e2e_wait_for "Auswertung" 60
    e2e_wait_for "Feldelemente: $count"
    for row in "$@"; do
        read -r comparisons operations <<<"$(expected "$row" "$count")"
        e2e_expect_counts "$row" "$comparisons" "$operations" "$what"
    done
}

# expect_braille WHAT: the film shows in braille characters (U+2800..U+28FF) in the terminal.
expect_braille() {
    e2e_screen | LC_ALL=C grep -q $'\xe2[\xa0-\xa3][\x80-\xbf]' || e2e_fail "$1: no film in the terminal"
}

# terminal_film_step: the step the status of a film in the 80x25 terminal shows (line 23), if any.
terminal_film_step() { e2e_line 23 | sed -n 's/.* Schritt \([0-9][0-9]*\).*/\1/p'; }

# terminal_film_operations: the operations the status of a film in the 80x25 terminal shows, if any.
terminal_film_operations() { e2e_line 23 | sed -n 's/.*Operationen \([0-9][0-9]*\).*/\1/p'; }

# expect_clean_end WHAT: Esc back to the main dialog and Esc out, exit 0, the terminal whole.
expect_clean_end() {
    e2e_keys Escape
    e2e_wait_for "$E2E_HEADLINE"
    e2e_keys Escape
    e2e_expect_eq "$(e2e_wait_exit)" 0 "$1: exit code"
    e2e_stty_restored || e2e_fail "$1: terminal settings (stty -g) differ"
    e2e_expect_eq "$(e2e_alternate_screen)" 0 "$1: alternate screen left"
}

# Run directly (CTest runs every script of this folder), the file checks its
# own helpers: a server that is killed and started again on its display.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    source "$(dirname "$0")/lib.sh"
    trap 'x_stop; e2e_stop' EXIT
    e2e_need Xvfb xwininfo
    x_start
    xwininfo -display "$X_DISPLAY" -root >/dev/null || e2e_fail "no root window on $X_DISPLAY"
    number=${X_DISPLAY#:}
    e2e_expect_eq "$(x_lock_owner "$number")" "$X_PID" "the lock names the server"
    x_kill
    xwininfo -display "$X_DISPLAY" -root >/dev/null 2>&1 && e2e_fail "$X_DISPLAY still answers"
    e2e_expect_eq "$(x_lock_owner "$number")" "$$" "the killed server's number kept"
    Xvfb "$X_DISPLAY" -screen 0 640x480x24 -nolisten tcp 2>/dev/null &&
        e2e_fail "another server came up on the kept number"
    x_restart
    e2e_expect_eq "$(x_lock_owner "$number")" "$X_PID" "the lock names the new server"
    e2e_expect_eq "$(x_film_window)" "" "no film window on a fresh server"
    x_stop
    [ -e "$(x_lock "$number")" ] && e2e_fail "the lock stays after x_stop"
    echo "PASS: display helpers"
fi
