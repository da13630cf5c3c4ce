#!/bin/bash
# Film keys in a real window under Xvfb, started from the text screen in tmux:
# 50 elements "umgekehrt sortiert" with Bubble Sort. The window's title shows
# the live status from the start; P holds the film; three steps forward change
# the window's picture and three steps back bring back exactly the screenshot
# of three steps before, and the title its counts; P again lets the film go
# on, and the results dialog shows the counts of a film without keys. The keys
# are typed into the terminal, which the film reads as well as the window.
# $1: the tavi binary. FILM_CONTROLS_SHOTS=DIR keeps the screenshots there.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
unset DISPLAY WAYLAND_DISPLAY

e2e_need Xvfb import xwininfo convert
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
film_counts_for "$1"

# A display of its own with a black root window, so the window's picture is
# what is not black.
x_start_with_shots "${FILM_CONTROLS_SHOTS:-}"

# title: the film window's title now (empty while there is none).
title() {
    DISPLAY=$display xwininfo -root -tree 2>/dev/null |
        sed -n 's/^ *0x[0-9a-f]* "\(Bubble Sort[^"]*\)".*/\1/p' | head -n 1
}

# wait_for_title TEXT: waits (5 s) until the window's title holds the text.
wait_for_title() { e2e_wait_output title title "$1"; }

shown_step() { title | sed -n 's/.* Schritt \([0-9][0-9]*\) .*/\1/p'; }

# shot NAME: the screen's pixels once two screenshots a tenth of a second apart agree.
shot() { x_steady_shot "$shots/$1.png"; }

e2e_start 80 25 "env DISPLAY=$display $(printf '%q' "$1")"
e2e_wait_for "Demonstration von Sortieralgorithmen"
e2e_keys Up Up Up
e2e_wait_for " (•)   50 Grafik"
e2e_keys Tab Down
e2e_wait_for " (•) umgekehrt sortiert"
e2e_mark
e2e_keys Enter
wait_for_title "Bubble Sort – Vergleiche "
wait_for_title "(P Pause · ←/→ Schritt · +/− Tempo · T Ton · L Lehransicht · F Vollbild)"
# Stopped while the film surely plays, the program takes the P when it goes on.
e2e_freeze_within "$(film_ms 1 50)" "before the first film key"
title | grep -qF "Pause –" && e2e_fail "held before any key: \"$(title)\""

# --- pause and steps -----------------------------------------------------------------
e2e_type p
e2e_thaw
wait_for_title "– Pause"
held=$(shown_step)
[ -n "$held" ] && [ "$held" -ge 1 ] || e2e_fail "no step in the title: \"$(title)\""
held_title=$(title)
held_shot=$(shot held)
for k in 1 2 3; do
    e2e_keys Right
    wait_for_title "Schritt $((held + k)) "
done
[ "$(shot ahead)" = "$held_shot" ] && e2e_fail "three steps forward changed nothing"
e2e_keys Left Left Left
wait_for_title "Schritt $held "
[ "$(shot back)" = "$held_shot" ] || e2e_fail "three steps back: not the screenshot of three steps before"
e2e_expect_eq "$(title)" "$held_title" "the counts of that step in the title"

# --- on to the end -------------------------------------------------------------------
e2e_type p
for _ in $(seq 40); do
    [ "$(shown_step)" -gt "$((held + 3))" ] 2>/dev/null && break
    sleep 0.05
done
title | grep -qF "– Pause" && e2e_fail "the film is still held: \"$(title)\""
e2e_wait_for "Auswertung" 60
# The window process has ended; the X server takes its window away in a moment.
for _ in $(seq 100); do
    [ -z "$(title)" ] && break
    sleep 0.05
done
[ -z "$(title)" ] || e2e_fail "the film window is still there"
e2e_expect_results_row 1 '^1225$' '^2450$' '^--:--,--$'
e2e_keys Escape
e2e_wait_for "Demonstration von Sortieralgorithmen"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code"
e2e_stty_restored || e2e_fail "terminal settings after the program"
echo "PASS: film keys in a window"
