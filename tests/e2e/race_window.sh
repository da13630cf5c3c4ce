#!/bin/bash
# A race in the film window (Xvfb): Bubble Sort, Quick Sort (rekursiv), Heap
# Sort (bottom up) and Shell Sort on 300 "umgekehrt sortiert" elements, keys
# typed into the terminal. Held at once, the window's title says so and its
# four panes are drawn, one a quarter of the picture; at 16 times the speed
# the race ends with "Ziel" in the title and the ranking in the picture,
# which stays until Enter; then "Auswertung" shows exactly the counts of each
# one's own film.
# $1: the tavi binary. RACE_WINDOW_SHOTS=DIR keeps the screenshots there.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
e2e_need Xvfb import xwininfo convert
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
film_counts_for "$1"
x_start_with_shots "${RACE_WINDOW_SHOTS:-}"

# lit QUARTER: the share in percent of the screenshot's quarter (0 top left
# .. 3 bottom right of the 1280x960 window) that is not black.
lit() {
    local x=$(($1 % 2 * 640)) y=$(($1 / 2 * 480))
    convert "$shots/held.png" -crop "640x480+$x+$y" -threshold 1% -format '%[fx:int(100*mean)]' info:
}

e2e_start 80 25 "env DISPLAY=$display $(printf '%q' "$1") --race"
e2e_wait_for "$E2E_HEADLINE"
choose 1 1 5 10 12
e2e_keys M-s p
x_wait_film_title "Wettrennen"
x_wait_film_title "– Pause"
x_steady_shot "$shots/held.png" >/dev/null
for quarter in 0 1 2 3; do
    [ "$(lit "$quarter")" -ge 10 ] || e2e_fail "pane $quarter: only $(lit "$quarter") % drawn"
done

e2e_type "++++"
e2e_type p
x_wait_film_title "Ziel"
x_steady_shot "$shots/ranking.png" >/dev/null
e2e_expect_eq "$(x_film_title | grep -c "Ziel")" 1 "the ranking stays until Enter"
e2e_keys Enter
expect_results "race" 300 1 5 10 12
e2e_expect_results_row 2 '^$' '^$' '^$'
e2e_keys Escape
e2e_wait_for "$E2E_HEADLINE"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code"
echo "PASS: a race in the window"
