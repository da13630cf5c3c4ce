# Helpers that bring a fresh tavi into each state a user meets it in, for
# the tests that act on the program in every state. Source after lib.sh and
# display_lib.sh; set STATES_TAVI to the tavi binary; x_start before the
# window film.
#
#   STATES_TAVI=$1
#   for state in $STATES; do
#       start_in_state "$state"
#       ... act on $STATE_PID; a stopped program (STATE_STOPPED) goes on with kill -CONT ...
#   done

# The states: the main dialog, a text page over the information dialog, the
# message box of a start without an algorithm, the results dialog, a film in
# the terminal, a paused one, a film in the window, a timed run, a terminal
# too small for the screen.
STATES="dialog page message results film paused_film window_film timed_run small"
STATE_PID=""     # the program, once in the state
STATE_STOPPED="" # set when the state holds the program stopped (SIGSTOP): the timed run

states_headline="Demonstration von Sortieralgorithmen"

# states_end: lets a program stopped in its state go on, so that it does not
# outlive the test (for the test's EXIT trap).
states_end() {
    [ -n "$STATE_STOPPED" ] && kill -CONT "$STATE_PID" 2>/dev/null
    STATE_STOPPED=""
}

# start_in_state STATE: a fresh program at 80x25, without a display but for
# the window film, brought into the state; no cores.
start_in_state() {
    local display=""
    [ "$1" = window_film ] && display="DISPLAY=$X_DISPLAY"
    e2e_start 80 25 "ulimit -c 0; env $display $(printf '%q' "$STATES_TAVI")"
    e2e_wait_for "$states_headline"
    STATE_PID=$(e2e_pid)
    STATE_STOPPED=""
    "enter_$1"
}

# film_status: the film's status line in the terminal (at 80x25).
film_status() { e2e_line 23; }

# film_step: the step number the status shows.
film_step() { film_status | sed -n 's/.* Schritt \([0-9][0-9]*\).*/\1/p'; }

# x_film_title: the title of the film's window (its status), empty while there is none.
x_film_title() {
    xwininfo -display "$X_DISPLAY" -root -tree 2>/dev/null |
        sed -n 's/^ *0x[0-9a-f]* "\(Bubble Sort[^"]*\)".*/\1/p' | head -n 1
}

# wait_for_braille: waits (10 s) until the terminal shows a film.
wait_for_braille() {
    local deadline=$((SECONDS + 10))
    until e2e_screen | LC_ALL=C grep -q $'\xe2[\xa0-\xa3][\x80-\xbf]'; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "no film in the terminal"
        sleep 0.05
    done
}

enter_dialog() { :; }

enter_page() {
    e2e_keys M-i
    e2e_wait_for "Autoreninfo"
    e2e_keys M-h
    e2e_wait_for "( zurück zum Menü mit <Esc>...)"
}

enter_message() {
    e2e_keys Tab Tab Space # Bubble Sort off: no algorithm chosen
    e2e_wait_for " [ ] Bubble Sort"
    e2e_keys M-s
    e2e_wait_for "Algorithmus auswählen."
}

enter_results() {
    e2e_keys Down M-s # 1250 elements: timed, no film
    e2e_wait_for "Feldstatus:" 60
    e2e_wait_for "Auswertung"
}

# 50 elements with Bubble Sort: a film of seven seconds.
enter_film() {
    e2e_keys Up Up Up M-s
    wait_for_braille
}

# The film held, its picture laid out again above the status.
enter_paused_film() {
    enter_film
    e2e_type p
    e2e_wait_output film_status "the film's status" "Pause"
    wait_steady_screen
}

# wait_steady_screen: waits (5 s) until two looks at the screen a tenth of a second apart agree.
wait_steady_screen() {
    local previous now deadline=$((SECONDS + 5))
    previous=$(e2e_screen)
    while sleep 0.1; do
        now=$(e2e_screen)
        [ "$now" = "$previous" ] && return 0
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the screen does not stand still"
        previous=$now
    done
}

enter_window_film() {
    e2e_keys Up Up Up M-s
    x_wait_film_window
}

# 5000 elements with Bubble Sort and Ripple Sort. A Release build sorts them
# in a tenth of a second, so the program is stopped as soon as the progress
# window shows, and held stopped while it stands in the run; if the run was
# over before it stood still, the next attempt starts the run again.
enter_timed_run() {
    e2e_keys Down Down Down Tab Tab Down Down Space
    e2e_wait_for " [X] Ripple Sort"
    local attempt=0
    until stop_in_run; do
        attempt=$((attempt + 1))
        [ "$attempt" -lt 20 ] || e2e_fail "could not catch the program in the run in 20 attempts"
        e2e_wait_for "Feldstatus:" 20
        e2e_keys M-m
        e2e_wait_for "$states_headline"
    done
    # The progress window stands at (10,10)-(70,15), its text centred on line 12: either sort
    # of the run, as the machine was quick.
    e2e_expect_eq "$(e2e_text 10 10 1)" "╔" "progress window's top left corner"
    e2e_expect_eq "$(e2e_text 69 14 1)" "╝" "progress window's bottom right corner"
    local text
    text=$(e2e_text 11 12 58)
    [ "$text" = "$(printf '%15s%s%16s' '' 'Sortiere mit Bubble Sort...' '')" ] ||
        [ "$text" = "$(printf '%15s%s%16s' '' 'Sortiere mit Ripple Sort...' '')" ] ||
        e2e_fail "text of the progress window: \"$text\""
    echo "caught in the timed run after $attempt runs that ended too soon"
}

# stop_in_run: presses Start, stops the program when the progress window is
# on screen; succeeds when the stopped program is still in the run.
stop_in_run() {
    local deadline=$((SECONDS + 20))
    e2e_keys M-s
    until e2e_screen | grep -qF "Sortiere mit "; do
        if e2e_screen | grep -qF "Auswertung"; then
            return 1 # over before it was seen
        fi
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "no progress window after Start"
    done
    kill -STOP "$STATE_PID"
    STATE_STOPPED=1
    sleep 0.1 # anything already on its way to the terminal has arrived
    e2e_screen | grep -qF "Sortiere mit " && return 0
    kill -CONT "$STATE_PID"
    STATE_STOPPED=""
    return 1
}

enter_small() {
    e2e_resize 40 10
    e2e_wait_for "zu klein"
}

# Run directly (CTest runs every script of this folder), the file checks
# that every state has its way in.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    source "$(dirname "$0")/lib.sh"
    for state in $STATES; do
        declare -F "enter_$state" >/dev/null || e2e_fail "no way into the state $state"
    done
    echo "PASS: state helpers"
fi
