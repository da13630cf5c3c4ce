#!/bin/bash
# The teaching view of Quick Sort (rekursiv) on 50 "umgekehrt sortiert"
# elements, held at its first step: in the terminal at 120x40 (no display)
# the name and the counts on top, the bars, the steps with the line now
# running on its own colour and the variables below them, the keys at the
# bottom; in the window under Xvfb the title and a picture that is the
# teaching view's (its highlight behind the running line). Played on at 16
# times the speed, each film ends with "Auswertung" showing the exact counts.
# $1: the tavi binary. TEACHING_SHOTS=DIR keeps the window's screenshot there.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
e2e_need Xvfb import xwininfo convert
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
film_counts_for "$1"
x_start_with_shots "${TEACHING_SHOTS:-}"
tavi=$(printf '%q' "$1")
# The 80x25 dialog centred in the 120x40 terminal.
E2E_DIALOG_LEFT=20
E2E_DIALOG_TOP=7

# start_held ENVIRONMENT: tavi --teaching with only Quick Sort (rekursiv) at 50
# elements "umgekehrt sortiert", its film held at its first step.
start_held() {
    e2e_start 120 40 "env $1 $tavi --teaching"
    e2e_wait_for "$E2E_HEADLINE"
    choose 3 "$QUICK_ROW"
    e2e_keys M-s p
}

# --- the terminal ------------------------------------------------------------------------
start_held "-u DISPLAY -u WAYLAND_DISPLAY"
e2e_wait_for "Pause"
# The held picture is drawn from the top down: wait for its last lines.
e2e_wait_for "P Pause · ←/→ Schritt"
e2e_wait_for "l = 1"
case "$(e2e_line 0)" in
" Quick Sort (rekursiv)   Vergleiche "*" · Operationen "*" · Schritt "*) ;;
*) e2e_fail "the name and the counts on top: \"$(e2e_line 0)\"" ;;
esac
e2e_expect_screen "quicksort(l, r):" "the steps"
# The running line on the highlight's colour (blue), the steps' other lines not.
[ "$(e2e_screen_colours | grep -c $'\e\\[44m')" -ge 1 ] || e2e_fail "no line on the highlight"
e2e_type "++++"
e2e_type p
expect_results "teaching view in the terminal" 50 "$QUICK_ROW"
expect_clean_end "teaching view in the terminal"

# --- the window ---------------------------------------------------------------------------
start_held "DISPLAY=$display"
x_wait_film_title "Quick Sort (rekursiv) – Vergleiche "
x_wait_film_title "– Pause"
x_steady_shot "$shots/teaching.png" >/dev/null
highlight=$(convert "$shots/teaching.png" -fill white +opaque '#0000aa' -fill black -opaque '#0000aa' \
    -negate -format '%[fx:int(w*h*mean)]' info:)
[ "$highlight" -ge 1000 ] || e2e_fail "the window shows no running line: $highlight pixels of its colour"
e2e_type "++++"
e2e_type p
expect_results "teaching view in the window" 50 "$QUICK_ROW"
expect_clean_end "teaching view in the window"
echo "PASS: the teaching view in the terminal and in the window"
