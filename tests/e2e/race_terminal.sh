#!/bin/bash
# A race in the terminal (no display, as over SSH) at 80x25: Bubble Sort,
# Quick Sort (rekursiv), Heap Sort (bottom up) and Shell Sort on 300
# "unsortiert" elements. Held at once, it shows the four panes, each with its
# name and counts; played on at 16 times the speed, it ends with the
# ranking, which stays until Enter; then "Auswertung" shows in each row the
# counts the ranking gave, and the terminal is given back at the end.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"

e2e_start 80 25 "$(printf '%q' "$1") --race"
e2e_wait_for "$E2E_HEADLINE"
e2e_keys Up
e2e_wait_for " (•)  300 Grafik"
e2e_keys Tab Tab # "unsortiert" stays; on to the algorithms, Bubble Sort chosen
for step in "4 Quick Sort (rekursiv)" "5 Heap Sort (bottom up)" "2 Shell Sort"; do
    read -r downs name <<<"$step"
    for _ in $(seq "$downs"); do e2e_keys Down; done
    e2e_keys Space
    e2e_wait_for "[X] $name"
done
e2e_keys M-s p
e2e_wait_for "Wettrennen" 10
e2e_wait_for "Pause"

# --- held: four panes ------------------------------------------------------------------
names=("Bubble Sort" "Quick Sort (rekursiv)" "Heap Sort (bottom up)" "Shell Sort")
for name in "${names[@]}"; do
    e2e_expect_screen "$name" "a pane"
done
[ "$(e2e_screen | grep -c "Vergleiche ")" -eq 2 ] || e2e_fail "two rows of panes with their counts"
e2e_expect_no_screen "Ziel" "the race just begun"

# --- on to the end: the ranking stays --------------------------------------------------
e2e_type "++++"
e2e_type p
e2e_wait_for "Ziel" 60
e2e_wait_for "Enter, Leertaste oder Esc: weiter zur Auswertung"
ranking=$(e2e_screen | sed -n 's/^.*\([1-4]\)\. \([A-Za-z ()]*\): Vergleiche \([0-9]*\), Operationen \([0-9]*\).*$/\1|\2|\3|\4/p')
[ "$(wc -l <<<"$ranking")" -eq 4 ] || e2e_fail "four lines of the ranking: $ranking"
[ "$(cut -d'|' -f1 <<<"$ranking" | tr -d '\n')" = "1234" ] ||
    e2e_fail "places in order: $(cut -d'|' -f1 <<<"$ranking" | tr '\n' ' ')"
e2e_keys Enter

# --- "Auswertung": the counts of the ranking ----------------------------------------------
e2e_wait_for "Auswertung" 10
e2e_wait_for "Feldelemente: 300"
rows=([1]="Bubble Sort" [5]="Quick Sort (rekursiv)" [10]="Heap Sort (bottom up)" [12]="Shell Sort")
for row in 1 5 10 12; do
    line=$(grep -F "|${rows[$row]}|" <<<"$ranking")
    e2e_expect_counts "$row" "$(cut -d'|' -f3 <<<"$line")" "$(cut -d'|' -f4 <<<"$line")" "race"
done
e2e_expect_results_row 2 '^$' '^$' '^$'
e2e_keys Escape
e2e_wait_for "$E2E_HEADLINE"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code"
e2e_stty_restored || e2e_fail "terminal settings after the program"
echo "PASS: a race in the terminal"
