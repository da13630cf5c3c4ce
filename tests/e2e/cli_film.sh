#!/bin/bash
# A film straight from the command line: tavi --film "Quick Sort (rekursiv)"
# --data 5,3,8,1,9,2,7 --teaching at 80x25 without a display, its standard
# output in a file. Held at its first step (P typed as it starts, at x1/256)
# it shows the teaching view with the seven bars labelled with their numbers
# (in the order they stand at that step); played on at x16 it runs to its end, gives the
# terminal back as it was and writes only the table of its counts to the
# file. Esc ends a film at once, and its counts are still the whole sort's.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
tavi=$(printf '%q' "$1")
out="$E2E_DIR/table.txt"
table='Filme: eigene Daten, 7 Werte

Nr  Algorithmus            Vergleiche  Operationen
 5  Quick Sort (rekursiv)          23           27'

# The number of the screen's line that holds these characters besides
# blanks, in any order (bars move while the film plays).
labels_line() {
    local number=0 line
    while IFS= read -r line; do
        if [ "$(printf '%s' "${line// /}" | fold -w1 | sort | tr -d '\n')" = "$1" ]; then
            echo "$number"
            return
        fi
        number=$((number + 1))
    done < <(e2e_screen)
}

e2e_start 80 25 "env -u DISPLAY -u WAYLAND_DISPLAY $tavi --film 'Quick Sort (rekursiv)' --data 5,3,8,1,9,2,7 --teaching --speed 1/256 >'$out'"
# wait_labels: waits (5 s) for the line of the seven labels of the held film.
wait_labels() {
    local deadline=$((SECONDS + 5))
    until [ -n "$(labels_line 1235789)" ]; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "no line of the seven labels 1 2 3 5 7 8 9"
        sleep 0.05
    done
}

e2e_type p
# "Pause" among the status items (the keys' line says "P Pause" all along),
# then the held picture down to its last line.
e2e_wait_for "· Pause"
e2e_wait_for "P Pause · ←/→ Schritt"
e2e_expect_screen "Quick Sort (rekursiv)" "the name on top"
e2e_expect_screen "quicksort(l, r):" "the steps of the teaching view"
wait_labels
legend=$(($(labels_line 1235789) + 1))
case "$(e2e_line "$legend")" in
*"verglichen"*) ;;
*) e2e_fail "the legend under the labels: \"$(e2e_line "$legend")\"" ;;
esac
[ -s "$out" ] && e2e_fail "the table was written before the film ended"
e2e_type "++++++++++++"
e2e_type p
e2e_expect_eq "$(e2e_wait_exit 30)" 0 "exit code of the film"
e2e_expect_terminal_given_back "after the film"
e2e_expect_eq "$(cat "$out")" "$table" "the table on standard output"

# Esc ends the film at once; the counts are the whole sort's all the same.
e2e_start 80 25 "env -u DISPLAY -u WAYLAND_DISPLAY $tavi --film 'Quick Sort (rekursiv)' --data 5,3,8,1,9,2,7 --speed 1/256 >'$out'"
e2e_type p
e2e_wait_for "– Pause"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after Esc"
e2e_expect_terminal_given_back "after Esc"
e2e_expect_eq "$(cat "$out")" "$table" "the table after Esc"
echo "PASS: a film from the command line, labelled, to its end and ended by Esc"
