#!/bin/bash
# tavi --sound in a terminal without display, its sound written by SDL's
# disk audio driver: the film of 50 elements (held at its first step while the
# test reads its status) says "Ton an" from its start,
# sounds tones in the range of the marks' pitches with no sample near full
# scale, and the results dialog shows the counts of a silent film; T during
# the film switches the sound off at once (silence for the rest of it); with
# no audio device the film says so and plays on; and without --sound no
# audio is opened at all.
# $1: the tavi binary; the tools are built beside the tests.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
source "$(dirname "$0")/sound_lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
film_counts_for "$1"
sound_tools_for "$1"
tavi=$(printf '%q' "$1")
status_line=23 # at 80x25: the status above the key help

# start_film ENVIRONMENT ROW [OPTION]: tavi with the environment, 50 elements
# "umgekehrt sortiert", only the algorithm of that row, started.
start_film() {
    e2e_start 80 25 "env $1 $tavi ${3:---sound}"
    e2e_wait_for "$E2E_HEADLINE"
    choose 3 "$2"
    e2e_keys Enter ${4:+"$4"}
    until e2e_screen | grep -q $'\xe2\xa3'; do sleep 0.05; done # braille: the film plays
}

# start_held_film ENVIRONMENT ROW: start_film, the film held at its first step
# by the P typed after Enter until the test types P again.
start_held_film() {
    start_film "$1" "$2" --sound p
    e2e_wait_for "– Pause"
}

disk() { echo "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$E2E_DIR/$1.raw"; }

# --- sound on from the start ---------------------------------------------------------
start_held_film "$(disk quick)" "$QUICK_ROW"
e2e_wait_for "Ton an"
e2e_expect_eq "$(e2e_line 24 | sed 's/ *$//')" "P Pause · ←/→ Schritt · +/− Tempo · T Ton · L Lehransicht" "key help"
e2e_type p
expect_results "with sound" 50 "$QUICK_ROW"
sound_analysis "$E2E_DIR/quick.raw" >"$E2E_DIR/quick.heard"
[ "$(tone_count "$E2E_DIR/quick.heard")" -ge 20 ] ||
    e2e_fail "with sound: only $(tone_count "$E2E_DIR/quick.heard") stretches of tones heard"
expect_no_clipping "with sound" "$E2E_DIR/quick.heard"
awk '$1 == "tone" && ($4 < 110 || $4 > 1300) { print; bad = 1 } END { exit bad }' \
    "$E2E_DIR/quick.heard" >"$E2E_DIR/outside" || e2e_fail "tones outside 110..1300 Hz: $(head -n 3 "$E2E_DIR/outside")"
expect_clean_end "with sound"

# --- T switches it off -----------------------------------------------------------------
start_held_film "$(disk heap)" 9
e2e_wait_for "Ton an"
pressed=$(e2e_now_ms)
e2e_type t
e2e_wait_gone "Ton an"
off_after=$(($(e2e_now_ms) - pressed))
case "$(e2e_line 24)" in
"P Pause · ←/→ Schritt · +/− Tempo · T Ton"*) ;;
*) e2e_fail "key help without sound: \"$(e2e_line 24)\"" ;;
esac
e2e_type p
expect_results "sound switched off" 50 9
sound_analysis "$E2E_DIR/heap.raw" >"$E2E_DIR/heap.heard"
last_end=$(awk '$1 == "tone" { end = $2 + $3 } END { print int(end) }' "$E2E_DIR/heap.heard")
samples_ms=$(($(heard_value samples "$E2E_DIR/heap.heard") / 48))
[ "$samples_ms" -gt 4000 ] || e2e_fail "sound switched off: the sound process lived $samples_ms ms only"
[ "$last_end" -lt 3000 ] ||
    e2e_fail "sound switched off: a tone until $last_end ms of $samples_ms (T took $off_after ms to show)"
expect_clean_end "sound switched off"

# --- no audio device -----------------------------------------------------------------
# The sound process says so once the film plays: Bubble Sort's film is long
# enough to stop the program within it and look, then it plays on at 16 times
# the speed.
e2e_mark
start_film "SDL_AUDIODRIVER=no-such-driver" 1
e2e_wait_for "Kein Ton: kein Audiogerät"
e2e_freeze_within "$(film_ms 1 50)" "without audio device"
e2e_expect_no_screen "Ton an" "without audio device"
e2e_type "++++"
e2e_thaw
expect_results "without audio device" 50 1
expect_clean_end "without audio device"

# --- without --sound, nothing of it --------------------------------------------------
start_film "$(disk plain)" "$QUICK_ROW" " "
sleep 0.5
e2e_expect_no_screen "Ton an" "without --sound"
e2e_expect_no_screen "Kein Ton" "without --sound"
expect_results "without --sound" 50 "$QUICK_ROW"
[ -e "$E2E_DIR/plain.raw" ] && e2e_fail "without --sound an audio device was opened"
expect_clean_end "without --sound"
echo "PASS: tavi --sound"
