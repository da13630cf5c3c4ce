# Helpers for end-to-end tests in a real terminal: tmux on a private socket.
# Source this file; every function fails the test (exit 1, screen printed)
# when something does not come as expected. Cells are counted from 0.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start 80 25 "$(printf '%q' "$1")"
#   e2e_wait_for "Demonstration von Sortieralgorithmen"
#   e2e_keys M-e
#   e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code"

E2E_SOCKET="tavi-e2e-$$-$RANDOM"
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tavi-e2e.XXXXXX")
E2E_SESSION=""
E2E_RUN=""
E2E_COUNT=0
E2E_FROZEN=""
E2E_MARK=0
unset TMUX
# tmux and the text helpers below count characters, not bytes, in UTF-8 only.
export LC_ALL=C.UTF-8

# e2e_tmux ARGS...: runs a tmux command on the private server.
e2e_tmux() { tmux -L "$E2E_SOCKET" -f "$E2E_DIR/tmux.conf" "$@"; }

# e2e_stop: lets a frozen program go on, kills the tmux server and removes the work files (runs on exit).
e2e_stop() {
    [ -n "$E2E_FROZEN" ] && kill -CONT "$E2E_FROZEN" 2>/dev/null
    tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1
    rm -rf "$E2E_DIR"
}
trap e2e_stop EXIT
# A failure inside $(...) ends the whole test, not just the subshell.
trap 'exit 1' USR1

# e2e_fail MESSAGE: prints the message and the current screen, ends the test with 1.
e2e_fail() {
    echo "FAIL: $*" >&2
    if [ -n "$E2E_SESSION" ]; then
        echo "--- screen ---" >&2
        e2e_tmux capture-pane -p -t "$E2E_SESSION" >&2 2>/dev/null
        echo "--------------" >&2
    fi
    [ "$BASH_SUBSHELL" -gt 0 ] && kill -s USR1 $$
    exit 1
}

# e2e_need TOOL...: fails unless every tool is on PATH (scripts/setup.sh installs them all).
e2e_need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/setup.sh installs it)"
    done
}

# e2e_wait_output FUNCTION WHAT TEXT: waits (5 s) until what FUNCTION prints holds the text.
e2e_wait_output() {
    local deadline=$((SECONDS + 5))
    until "$1" | grep -qF -- "$3"; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "$2 \"$3\" did not appear: \"$("$1")\""
        sleep 0.05
    done
}

# e2e_start COLUMNS LINES COMMAND: runs the command line (redirections allowed, no exit: use sh -c for that) in a new detached session of that size with TERM=xterm-256color; the previous session ends.
e2e_start() {
    local columns=$1 lines=$2 command=$3
    [ -n "$E2E_SESSION" ] && e2e_tmux kill-session -t "$E2E_SESSION" >/dev/null 2>&1
    E2E_COUNT=$((E2E_COUNT + 1))
    E2E_SESSION="e2e$E2E_COUNT"
    E2E_RUN="$E2E_DIR/$E2E_SESSION"
    mkdir -p "$E2E_RUN"
    printf 'set -g status off\nset -g remain-on-exit on\nset -g exit-empty off\n' >"$E2E_DIR/tmux.conf"
    {
        # Ctrl+C, Ctrl+\ and Ctrl+Z reach the whole process group: the shell
        # survives them, and a trap with a command, unlike an ignored signal,
        # leaves the program the default action.
        echo "trap : INT QUIT TSTP"
        echo "stty -g >'$E2E_RUN/stty.before' 2>/dev/null"
        echo "$command"
        echo "echo \$? >'$E2E_RUN/exit.tmp'"
        echo "stty -g >'$E2E_RUN/stty.after' 2>/dev/null"
        echo "mv '$E2E_RUN/exit.tmp' '$E2E_RUN/exit'"
        # Keep the pane as the command left it, for the screen to be read.
        echo "exec sleep 100000"
    } >"$E2E_RUN/run.sh"
    e2e_tmux new-session -d -s "$E2E_SESSION" -x "$columns" -y "$lines" \
        "exec env TERM=xterm-256color sh '$E2E_RUN/run.sh'" ||
        e2e_fail "tmux could not start a session"
}

# e2e_keys KEY...: sends tmux key names (Tab, BTab, Enter, Escape, Up, F5, Space, M-s for Alt+s, C-c ...).
e2e_keys() { e2e_tmux send-keys -t "$E2E_SESSION" "$@"; }

# e2e_type TEXT: types the text literally, character by character.
e2e_type() { e2e_tmux send-keys -t "$E2E_SESSION" -l "$1"; }

# e2e_mouse_down X Y [BUTTON]: presses a mouse button (0 left, 1 middle, 2 right) at terminal cell X,Y (SGR report).
e2e_mouse_down() { e2e_type $'\e[<'"${3:-0};$(($1 + 1));$(($2 + 1))M"; }

# e2e_mouse_up X Y [BUTTON]: releases a mouse button at terminal cell X,Y.
e2e_mouse_up() { e2e_type $'\e[<'"${3:-0};$(($1 + 1));$(($2 + 1))m"; }

# e2e_click X Y [BUTTON]: presses and releases a mouse button at terminal cell X,Y.
e2e_click() { e2e_mouse_down "$@"; e2e_mouse_up "$@"; }

# e2e_size: prints the window size as "COLUMNS LINES".
e2e_size() { e2e_tmux display-message -p -t "$E2E_SESSION" '#{pane_width} #{pane_height}'; }

# e2e_click_screen X Y [BUTTON]: clicks at cell X,Y of the 80x25 screen, which stands centred in the window.
e2e_click_screen() {
    local size columns lines
    size=$(e2e_size)
    columns=${size% *}
    lines=${size#* }
    e2e_click $(($1 + (columns - 80) / 2)) $(($2 + (lines - 25) / 2)) "${3:-0}"
}

# e2e_resize COLUMNS LINES: resizes the window (the program gets SIGWINCH).
e2e_resize() { e2e_tmux resize-window -t "$E2E_SESSION" -x "$1" -y "$2"; }

# e2e_screen: prints the screen as text, one line per terminal line.
e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_SESSION"; }

# e2e_screen_joined: prints the screen with lines that wrapped at the right edge joined (for searching text).
e2e_screen_joined() { e2e_tmux capture-pane -p -J -t "$E2E_SESSION"; }

# e2e_screen_colours: prints the screen with its colours as SGR escape sequences.
e2e_screen_colours() { e2e_tmux capture-pane -p -e -t "$E2E_SESSION"; }

# e2e_line N: prints terminal line N (from 0) of the screen.
e2e_line() { e2e_screen | sed -n "$(($1 + 1))p"; }

# e2e_text X Y LENGTH: prints LENGTH characters of terminal line Y from column X.
e2e_text() {
    local line
    line=$(e2e_line "$2")
    printf '%s\n' "${line:$1:$3}"
}

# e2e_cursor: prints "VISIBLE X Y" of the terminal cursor (VISIBLE 1 or 0).
e2e_cursor() { e2e_tmux display-message -p -t "$E2E_SESSION" '#{cursor_flag} #{cursor_x} #{cursor_y}'; }

# e2e_alternate_screen: prints 1 while the program has switched the terminal to its alternate screen, else 0.
e2e_alternate_screen() { e2e_tmux display-message -p -t "$E2E_SESSION" '#{alternate_on}'; }

# e2e_wait_for TEXT [SECONDS]: waits (default 5 s) until the text (fixed string) is on the screen.
e2e_wait_for() {
    local deadline=$((SECONDS + ${2:-5}))
    until e2e_screen_joined | grep -qF -- "$1"; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "\"$1\" did not appear"
        sleep 0.05
    done
}

# e2e_wait_gone TEXT [SECONDS]: waits (default 5 s) until the text is no longer on the screen.
e2e_wait_gone() {
    local deadline=$((SECONDS + ${2:-5}))
    while e2e_screen_joined | grep -qF -- "$1"; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "\"$1\" did not go away"
        sleep 0.05
    done
}

# e2e_wait_exit [SECONDS]: waits (default 10 s) until the command has ended and prints its exit code (128+n after signal n).
e2e_wait_exit() {
    local deadline=$((SECONDS + ${1:-10}))
    until [ -f "$E2E_RUN/exit" ]; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the program did not end"
        sleep 0.05
    done
    cat "$E2E_RUN/exit"
}

# e2e_running: succeeds while the command has not ended.
e2e_running() { [ ! -f "$E2E_RUN/exit" ]; }

# e2e_pid: prints the process id of the command (the child of the session's shell).
e2e_pid() {
    local shell_pid
    shell_pid=$(e2e_tmux display-message -p -t "$E2E_SESSION" '#{pane_pid}')
    ps -o pid= --ppid "$shell_pid" | head -n 1 | tr -d ' '
}

# e2e_signal SIGNAL: sends the signal (TERM, HUP, INT ...) to the command.
e2e_signal() {
    local pid
    pid=$(e2e_pid)
    [ -n "$pid" ] || e2e_fail "no program to send SIG$1 to"
    kill -s "$1" "$pid"
}

# e2e_now_ms: the time in milliseconds.
e2e_now_ms() { echo $(($(date +%s%N) / 1000000)); }

# e2e_freeze [PID]: stops the command (SIGSTOP; PID, if given, is its e2e_pid) so that what it
# shows lasts until e2e_thaw; the screen may still receive what it had written before.
e2e_freeze() {
    E2E_FROZEN=${1:-$(e2e_pid)}
    [ -n "$E2E_FROZEN" ] || e2e_fail "no program to stop"
    kill -STOP "$E2E_FROZEN"
}

# e2e_thaw: lets the command stopped by e2e_freeze go on.
e2e_thaw() {
    [ -n "$E2E_FROZEN" ] && kill -CONT "$E2E_FROZEN"
    E2E_FROZEN=""
}

# e2e_settle: writes a title change to the terminal behind what the command has written and
# waits (5 s) until tmux has taken it: all that came before is on the screen. Only for a frozen
# command whose screen already shows a whole picture (the change could split a sequence that
# the command was in the middle of writing).
e2e_settle() {
    local marker="settled-$RANDOM-$RANDOM" deadline=$((SECONDS + 5))
    printf '\033]2;%s\007' "$marker" >"$(e2e_tty)"
    until [ "$(e2e_tmux display-message -p -t "$E2E_SESSION" '#{pane_title}')" = "$marker" ]; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the terminal did not take the title change"
        sleep 0.02
    done
}

# e2e_input_waiting: prints how many typed bytes wait in the terminal, not yet read by the command.
e2e_input_waiting() {
    python3 -c '
import array, fcntl, os, sys, termios
fd = os.open(sys.argv[1], os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
count = array.array("i", [0])
fcntl.ioctl(fd, termios.FIONREAD, count)
print(count[0])' "$(e2e_tty)"
}

# e2e_type_read TEXT: types the text (bytes as a terminal sends them, the last a plain
# character) and waits (5 s each) until all of it has reached the terminal, typed while the
# command stands still, and until the command has read it all: it has taken every key but the
# last, and the last is in its hands.
e2e_type_read() {
    local length deadline
    length=$(LC_ALL=C && echo "${#1}")
    e2e_freeze
    e2e_type "$1"
    deadline=$((SECONDS + 5))
    until [ "$(e2e_input_waiting)" -ge "$length" ]; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the typed text did not reach the terminal"
        sleep 0.02
    done
    e2e_thaw
    deadline=$((SECONDS + 5))
    until [ "$(e2e_input_waiting)" -eq 0 ]; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the program did not read what was typed"
        sleep 0.02
    done
}

# e2e_mark: notes the time, just before the key that starts what e2e_freeze_within looks at.
e2e_mark() { E2E_MARK=$(e2e_now_ms); }

# e2e_freeze_within MS WHAT: freezes the command and fails unless less than MS ms have passed
# since e2e_mark. A film never plays faster than its time line (nor a measurement ends before
# its least time): one of at least MS ms that started after the mark still goes on, so what the
# test sees is of it, and keys typed now reach it when the command goes on.
e2e_freeze_within() {
    e2e_freeze
    local passed=$(($(e2e_now_ms) - E2E_MARK))
    [ "$passed" -lt "$1" ] ||
        e2e_fail "$2: the test came $passed ms after the start, and it may be over after $1 ms"
}

# e2e_stty_restored: succeeds when the terminal settings after the command equal those before it (after e2e_wait_exit).
e2e_stty_restored() {
    [ -s "$E2E_RUN/stty.before" ] && cmp -s "$E2E_RUN/stty.before" "$E2E_RUN/stty.after"
}

# e2e_terminal_flags: prints what the program has switched on in the terminal, as tmux sees it:
# "ALTERNATE MOUSE KEYPAD CURSORKEYS CURSOR" (mouse as four flags: any, standard, button, SGR).
e2e_terminal_flags() {
    e2e_tmux display-message -p -t "$E2E_SESSION" \
        '#{alternate_on} #{mouse_any_flag}#{mouse_standard_flag}#{mouse_button_flag}#{mouse_sgr_flag} #{keypad_flag} #{keypad_cursor_flag} #{cursor_flag}'
}

# e2e_tty: prints the terminal device of the session.
e2e_tty() { e2e_tmux display-message -p -t "$E2E_SESSION" '#{pane_tty}'; }

# e2e_tty_modes: prints the terminal's modes now (stty -a), as the program has set them.
e2e_tty_modes() { stty -F "$(e2e_tty)" -a; }

# e2e_expect_terminal_given_back WHAT: after e2e_wait_exit, the terminal is as the shell had it: the
# same modes (stty -g), the alternate screen left, mouse reports, keypad and cursor-key modes off,
# the cursor visible.
e2e_expect_terminal_given_back() {
    e2e_stty_restored || e2e_fail "$1: terminal settings (stty -g) differ"
    e2e_expect_eq "$(e2e_terminal_flags)" "0 0000 0 0 1" \
        "$1: alternate screen, mouse, keypad, cursor keys, cursor"
}

# e2e_expect_eq ACTUAL EXPECTED WHAT: fails unless the two texts are equal.
e2e_expect_eq() {
    [ "$1" = "$2" ] || e2e_fail "$3: expected \"$2\", got \"$1\""
}

# e2e_expect_screen TEXT WHAT: fails unless the text is on the screen now.
e2e_expect_screen() {
    e2e_screen_joined | grep -qF -- "$1" || e2e_fail "$2: \"$1\" is not on the screen"
}

# e2e_expect_no_screen TEXT WHAT: fails if the text is on the screen now.
e2e_expect_no_screen() {
    e2e_screen_joined | grep -qF -- "$1" && e2e_fail "$2: \"$1\" is on the screen"
    return 0
}

# e2e_expect_text X Y TEXT WHAT: fails unless the text stands at cell X,Y of the screen.
e2e_expect_text() {
    e2e_expect_eq "$(e2e_text "$1" "$2" "${#3}")" "$3" "$4"
}

# e2e_results_field ROW COLUMN: prints the text of a field of the results dialog at 80x25 (row
# 1..14, column 0 comparisons, 1 operations, 2 time: the input line's 10 cells after its first).
# E2E_DIALOG_LEFT and E2E_DIALOG_TOP: where the dialog stands in a terminal larger than 80x25.
e2e_results_field() {
    e2e_text $((${E2E_DIALOG_LEFT:-0} + 30 + 16 * $2)) $((${E2E_DIALOG_TOP:-0} + 4 + $1)) 10 | sed 's/ *$//'
}

# e2e_expect_results_row ROW COMPARISONS OPERATIONS TIME: fails unless the row's three fields
# match the patterns (extended regular expressions).
e2e_expect_results_row() {
    local column value
    local patterns=("$2" "$3" "$4") names=(comparisons operations time)
    for column in 0 1 2; do
        value=$(e2e_results_field "$1" "$column")
        [[ "$value" =~ ${patterns[$column]} ]] ||
            e2e_fail "row $1, ${names[$column]}: \"$value\" does not match ${patterns[$column]}"
    done
}

# Run directly (CTest runs every script of this folder), the file checks its
# own helpers on a plain shell command.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    e2e_start 40 10 'sh -c '\''printf "bereit\n"; IFS= read -r l; printf "%s" "$l" | od -An -c | tr -s " \n" " "; exit 3'\'''
    e2e_wait_for "bereit"
    e2e_expect_eq "$(e2e_size)" "40 10" "session size"
    e2e_expect_eq "$(e2e_text 0 0 6)" "bereit" "first line"
    e2e_type "ä"
    e2e_click 4 2
    e2e_keys Enter
    e2e_wait_for "303 244 033 [ < 0 ; 5 ; 3 M 033 [ < 0 ; 5 ; 3 m"
    e2e_expect_eq "$(e2e_wait_exit)" 3 "exit code of the command"
    e2e_stty_restored || e2e_fail "terminal settings of a plain command"
    e2e_expect_terminal_given_back "a plain command"
    e2e_resize 50 12
    e2e_expect_eq "$(e2e_size)" "50 12" "size after resizing"
    e2e_expect_no_screen "nicht da" "absent text"
    # A command that leaves everything switched on is seen to do so.
    e2e_start 40 10 "printf '\\033[?1049h\\033[?1006;1000h\\033[?1h\\033=\\033[?25l'"
    e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code of printf"
    e2e_expect_eq "$(e2e_terminal_flags)" "1 1101 1 1 0" "what printf left on"
    echo "PASS: e2e helpers"
fi
