#!/bin/bash
# The typical run without a display, as a user makes it in a real terminal
# (tmux): 600 elements "unsortiert" with Bubble Sort and Heap Sort (top down)
# play their films and fill their rows with "--:--,--"; back in the main
# dialog the settings are kept; 1250 elements with all fourteen algorithms
# are timed; an empty selection is answered with the message box; Esc read
# during a film closes the results dialog that follows.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"

main_headline="Demonstration von Sortieralgorithmen"
measured_time="^[0-5][0-9]:[0-5][0-9],[0-9][0-9]$"

# expect_empty_row ROW: the row's three fields are empty.
expect_empty_row() { e2e_expect_results_row "$1" "^$" "^$" "^$"; }

# wait_for_results SECONDS: waits for the results dialog.
wait_for_results() {
    e2e_wait_for "Auswertung" "$1"
    e2e_wait_for "Feldstatus:"
}

e2e_start 80 25 "$(printf '%q' "$1")"
e2e_wait_for "$main_headline"

# --- 600 elements, two films ---------------------------------------------------------
# The focus starts on the element counts (600 is the default); Tab twice
# reaches the check boxes, whose cursor starts on "Bubble Sort".
e2e_keys Tab Tab Down Down Down Down Down Down Down Down Space
e2e_wait_for " [X] Heap Sort (top down)"
e2e_expect_text 49 7 " [X] Bubble Sort" "Bubble Sort checked by default"
e2e_keys M-s
# The films take about 20 s (Heap Sort waits 3 ms at every move of 600 elements).
wait_for_results 50
# Without a window the films may have had the terminal: the text screen is
# whole again, with nothing of a film left (films in the terminal draw braille).
e2e_expect_eq "$(e2e_line 0)" "$(printf '%36s' '')TAVI (TM)" "title line after the films"
e2e_line 24 | grep -qF "TAVI (TM) vom TAVI-Team" || e2e_fail "status line after the films"
e2e_screen | LC_ALL=C grep -q $'\xe2[\xa0-\xa3]' && e2e_fail "film cells left on the text screen"
e2e_expect_text 4 21 "Feldelemente: 600" "element count below the table"
e2e_expect_text 4 22 "  Feldstatus: unsortiert" "presortedness below the table"
e2e_expect_results_row 1 "^179700$" "^[1-9][0-9]*$" "^--:--,--$"
e2e_expect_results_row 9 "^[1-9][0-9]*$" "^[1-9][0-9]*$" "^--:--,--$"
for row in 2 3 4 5 6 7 8 10 11 12 13 14; do
    expect_empty_row "$row"
done

e2e_keys M-m
e2e_wait_for "$main_headline"
e2e_expect_text 2 10 " (•)  600 Grafik" "element count kept after the run"
e2e_expect_text 20 7 " (•) unsortiert" "presortedness kept after the run"
e2e_expect_text 49 7 " [X] Bubble Sort" "Bubble Sort kept after the run"
e2e_expect_text 49 15 " [X] Heap Sort (top down)" "Heap Sort (top down) kept after the run"
e2e_expect_eq "$(e2e_screen | grep -c '\[X\]')" 2 "check boxes checked after the run"

# --- 1250 elements, all fourteen timed -------------------------------------------------
e2e_keys Down Tab Tab
for bit in 1 2 3 4 5 6 7 9 10 11 12 13; do
    e2e_keys Down
    [ "$bit" -ne 9 ] || e2e_keys Down
    e2e_keys Space
done
e2e_wait_for " [X] Straight Radix Sort"
e2e_expect_eq "$(e2e_screen | grep -c '\[X\]')" 14 "all fourteen checked"
e2e_expect_text 2 11 " (•) 1250" "1250 selected"
e2e_keys Enter
wait_for_results 40
e2e_expect_text 4 21 "Feldelemente: 1250" "element count below the table"
e2e_expect_text 4 22 "  Feldstatus: unsortiert" "presortedness below the table"
for row in $(seq 14); do
    comparisons_pattern="^[1-9][0-9]*$"
    [ "$row" -ge 13 ] && comparisons_pattern="^0$" # the radix sorts compare nothing
    e2e_expect_results_row "$row" "$comparisons_pattern" "^[1-9][0-9]*$" "$measured_time"
done
e2e_expect_results_row 1 "^780625$" "^[1-9][0-9]*$" "$measured_time"
e2e_expect_results_row 3 "^780625$" "^[1-9][0-9]*$" "$measured_time"

e2e_keys M-m
e2e_wait_for "$main_headline"
e2e_expect_text 2 11 " (•) 1250" "1250 kept after the timed run"
e2e_expect_eq "$(e2e_screen | grep -c '\[X\]')" 14 "all fourteen kept after the timed run"

# --- an empty selection: the message box ------------------------------------------------
e2e_keys Tab Tab
for _ in $(seq 14); do
    e2e_keys Space Down
done
e2e_wait_for " [ ] Straight Radix Sort"
e2e_expect_eq "$(e2e_screen | grep -c '\[X\]')" 0 "all fourteen cleared"
e2e_keys M-s
e2e_wait_for "═ Information ═"
# The box is 40x9 cells, centred on the desktop (screen lines 1..23).
e2e_expect_text 20 8 "╔" "message box's top left corner at (20,8)"
e2e_expect_text 59 16 "╝" "message box's bottom right corner at (59,16)"
message=""
for y in $(seq 9 15); do
    message+=" $(e2e_text 21 "$y" 38)"
done
message=$(echo "$message" | tr -s ' ')
[[ "$message" == *"Sie müssen mindestens einen Algorithmus auswählen."* ]] ||
    e2e_fail "message of the box: \"$message\""
[[ "$message" == *" OK "* ]] || e2e_fail "button OK in the box: \"$message\""
e2e_expect_no_screen "Auswertung" "no results dialog after an empty selection"
e2e_keys Enter
e2e_wait_for "$main_headline"
e2e_expect_no_screen "mindestens einen" "message box gone"
e2e_expect_text 2 11 " (•) 1250" "1250 kept after the message box"
e2e_expect_eq "$(e2e_screen | grep -c '\[X\]')" 0 "empty selection kept after the message box"

# --- a key typed during a run reaches the results dialog ---------------------------------
# 300 elements, Bubble Sort: a film of a few seconds. Esc typed right after
# Start waits in the terminal until the film reads it; it closes the results
# dialog as soon as it opens, and only that one: Alt+I typed after the main
# dialog is back opens the information dialog.
e2e_keys Up Up Tab Tab Space
e2e_wait_for " [X] Bubble Sort "
e2e_expect_text 2 9 " (•)  300 Grafik" "300 selected"
e2e_keys M-s Escape
e2e_wait_gone "$main_headline"
e2e_wait_for "$main_headline" 30
e2e_expect_no_screen "Auswertung" "results dialog closed by the Esc typed during the run"
e2e_keys M-i
for _ in $(seq 100); do
    e2e_running || e2e_fail "the Esc typed during the run reached the main dialog too"
    e2e_screen | grep -qF "Autoreninfo" && break
    sleep 0.05
done
e2e_expect_screen "Autoreninfo" "Alt+I typed after the run"
e2e_keys Escape
e2e_wait_for "$main_headline"

e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after Esc"
e2e_stty_restored || e2e_fail "terminal settings (stty -g) differ after Esc"

echo "PASS: typical run"
