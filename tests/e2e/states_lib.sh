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

# 50 elements with Bubble Sort: a film of seven seconds, played at a
# sixteenth of its speed (- typed with Start), so that it lasts.
enter_film() {
    e2e_keys Up Up Up M-s - - - -
    wait_for_braille
    e2e_wait_output film_status "the film's status" "×1/16"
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

# 5000 elements with the six sorts that take the square of the count. A
# Release build sorts them in a tenth of a second, so the program runs in
# short slices, stopped (SIGSTOP) between them with all it wrote before on
# the screen, until it stands still with the progress window shown, and is
# held stopped there. If the run was over first, the next attempt starts a
# fresh program (a stop may have split what it was writing).
states_run_sorts=("Bubble Sort" "Bubble Sort (optimiert)" "Ripple Sort" "Shaker Sort"
    "Insertion Sort" "Selection Sort")

enter_timed_run() {
    local attempt=0
    until stop_in_run; do
        attempt=$((attempt + 1))
        [ "$attempt" -lt 20 ] || e2e_fail "could not catch the program in the run in 20 attempts"
        e2e_start 80 25 "ulimit -c 0; env $(printf '%q' "$STATES_TAVI")"
        e2e_wait_for "$states_headline"
        STATE_PID=$(e2e_pid)
    done
    echo "caught in the timed run after $attempt runs that ended too soon"
}

# states_progress_line NAME: the progress window's line of text for that sort, centred in its
# 58 cells.
states_progress_line() {
    local text="Sortiere mit $1..." left
    left=$(((58 - ${#text}) / 2))
    printf '%*s%s%*s' "$left" '' "$text" $((58 - left - ${#text})) ''
}

# shows_run: the progress window at (10,10)-(70,15), whose text on line 12 is
# that of one of the sorts of the run.
shows_run() {
    local text name
    [ "$(e2e_text 10 10 1)" = "╔" ] && [ "$(e2e_text 69 14 1)" = "╝" ] || return 1
    text=$(e2e_text 11 12 58)
    for name in "${states_run_sorts[@]}"; do
        [ "$text" = "$(states_progress_line "$name")" ] && return 0
    done
    return 1
}

# stop_in_run: the run chosen and started; succeeds when the program stands
# still in the run, fails when the run was over first.
stop_in_run() {
    local deadline=$((SECONDS + 20))
    e2e_keys Down Down Down Tab Tab Down Space Down Space Down Space Down Down Down Space Down Space
    e2e_wait_for " [X] Selection Sort"
    e2e_keys M-s
    until [ "$SECONDS" -ge "$deadline" ]; do
        e2e_freeze "$STATE_PID"
        e2e_settle
        if shows_run; then
            STATE_STOPPED=1
            return 0
        fi
        e2e_screen | grep -qF "Auswertung" && e2e_thaw && return 1
        e2e_thaw
        sleep 0.005
    done
    e2e_fail "no progress window after Start"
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
