# Helpers for end-to-end tests of the films' sound: SDL's disk audio driver
# writes the samples the window process plays to a file (16-bit signed mono
# at 48 kHz, raw), and tone_check tells what sounds in them. Source after
# lib.sh.
#
#   sound_tools_for "$1"
#   export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_DIR/sound.raw"
#   ... play ...
#   sound_analysis "$E2E_DIR/sound.raw" >"$E2E_DIR/heard"

# sound_tools_for TAVI: sets TONE_CHECK and SOUND_DEMO to the tools built beside the tests.
sound_tools_for() {
    local tests_dir
    tests_dir=$(dirname "$1")/tests
    TONE_CHECK=${TONE_CHECK:-$tests_dir/tone_check}
    SOUND_DEMO=${SOUND_DEMO:-$tests_dir/film_sound_demo}
    [ -x "$TONE_CHECK" ] || e2e_fail "tone_check not built at $TONE_CHECK"
    [ -x "$SOUND_DEMO" ] || e2e_fail "film_sound_demo not built at $SOUND_DEMO"
}

# sound_analysis FILE: what tone_check finds in the samples of the file.
sound_analysis() {
    [ -s "$1" ] || e2e_fail "no samples written to $1"
    "$TONE_CHECK" "$1" || e2e_fail "tone_check could not read $1"
}

# heard_value NAME ANALYSIS: the value of a line "NAME VALUE" of the analysis.
heard_value() { awk -v name="$1" '$1 == name { print $2 }' "$2"; }

# no_clipping ANALYSIS: succeeds when no sample reaches full scale, the peak
# stays below 0.9 of it, and no three equal samples in a row sit at the peak.
no_clipping() {
    [ "$(heard_value full "$1")" = 0 ] && [ "$(heard_value peak "$1")" -lt 29490 ] &&
        [ "$(heard_value flat "$1")" -lt 3 ]
}

# expect_no_clipping WHAT ANALYSIS: fails unless no_clipping.
expect_no_clipping() {
    no_clipping "$2" ||
        e2e_fail "$1: peak $(heard_value peak "$2"), $(heard_value full "$2") samples at full scale, $(heard_value flat "$2") equal in a row at the peak"
}

# tones_follow EXPECTED ANALYSIS: succeeds when the tones heard are as many as
# the lines "tone HZ" of EXPECTED, in that order, each within 4 % of its
# pitch; prints the first difference otherwise.
tones_follow() {
    awk '
        FNR == NR { if ($1 == "tone") want[++n] = $2; next }
        $1 == "tone" { got[++m] = $4 }
        END {
            if (n != m) { printf "%d tones asked for, %d heard\n", n, m; exit 1 }
            for (i = 1; i <= n; ++i) {
                if (got[i] < want[i] * 0.96 || got[i] > want[i] * 1.04) {
                    printf "tone %d: %s Hz heard, %s Hz asked for\n", i, got[i], want[i]; exit 1
                }
            }
        }' "$1" "$2"
}

# expect_tones_follow WHAT EXPECTED ANALYSIS: fails unless tones_follow.
expect_tones_follow() {
    local report
    report=$(tones_follow "$2" "$3") || e2e_fail "$1: $report"
}

# tone_count ANALYSIS: how many tones were heard.
tone_count() { grep -c '^tone' "$1"; }

# Run directly (CTest runs every script of this folder), the file checks its
# own helpers on samples made here: two tones, then one sample at full scale,
# and the same tones cut flat well below it.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    source "$(dirname "$0")/lib.sh"
    sound_tools_for "$1"
    python3 - "$E2E_DIR/made.raw" <<'PY'
import math, struct, sys
rate, samples = 48000, []
for hz in (300, 900):
    samples += [int(9000 * math.sin(2 * math.pi * hz * i / rate)) for i in range(1440)]
    samples += [0] * 2400
open(sys.argv[1], "wb").write(struct.pack("<%dh" % len(samples), *samples))
open(sys.argv[1] + ".loud", "wb").write(struct.pack("<%dh" % (len(samples) + 1), *samples, 32767))
cut = [max(-8000, min(8000, s)) for s in samples]
open(sys.argv[1] + ".cut", "wb").write(struct.pack("<%dh" % len(cut), *cut))
PY
    printf 'tone 300\ntone 900\n' >"$E2E_DIR/asked"
    printf 'tone 300\ntone 700\n' >"$E2E_DIR/wrong"
    sound_analysis "$E2E_DIR/made.raw" >"$E2E_DIR/heard"
    e2e_expect_eq "$(tone_count "$E2E_DIR/heard")" 2 "tones in the made samples"
    expect_tones_follow "made samples" "$E2E_DIR/asked" "$E2E_DIR/heard"
    expect_no_clipping "made samples" "$E2E_DIR/heard"
    tones_follow "$E2E_DIR/wrong" "$E2E_DIR/heard" >/dev/null && e2e_fail "a wrong pitch was taken"
    printf 'tone 300\n' >"$E2E_DIR/fewer"
    tones_follow "$E2E_DIR/fewer" "$E2E_DIR/heard" >/dev/null && e2e_fail "a tone too many was taken"
    sound_analysis "$E2E_DIR/made.raw.loud" >"$E2E_DIR/loud"
    no_clipping "$E2E_DIR/loud" && e2e_fail "a sample at full scale was taken"
    sound_analysis "$E2E_DIR/made.raw.cut" >"$E2E_DIR/cut"
    no_clipping "$E2E_DIR/cut" && e2e_fail "tones cut flat were taken"
    echo "PASS: sound helpers"
fi
