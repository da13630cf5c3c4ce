#!/bin/bash
# Terminal modes in a real terminal (tmux): flow control (Ctrl+S, Ctrl+Q) is
# off while the program runs, so Ctrl+S does not freeze the display, and is
# back as it was afterwards, also after a signal; a Ctrl+S typed before the
# program started does not hold it up; on terminals without an
# alternate screen (vt100, linux, ansi) the screen is cleared at the end, so
# the last dialog does not stay under the shell's prompt.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
tavi=$(printf '%q' "$1")
main_headline="Demonstration von Sortieralgorithmen"

# flow_control: prints the terminal's flow-control modes now ("ixon ixoff" with a "-" when off).
flow_control() { e2e_tty_modes | grep -oE -- '-?ixo(n|ff)' | tr '\n' ' ' | sed 's/ $//'; }

# --- flow control --------------------------------------------------------------------------
for ending in Escape TERM; do
    e2e_start 80 25 "$tavi"
    e2e_wait_for "$main_headline"
    e2e_expect_eq "$(flow_control)" "-ixon -ixoff" "flow control while the program runs"
    # Ctrl+S would stop the output with flow control on; the keys after it show.
    e2e_keys C-s Down
    e2e_wait_for " (•) 1250"
    e2e_keys C-q Down
    e2e_wait_for " (•) 2500"
    if [ "$ending" = Escape ]; then
        e2e_keys Escape
        e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after Esc"
    else
        e2e_signal TERM
        e2e_expect_eq "$(e2e_wait_exit)" 143 "exit status after SIGTERM"
    fi
    e2e_expect_terminal_given_back "after $ending"
    e2e_expect_eq "$(flow_control)" "ixon -ixoff" "flow control as before, after $ending"
done

# --- Ctrl+S typed before the program has the terminal ---------------------------------------------
# It stops the output while the shell's flow control is on; the program must
# start it again, or it would wait forever to write its screen. The shell
# starts the program only on the line typed after the Ctrl+S.
e2e_start 80 25 "printf 'bereit\\n'; read -r line; $tavi"
e2e_wait_for "bereit"
e2e_keys C-s x Enter
e2e_wait_for "$main_headline"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after a Ctrl+S before the start"
e2e_expect_terminal_given_back "after a Ctrl+S before the start"

# --- terminals without an alternate screen ----------------------------------------------------
# screen_text: the screen without blank lines and without the shell's report of a signal.
screen_text() { e2e_screen | grep -v '^ *$' | grep -vx 'Terminated'; }

# For TERM=linux curses opens and closes libgpm, which keeps a few bytes to the
# end; the sanitizer build must see past the closed library to the suppression
# of curses' mouse start (tests/lsan.supp). Release builds ignore the option.
asan_options="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
for terminal in vt100 linux ansi; do
    for ending in Escape TERM; do
        e2e_start 80 25 "env TERM=$terminal ASAN_OPTIONS=$asan_options $tavi"
        e2e_wait_for "$main_headline"
        if [ "$ending" = Escape ]; then
            e2e_keys Escape
            e2e_expect_eq "$(e2e_wait_exit)" 0 "TERM=$terminal: exit code after Esc"
        else
            e2e_signal TERM
            e2e_expect_eq "$(e2e_wait_exit)" 143 "TERM=$terminal: exit status after SIGTERM"
        fi
        e2e_stty_restored || e2e_fail "TERM=$terminal: terminal settings after $ending"
        e2e_expect_eq "$(screen_text)" "" "TERM=$terminal: the screen after $ending"
        # The cursor at the top: at home, or below the shell's report of the signal.
        e2e_expect_eq "$(e2e_cursor)" "1 0 $([ "$ending" = TERM ] && echo 1 || echo 0)" \
            "TERM=$terminal: cursor after $ending"
    done
done

echo "PASS: terminal modes"
