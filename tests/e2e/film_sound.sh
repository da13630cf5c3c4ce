#!/bin/bash
# The films' sound as heard through SDL's disk audio driver: a film of 50
# marks in known values played with sound on sounds one tone per mark, whose
# dominant frequencies follow the values in order, with no sample near full
# scale; in the terminal film through the window process's mode for sound
# alone, in the window through the window process itself (switched off after
# 20 marks as the key T does: silence from then on); and without an audio
# device the film plays on silent and says why. The demo asks for each tone
# only once the one before has sounded in the samples.
# $1: the tavi binary; the tools are built beside the tests.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
source "$(dirname "$0")/sound_lib.sh"
trap 'x_stop; e2e_stop' EXIT
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
sound_tools_for "$1"
# libdbus, which SDL's video start opens, keeps one buffer to the end of the
# process in the sanitizer build: the library's, not ours.
echo "leak:libdbus-1.so" >"$E2E_DIR/lsan.supp"
export LSAN_OPTIONS="suppressions=$E2E_DIR/lsan.supp:print_suppressions=0"

# play WHAT MODE [ARGS...]: runs the demo with the disk driver into $E2E_DIR/WHAT.raw.
play() {
    local what=$1
    shift
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_DIR/$what.raw" "$SOUND_DEMO" "$@" \
        >"$E2E_DIR/$what.asked" 2>"$E2E_DIR/$what.err" || e2e_fail "$what: the demo failed: $(cat "$E2E_DIR/$what.err")"
    sound_analysis "$E2E_DIR/$what.raw" >"$E2E_DIR/$what.heard"
}

# --- the terminal film: the process for sound alone --------------------------------
play terminal terminal 80
e2e_expect_eq "$(head -n1 "$E2E_DIR/terminal.asked")" "device terminal" "terminal: device"
e2e_expect_eq "$(grep -c '^tone' "$E2E_DIR/terminal.asked")" 55 "terminal: tones asked for"
e2e_expect_eq "$(tail -n1 "$E2E_DIR/terminal.asked")" "fault 0" "terminal: sound fault"
expect_tones_follow terminal "$E2E_DIR/terminal.asked" "$E2E_DIR/terminal.heard"
expect_no_clipping terminal "$E2E_DIR/terminal.heard"

# --- no audio device: silent, and the film says why ----------------------------------
SDL_AUDIODRIVER=no-such-driver "$SOUND_DEMO" terminal 5 >"$E2E_DIR/none.asked" 2>&1 ||
    e2e_fail "without audio device: the demo failed: $(cat "$E2E_DIR/none.asked")"
e2e_expect_eq "$(tail -n1 "$E2E_DIR/none.asked")" "fault 1" "without audio device: no device reported"

# --- the window: its own process sounds, until sound is switched off --------------------
e2e_need Xvfb xwininfo
x_start
DISPLAY=$X_DISPLAY play window window 80 20
e2e_expect_eq "$(head -n1 "$E2E_DIR/window.asked")" "device window" "window: device"
e2e_expect_eq "$(grep -c '^tone' "$E2E_DIR/window.asked")" 20 "window: tones asked for"
expect_tones_follow window "$E2E_DIR/window.asked" "$E2E_DIR/window.heard"
expect_no_clipping window "$E2E_DIR/window.heard"
# The samples go on past the last tone: what follows it was silence.
last_end=$(awk '$1 == "tone" { end = $2 + $3 } END { print int(end) }' "$E2E_DIR/window.heard")
samples_ms=$(($(heard_value samples "$E2E_DIR/window.heard") / 48))
[ $((samples_ms - last_end)) -gt 2000 ] ||
    e2e_fail "window: only $((samples_ms - last_end)) ms of silence after sound went off"
x_stop
echo "PASS: film sound"
