#!/bin/bash
# No window to be had although a display is there: the window process's
# program missing, SDL2 missing for it (its loader fails), or a program there
# that ends at once. The text program starts as always, and each film plays
# in the terminal with its one-line note; "Auswertung" shows exact counts.
# tavi is copied into a folder of its own, where it looks for tavi-window.
# $1: the tavi binary; tavi-window and film_counts are built beside it.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
trap 'x_stop; e2e_stop' EXIT
unset DISPLAY WAYLAND_DISPLAY

e2e_need Xvfb xwininfo python3
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
helper="$(dirname "$1")/tavi-window"
[ -x "$helper" ] || e2e_fail "tavi-window not built at $helper"
film_counts_for "$1"

x_start

# run_without CASE NOTE: tavi from its own folder as the case leaves it; a
# 50-element film of Bubble Sort in the terminal with the note, looked at
# while the program stands still within the film's length, then played on at
# 16 times the speed; exact counts, a clean end.
run_without() {
    local folder="$E2E_DIR/$1"
    e2e_start 80 25 "env DISPLAY=$X_DISPLAY $(printf '%q' "$folder/tavi")"
    e2e_wait_for "$E2E_HEADLINE"
    e2e_expect_eq "$(e2e_line 0)" "$(printf '%36s' '')TAVI (TM)" "$1: title line of the text program"
    choose 3 1
    e2e_wait_for " [X] Bubble Sort "
    e2e_mark
    e2e_keys M-s
    e2e_wait_for "$2" 5
    e2e_freeze_within "$(film_ms 1 50)" "$1"
    e2e_expect_text 0 22 "${2:0:30}" "$1: the note in the line above the status"
    expect_braille "$1"
    e2e_expect_eq "$(x_film_window)" "" "$1: no window"
    e2e_type "++++"
    e2e_thaw
    expect_results "$1" 50 1
    expect_clean_end "$1"
}

# in_folder CASE: a folder with a copy of tavi.
in_folder() {
    mkdir -p "$E2E_DIR/$1"
    cp "$2" "$E2E_DIR/$1/tavi"
}

in_folder no-helper "$1"
run_without no-helper "Kein Grafikfenster: tavi-window fehlt – der Film läuft im Terminal"

# The window process's program asks the loader for a library that is not
# there, as when SDL2 is not installed: its name in the program made unknown.
in_folder no-sdl "$1"
python3 - "$helper" "$E2E_DIR/no-sdl/tavi-window" <<'PY' || e2e_fail "tavi-window names no libSDL2"
import sys
data = open(sys.argv[1], "rb").read()
name = b"libSDL2-2.0.so.0"
if name not in data:
    sys.exit(1)
open(sys.argv[2], "wb").write(data.replace(name, b"libSDL2-9.9.so.0"))
PY
chmod +x "$E2E_DIR/no-sdl/tavi-window"
run_without no-sdl "Kein Grafikfenster: SDL2 fehlt – der Film läuft im Terminal"

in_folder broken "$1"
printf '#!/bin/sh\nexit 3\n' >"$E2E_DIR/broken/tavi-window"
chmod +x "$E2E_DIR/broken/tavi-window"
run_without broken "Kein Grafikfenster: tavi-window versagt – der Film läuft im Terminal"

echo "PASS: films without their window process"
