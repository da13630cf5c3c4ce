#!/bin/bash
# A timed run of all fourteen algorithms on 5000 sorted elements in a real
# terminal (tmux): the results dialog shows fourteen rows of counts and
# measured times and describes the run below the table.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"

main_headline="Demonstration von Sortieralgorithmen"
measured_time="^[0-5][0-9]:[0-5][0-9],[0-9][0-9]$"
count="^[1-9][0-9]*$"

e2e_start 80 25 "$(printf '%q' "$1")"
e2e_wait_for "$main_headline"

# 5000 is three below the default 600; "sortiert" two below "unsortiert";
# then every check box below "Bubble Sort".
e2e_keys Down Down Down Tab Down Down Tab
for _ in $(seq 13); do
    e2e_keys Down Space
done
e2e_wait_for " [X] Straight Radix Sort"
e2e_expect_text 2 13 " (•) 5000" "5000 selected"
e2e_expect_text 20 9 " (•) sortiert" "sortiert selected"
e2e_expect_eq "$(e2e_screen | grep -c '\[X\]')" 14 "all fourteen checked"
e2e_keys M-s
# The quadratic sorts make 12497500 comparisons each: a few seconds in all.
e2e_wait_for "Auswertung" 50
e2e_wait_for "Feldstatus:"

e2e_line 1 | grep -qF "═ Auswertung ═" || e2e_fail "frame title \"Auswertung\""
e2e_expect_text 30 3 "Vergleiche" "heading over the comparisons"
e2e_expect_text 45 3 "Operationen" "heading over the operations"
e2e_expect_text 63 3 "Laufzeit (min)" "heading over the times"
labels=("Bubble Sort" "Bubble Sort (optimiert)" "Ripple Sort" "Shaker Sort"
    "Quick Sort (rekursiv)" "Quick Sort (iterativ)" "Insertion Sort" "Selection Sort"
    "Heap Sort (top down)" "Heap Sort (bottom up)" "Merge Sort (iterativ)" "Shell Sort"
    "Radix Exchange Sort" "Straight Radix Sort")
for i in "${!labels[@]}"; do
    e2e_expect_text 2 $((5 + i)) "${labels[$i]} " "label of row $((i + 1))"
done
e2e_expect_text 4 21 "Feldelemente: 5000" "element count below the table"
e2e_expect_text 4 22 "  Feldstatus: sortiert" "presortedness below the table"
e2e_expect_eq "$(e2e_text 4 21 20 | sed 's/ *$//')" "Feldelemente: 5000" "nothing after the element count"
e2e_expect_eq "$(e2e_text 4 22 41 | sed 's/ *$//')" "  Feldstatus: sortiert" "nothing after the presortedness"
for row in $(seq 12); do
    e2e_expect_results_row "$row" "$count" "^(0|[1-9][0-9]*)$" "$measured_time"
done
for row in 13 14; do # the radix sorts compare nothing
    e2e_expect_results_row "$row" "^0$" "$count" "$measured_time"
done
# Sorted data: the exchange sorts compare by their rules and exchange nothing.
e2e_expect_results_row 1 "^12497500$" "^0$" "$measured_time"
e2e_expect_results_row 2 "^4999$" "^0$" "$measured_time"
e2e_expect_results_row 3 "^12497500$" "^0$" "$measured_time"
e2e_expect_results_row 4 "^9997$" "^0$" "$measured_time"

e2e_keys M-m
e2e_wait_for "$main_headline"
e2e_expect_text 2 13 " (•) 5000" "5000 kept after the run"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after Esc"
e2e_stty_restored || e2e_fail "terminal settings (stty -g) differ after Esc"

echo "PASS: results of 5000 sorted elements"
