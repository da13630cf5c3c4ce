#!/bin/bash
# The terminal backend in a real terminal (tmux): the probe program shows a
# known screen, centred or replaced by the small-terminal message, and
# writes every event it decodes onto it.
# $1: the tavi binary; the probe is built beside the tests.

source "$(dirname "$0")/lib.sh"

build_dir=$(dirname "$1")
probe=${TERMINAL_PROBE:-$build_dir/tests/terminal_probe}
[ -x "$probe" ] || e2e_fail "probe program $probe not built"
probe=$(printf '%q' "$probe")

title="Terminal-Probe"
umlauts="Grüße aus Köln: Äpfel, Öl, Übermaß ─│┌┐└┘├┤ ░▒▓█ ■ (•) [X]"

# Sends keys and waits until the probe has written event number $1 as $2.
expect_event() {
    local number=$1 text=$2
    shift 2
    "$@"
    e2e_wait_for "#$number $text"
}

# --- 80x25: the screen exactly, cursor hidden ---------------------------------
e2e_start 80 25 "$probe"
e2e_wait_for "$title"
e2e_expect_eq "$(e2e_alternate_screen)" 1 "alternate screen while running"
e2e_expect_eq "$(e2e_text 0 0 1)" "╔" "top left corner at 80x25"
e2e_expect_eq "$(e2e_line 24)" "╚$(printf '═%.0s' $(seq 78))╝" "bottom line at 80x25"
e2e_expect_eq "$(e2e_line 2)" "║ $umlauts                   ║" "line of umlauts and box characters"
e2e_expect_eq "$(e2e_cursor | cut -d' ' -f1)" "0" "cursor hidden"
# Yellow (14) on blue (1) is "1" of the colour stripe, bright white on black "0".
e2e_screen_colours | sed -n 5p | grep -qF $'\e[93m\e[44m1' || e2e_fail "yellow on blue"
e2e_screen_colours | sed -n 5p | grep -qF $'\e[97m\e[40m0' || e2e_fail "white on black"

# --- keys and clicks -----------------------------------------------------------
expect_event 1 "key tab" e2e_keys Tab
expect_event 2 "key shiftTab" e2e_keys BTab
expect_event 3 "char 's' alt" e2e_keys M-s
expect_event 4 "key escape" e2e_keys Escape
expect_event 5 "key enter" e2e_keys Enter
expect_event 6 "char 'ä'" e2e_type "ä"
expect_event 7 "key f5" e2e_keys F5
expect_event 8 "key home" e2e_keys Home
expect_event 9 "key end" e2e_keys End
expect_event 10 "key del" e2e_keys DC
expect_event 11 "key pageDown" e2e_keys NPage
expect_event 12 "key backspace" e2e_keys BSpace
expect_event 13 "mouseDown 10,5 buttons 1" e2e_click 10 5
e2e_wait_for "#14 mouseUp 10,5 buttons 1"
expect_event 15 "mouseDown 79,24 buttons 2" e2e_click 79 24 2
e2e_wait_for "#16 mouseUp 79,24 buttons 2"
# An unknown escape sequence (Ctrl+Right as xterm sends it) gives no event,
# and none of its letters arrives as a key.
expect_event 17 "char 'z'" e2e_type $'\e[1;5Cz'
expect_event 18 "char 'c'" e2e_keys c
e2e_expect_eq "$(e2e_cursor)" "1 40 23" "cursor shown where the screen asks"
expect_event 19 "char 'i'" e2e_keys i
e2e_expect_screen "$umlauts" "screen after invalidate"
e2e_keys q
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after q"
e2e_stty_restored || e2e_fail "terminal settings not restored after q"
e2e_expect_eq "$(e2e_alternate_screen)" 0 "alternate screen left after q"

# --- 100x40: centred, clicks translated, outside dropped ------------------------
e2e_start 100 40 "$probe"
e2e_wait_for "$title"
e2e_expect_eq "$(e2e_line 6)" "" "blank above the screen"
e2e_expect_eq "$(e2e_text 0 7 11)" "          ╔" "top left corner at (10,7)"
e2e_expect_eq "$(e2e_text 0 31 11)" "          ╚" "bottom left corner at (10,31)"
e2e_expect_eq "$(e2e_line 32)" "" "blank below the screen"
e2e_expect_eq "$(e2e_line 9)" "          ║ $umlauts                   ║" "umlauts centred"
e2e_click 5 5
e2e_click 95 20
expect_event 1 "mouseDown 5,3 buttons 1" e2e_click 15 10
e2e_wait_for "#2 mouseUp 5,3 buttons 1"
expect_event 3 "mouseDown 0,0 buttons 1" e2e_click_screen 0 0
e2e_keys q
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code at 100x40"

# --- 60x20: the message, input swallowed, the screen back at 80x25 ------------
e2e_start 60 20 "$probe"
e2e_wait_for "Das Terminal ist zu klein."
e2e_expect_screen "Benötigt: 80×25 Zeichen, vorhanden: 60×20." "sizes in the message"
e2e_expect_screen "Bitte das Fenster vergrößern." "advice in the message"
e2e_type_read $'x\tq' # read before the terminal is large again
e2e_running || e2e_fail "a key typed while the terminal was too small reached the program"
e2e_resize 80 25
e2e_wait_for "$umlauts"
e2e_expect_no_screen "zu klein" "message gone at 80x25"
e2e_expect_no_screen "#1 " "keys typed while too small"
e2e_resize 70 25
e2e_wait_for "vorhanden: 70×25."
e2e_resize 90 30
e2e_wait_for "$umlauts"
e2e_expect_eq "$(e2e_text 0 2 6)" "     ╔" "centred after growing"
expect_event 1 "key tab" e2e_keys Tab
e2e_keys q
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after resizing"

# --- signals restore the terminal and end the probe by themselves -----------------
for signal in TERM HUP INT; do
    e2e_start 80 25 "$probe"
    e2e_wait_for "$title"
    e2e_signal $signal
    e2e_expect_eq "$(e2e_wait_exit)" $((128 + $(kill -l $signal))) "exit status after SIG$signal"
    e2e_expect_terminal_given_back "after SIG$signal"
done

# --- exit() and an uncaught exception with the backend still open --------------
e2e_start 80 25 "$probe"
e2e_wait_for "$title"
e2e_keys e
e2e_expect_eq "$(e2e_wait_exit)" 5 "exit code of exit(5)"
e2e_stty_restored || e2e_fail "terminal settings not restored after exit()"
e2e_expect_eq "$(e2e_alternate_screen)" 0 "alternate screen left after exit()"
e2e_start 80 25 "$probe"
e2e_wait_for "$title"
e2e_keys '!'
e2e_expect_eq "$(e2e_wait_exit)" 134 "abort after an uncaught exception"
e2e_stty_restored || e2e_fail "terminal settings not restored after std::terminate"
e2e_expect_eq "$(e2e_alternate_screen)" 0 "alternate screen left after std::terminate"
e2e_wait_for "probe: uncaught on purpose"

# --- no terminal, no usable terminal type -------------------------------------
message="tavi braucht ein Terminal: Ein- und Ausgabe dürfen nicht umgeleitet sein."
e2e_start 80 25 "$probe </dev/null"
e2e_expect_eq "$(e2e_wait_exit)" 1 "exit code with stdin not a terminal"
e2e_wait_for "$message"
e2e_start 80 25 "$probe >/dev/null"
e2e_expect_eq "$(e2e_wait_exit)" 1 "exit code with stdout not a terminal"
e2e_wait_for "$message"
e2e_start 80 25 "TERM=no-such-terminal $probe"
e2e_expect_eq "$(e2e_wait_exit)" 1 "exit code with an unknown TERM"
e2e_wait_for "TERM=„no-such-terminal“ ist unbekannt."
e2e_start 80 25 "env -u TERM $probe"
e2e_expect_eq "$(e2e_wait_exit)" 1 "exit code without TERM"
e2e_wait_for "Die Umgebungsvariable TERM ist nicht gesetzt."
e2e_start 80 25 "TERM=dumb $probe"
e2e_expect_eq "$(e2e_wait_exit)" 1 "exit code with TERM=dumb"
e2e_wait_for "TERM=„dumb“ kann den Cursor nicht frei setzen."

echo "PASS: terminal backend"
