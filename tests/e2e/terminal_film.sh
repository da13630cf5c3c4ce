#!/bin/bash
# The film in the terminal when no window can be opened, as a user over SSH
# sees it (tmux, no display): 50 elements "umgekehrt sortiert" (the longest
# film of Bubble Sort at 50 elements: 1225 swaps of 10 ms) take the
# terminal above the film's two status lines as braille dots, yellow axes and
# red and green marks, no frame of the text screen; a resize during the film draws it afresh at the new size;
# then (the rest played at 16 times the speed) the results dialog stands
# centred in the resized terminal.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
film_counts_for "$1"
# The test looks at the film while the program stands still (SIGSTOP), within
# the film's length after the start: what it sees is of the playing film.
film_length=$(film_ms 1 50)

headline="Demonstration von Sortieralgorithmen"

# braille_count: the braille characters on the screen now (U+2800..U+28FF, matched by their UTF-8 bytes).
braille_count() { e2e_screen | LC_ALL=C grep -o $'\xe2[\xa0-\xa3][\x80-\xbf]' | wc -l; }

# wait_for_braille COUNT WHAT: waits (5 s) until at least COUNT braille characters show.
wait_for_braille() {
    local deadline=$((SECONDS + 5))
    until [ "$(braille_count)" -ge "$1" ]; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "$2: fewer than $1 braille characters"
        sleep 0.05
    done
}

# lines_with CHAR COLUMN: the lines of the screen with that character in that column.
lines_with() {
    local line count=0
    while IFS= read -r line; do
        [ "${line:$2:1}" = "$1" ] && count=$((count + 1))
    done < <(e2e_screen)
    echo "$count"
}

# widest_line: the length in characters of the screen's longest line.
widest_line() {
    local line widest=0
    while IFS= read -r line; do
        [ "${#line}" -gt "$widest" ] && widest=${#line}
    done < <(e2e_screen)
    echo "$widest"
}

# expect_no_text_screen WHAT: nothing of the text screen's frames and lines is left.
expect_no_text_screen() {
    local screen
    screen=$(e2e_screen)
    grep -qE '[╔╗╚╝║═]' <<<"$screen" && e2e_fail "$1: a frame of the text screen is left"
    grep -qF -e "$headline" -e "TAVI (TM)" <<<"$screen" && e2e_fail "$1: text of the text screen is left"
    return 0
}

# expect_colour SGR WHAT: the screen shows something in that colour.
expect_colour() {
    e2e_screen_colours | grep -qF $'\e['"$1"'m' || e2e_fail "$2: no \\e[$1m on the screen"
}

e2e_start 120 40 "$(printf '%q' "$1")"
e2e_wait_for "$headline"
# The element counts have the focus with " 600 Grafik" selected, Tab goes on
# to the presortedness; Enter starts Bubble Sort, selected by default.
e2e_keys Up Up Up
e2e_wait_for " (•)   50 Grafik"
e2e_keys Tab Down
e2e_wait_for " (•) umgekehrt sortiert"
e2e_mark
e2e_keys Enter

# --- the film at 120x40 ------------------------------------------------------------
# 38 lines above the two of the status, 152 dots high (3.2 pixels a dot):
# the vertical axis is the right half of column 10, the horizontal axis the
# top dots of the picture's last line.
wait_for_braille 200 "film at 120x40"
e2e_freeze_within "$film_length" "film at 120x40"
expect_no_text_screen "film at 120x40"
axis_lines=$(lines_with ⢸ 10)
[ "$axis_lines" -ge 30 ] || e2e_fail "vertical axis: only $axis_lines lines with ⢸ in column 10"
bottom_axis=$(e2e_line 37 | grep -o '⠉' | wc -l)
[ "$bottom_axis" -ge 80 ] || e2e_fail "horizontal axis: only $bottom_axis ⠉ in the last line"
expect_colour 93 "yellow axes and title"
expect_colour 91 "light red marks"
# A swap shows green for a moment: the film goes on a little between looks.
for _ in $(seq 40); do
    e2e_screen_colours | grep -qF $'\e[92m' && break
    e2e_thaw
    sleep 0.05
    e2e_freeze_within "$film_length" "light green marks of the swaps"
done
expect_colour 92 "light green marks of the swaps"
[ -n "${TERMINAL_FILM_SHOT:-}" ] && e2e_screen_colours >"$TERMINAL_FILM_SHOT"

# --- resized during the film ------------------------------------------------------
# 23 lines above the status, 92 dots high: the horizontal axis is the third
# dots of the picture's last line.
e2e_resize 80 25
e2e_thaw
for _ in $(seq 100); do
    [ "$(widest_line)" -le 80 ] && [ "$(e2e_line 22 | grep -o '⠤' | wc -l)" -ge 50 ] && break
    sleep 0.05
done
e2e_freeze_within "$film_length" "film at 80x25"
e2e_expect_eq "$(e2e_size)" "80 25" "size after resizing"
bottom_axis=$(e2e_line 22 | grep -o '⠤' | wc -l)
[ "$bottom_axis" -ge 50 ] || e2e_fail "horizontal axis at 80x25: only $bottom_axis ⠒ in the last line"
wait_for_braille 100 "film at 80x25"
expect_no_text_screen "film at 80x25"
e2e_type "++++" # on to the end at 16 times the speed
e2e_thaw

# --- the results dialog, then back and out ------------------------------------------
e2e_wait_for "Auswertung" 60
e2e_wait_for "Feldelemente: 50"
e2e_expect_screen "Feldstatus: umgekehrt sortiert" "presortedness below the table"
e2e_expect_eq "$(e2e_text 0 1 1)" "╔" "results dialog at the top left of the 80x25 screen"
e2e_expect_screen "--:--,--" "time text of a filmed run"
[ "$(braille_count)" -eq 0 ] || e2e_fail "braille left beside the results dialog"
e2e_keys Escape
e2e_wait_for "$headline"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code"
e2e_stty_restored || e2e_fail "terminal settings after the program"
echo "PASS: terminal film"
