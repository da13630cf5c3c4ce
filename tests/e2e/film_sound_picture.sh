#!/bin/bash
# tavi --sound as a class hears it, recorded by SDL's disk audio driver: over
# the final pass of Straight Radix Sort on 50 elements "umgekehrt sortiert",
# which draws the sorted line from the lower left to the upper right, the
# pitch rises with the marks; and a film of 600 elements, whose tones overlap
# throughout, never sits flat at its peak and stays below 0.95 of full scale.
# $1: the tavi binary; the tools are built beside the tests.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
source "$(dirname "$0")/sound_lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
film_counts_for "$1"
sound_tools_for "$1"
tavi=$(printf '%q' "$1")
RADIX_ROW=14

# record NAME COUNT ROW: tavi --sound plays the film of that row on COUNT (50
# or 600) elements "umgekehrt sortiert" in the terminal, to the end; its
# samples go to $E2E_DIR/NAME.raw, their analysis with the pitch track to
# $E2E_DIR/NAME.heard.
record() {
    local name=$1 count=$2 row=$3
    e2e_start 80 25 "env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$E2E_DIR/$name.raw $tavi --sound"
    e2e_wait_for "$E2E_HEADLINE"
    choose "$([ "$count" = 50 ] && echo 3 || echo 0)" "$row"
    e2e_keys Enter
    expect_results "$name" "$count" "$row"
    expect_clean_end "$name"
    [ -s "$E2E_DIR/$name.raw" ] || e2e_fail "$name: no samples written"
    "$TONE_CHECK" --pitch "$E2E_DIR/$name.raw" >"$E2E_DIR/$name.heard" ||
        e2e_fail "$name: tone_check could not read the samples"
}

# final_pass_rises ANALYSIS: succeeds when over the last second of the last
# stretch of sound (the final pass, 50 marks 22 ms apart, then the silent
# wait at the film's end) the pitch rises: of every two frames at least
# 100 ms apart the later is higher in 95 % of the pairs at least, and the
# last 100 ms sound four times as high as the first at least. Prints what
# it found otherwise.
final_pass_rises() {
    awk '
        $1 == "tone" { end = $2 + $3 }
        $1 == "pitch" { at[++n] = $2; hz[n] = $3 }
        END {
            for (i = 1; i <= n; ++i) if (at[i] >= end - 1000 && at[i] + 20 <= end) { t[++m] = at[i]; f[m] = hz[i] }
            if (m < 80) { printf "only %d frames in the final pass\n", m; exit 1 }
            for (i = 1; i <= m; ++i) for (j = i + 1; j <= m; ++j) if (t[j] - t[i] >= 100) {
                ++pairs; rising += f[j] > f[i]
            }
            for (i = 1; i <= m; ++i) {
                if (t[i] < t[1] + 100) { first += f[i]; ++nfirst }
                if (t[i] > t[m] - 100) { last += f[i]; ++nlast }
            }
            first /= nfirst; last /= nlast
            printf "%d of %d pairs rising, from %.0f Hz to %.0f Hz\n", rising, pairs, first, last
            exit !(rising >= 0.95 * pairs && last >= 4 * first)
        }' "$1"
}

# --- the tone follows the picture ------------------------------------------------------
record radix 50 "$RADIX_ROW"
found=$(final_pass_rises "$E2E_DIR/radix.heard") || e2e_fail "radix: the final pass does not rise: $found"
expect_no_clipping radix "$E2E_DIR/radix.heard"

# --- no clipping where many tones overlap ------------------------------------------------
record quick600 600 "$QUICK_ROW"
e2e_expect_eq "$(heard_value full "$E2E_DIR/quick600.heard")" 0 "600 elements: samples at full scale"
[ "$(heard_value flat "$E2E_DIR/quick600.heard")" -lt 3 ] ||
    e2e_fail "600 elements: $(heard_value flat "$E2E_DIR/quick600.heard") equal samples in a row at the peak"
[ "$(heard_value peak "$E2E_DIR/quick600.heard")" -lt 31129 ] ||
    e2e_fail "600 elements: peak $(heard_value peak "$E2E_DIR/quick600.heard") of 32767"
echo "PASS: the films' sound follows the picture and does not clip"
