#!/bin/bash
# One window for the films of a run, under Xvfb with a window manager
# (openbox), from the text screen in tmux: a run of three algorithms at 50
# elements (Bubble Sort, Quick Sort (rekursiv), Selection Sort) shows its
# films in one window, which stands from the first film to the end of the
# last and is gone when "Auswertung" shows. During the first film the window
# is resized (the picture 1:1 and centred in a larger window, shrunk cleanly
# in a small one) and switched to the full screen by F typed into the
# terminal (the picture twice its size, centred) and back by F11 typed into
# the window; screenshots show the picture where it belongs. The window has
# the class "tavi" and the program's icon of 64x64 pixels. A held film's
# teaching view is drawn anew to the size of its resized window.
# $1: the tavi binary. RUN_WINDOW_SHOTS=DIR keeps the screenshots there.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
unset DISPLAY WAYLAND_DISPLAY

e2e_need Xvfb openbox xdotool xprop xwininfo import convert python3
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"

x_start_with_shots "${RUN_WINDOW_SHOTS:-}"
DISPLAY=$display openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
for _ in $(seq 100); do
    DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done

# ids: the ids of the windows of class "tavi", one a line.
ids() { DISPLAY=$display xdotool search --class '^tavi$' 2>/dev/null; }

# geometry ID: "X Y WIDTH HEIGHT" of the window's inside on the screen.
geometry() {
    DISPLAY=$display xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF } /Width/ { w = $NF } /Height/ { h = $NF }
        END { print x, y, w, h }'
}

# shot NAME ID: a screenshot, and the window's place in it beside it.
shot() {
    DISPLAY=$display import -window root "$shots/$1.png" 2>/dev/null
    geometry "$2" >"$shots/$1.geometry"
}

# wait_size ID WIDTH HEIGHT: waits (5 s) until the window's inside has that size.
wait_size() {
    local deadline=$((SECONDS + 5))
    until [ "$(geometry "$1" | cut -d' ' -f3-)" = "$2 $3" ]; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "window not $2x$3: $(geometry "$1")"
        sleep 0.05
    done
    sleep 0.3 # the picture drawn anew
}

e2e_start 80 25 "env DISPLAY=$display $(printf '%q' "$1")"
e2e_wait_for "Demonstration von Sortieralgorithmen"
# 50 elements; Quick Sort (rekursiv) and Selection Sort beside Bubble Sort.
e2e_keys Up Up Up Tab Tab Down Down Down Down Space Down Down Down Space
e2e_wait_for " [X] Selection Sort"
e2e_expect_eq "$(e2e_text 2 7 16)" " (•)   50 Grafik" "50 elements selected"

# Every tenth of a second until "Auswertung": the windows of class tavi and their titles.
(
    while ! e2e_screen | grep -qF "Feldstatus:"; do
        for id in $(ids); do
            echo "$id $(DISPLAY=$display xdotool getwindowname "$id" 2>/dev/null | cut -c1-30)"
        done
        echo "--"
        sleep 0.1
    done
) >"$E2E_DIR/windows" 2>/dev/null &
watcher=$!
e2e_keys M-s
deadline=$((SECONDS + 10))
until [ -n "$(ids)" ]; do
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "no window of class tavi"
    sleep 0.05
done
window=$(ids | head -n 1)

# --- class and icon ------------------------------------------------------------------
e2e_expect_eq "$(DISPLAY=$display xprop -id "$window" WM_CLASS)" 'WM_CLASS(STRING) = "tavi", "tavi"' "class name"
DISPLAY=$display xprop -id "$window" _NET_WM_ICON | grep -qF "Icon (64 x 64)" ||
    e2e_fail "no icon of 64x64: $(DISPLAY=$display xprop -id "$window" _NET_WM_ICON | head -c 80)"

# --- resized and full screen during the first film -----------------------------------
DISPLAY=$display xdotool windowsize "$window" 900 700
wait_size "$window" 900 700
shot larger "$window"
DISPLAY=$display xdotool windowsize "$window" 400 300
wait_size "$window" 400 300
shot smaller "$window"
e2e_type f
wait_size "$window" 1280 1024
shot full "$window"
DISPLAY=$display xdotool windowfocus --sync "$window" key F11
wait_size "$window" 400 300

wait "$watcher"
e2e_wait_for "Auswertung" 60
[ -z "$(ids)" ] || e2e_fail "the window still stands with the results"

python3 - "$shots" "$E2E_DIR/windows" <<'PY' || e2e_fail "the window or its picture is not as it should be (RUN_WINDOW_SHOTS=DIR keeps the screenshots)"
import subprocess, sys

shots, windows = sys.argv[1], sys.argv[2]
YELLOW = (255, 255, 85)
failed = []

# One window from the first film to the end: once there, in every sample.
# The titles were cut at 30 bytes, maybe within a character.
samples = open(windows, encoding="utf-8", errors="replace").read().split("--\n")[:-1]
first = next(i for i, s in enumerate(samples) if s.strip())
last = max(i for i, s in enumerate(samples) if s.strip())
seen = {line.split()[0] for s in samples for line in s.splitlines()}
titles = [line.split(" ", 1)[1] for s in samples for line in s.splitlines() if " " in line]
print(f"{len(samples)} samples, the window in {first}..{last}: ids {sorted(seen)}")
if len(seen) != 1:
    failed.append(f"{len(seen)} windows in the run")
gaps = [i for i in range(first, last + 1) if not samples[i].strip()]
if gaps:
    failed.append(f"no window in samples {gaps[:5]} between the films")
for name in ("Bubble Sort", "Quick Sort (rekursiv)", "Selection Sort"):
    if not any(t.startswith(name) for t in titles):
        failed.append(f"no film of {name} in the window's title")

def inside(name):
    """The window's inside in the screenshot: its size and its pixels."""
    x, y, w, h = map(int, open(f"{shots}/{name}.geometry").read().split())
    data = subprocess.run(["convert", f"{shots}/{name}.png", "-crop", f"{w}x{h}+{x}+{y}",
                           "+repage", "-depth", "8", "rgb:-"], capture_output=True).stdout
    return w, h, data

def at(image, px, py):
    w, _, data = image
    i = 3 * (py * w + px)
    return tuple(data[i:i + 3])

def check_scaled(name, scale, left, top):
    """The picture at that integer scale with its top left corner there, black around it."""
    image = inside(name)
    w, h, _ = image
    axis = all(at(image, left + 10 * scale, top + y * scale) == YELLOW for y in range(30, 460, 10))
    ground = all(at(image, left + x * scale, top + 470 * scale) == YELLOW for x in range(20, 620, 10))
    around = [(px, py) for px in range(0, w, 7) for py in range(0, h, 7)
              if not (left <= px < left + 640 * scale and top <= py < top + 480 * scale)
              and at(image, px, py) != (0, 0, 0)]
    print(f"{name}: {w}x{h}, axes {axis and ground}, {len(around)} lit pixels around the picture")
    if not (axis and ground):
        failed.append(f"{name}: the axes not at scale {scale} from ({left}, {top})")
    if around:
        failed.append(f"{name}: not black around the picture, e.g. at {around[0]}")

check_scaled("larger", 1, 130, 110)
check_scaled("full", 2, 0, 32)

# Shrunk to 400x300: the vertical axis, 1 pixel wide, lies in the columns
# 5 to 7, dimmer but not dropped; nothing lies left of it.
image = inside("smaller")
yellowish = sum(1 for py in range(20, 290) for px in range(4, 9)
                if (lambda r, g, b: r > 60 and g > 60 and b < r)(*at(image, px, py)))
left_of = sum(1 for py in range(20, 290) for px in range(0, 3) if at(image, px, py) != (0, 0, 0))
print(f"smaller: {image[0]}x{image[1]}, {yellowish} yellowish pixels of the axis, {left_of} left of it")
if image[:2] != (400, 300) or yellowish < 200 or left_of:
    failed.append("smaller: the picture not shrunk cleanly into 400x300")

for f in failed:
    print("FAIL:", f)
sys.exit(1 if failed else 0)
PY

e2e_expect_eq "$(e2e_results_field 1 0)" "1225" "Bubble Sort's comparisons (50 elements)"
e2e_expect_eq "$(e2e_results_field 8 2)" "--:--,--" "Selection Sort's time"
e2e_keys M-m
e2e_wait_for "Demonstration von Sortieralgorithmen"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after Esc"
e2e_stty_restored || e2e_fail "terminal settings (stty -g) differ after the films"

# --- the teaching view, drawn to the window's size ----------------------------------
# A held film's view is drawn anew when its window is resized: it fills the
# window to its right edge, where the film's picture would leave black.
e2e_start 80 25 "env DISPLAY=$display $(printf '%q' "$1") --teaching"
e2e_wait_for "Demonstration von Sortieralgorithmen"
e2e_keys Up Up Up
e2e_wait_for " (•)   50 Grafik"
e2e_keys M-s p
deadline=$((SECONDS + 10))
until [ -n "$(ids)" ]; do
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "no window for the teaching view"
    sleep 0.05
done
window=$(ids | head -n 1)
DISPLAY=$display xdotool windowsize "$window" 1000 700
wait_size "$window" 1000 700
sleep 0.5
shot teaching "$window"
python3 - "$shots" <<'PY' || e2e_fail "the teaching view does not fill the resized window"
import subprocess, sys
shots = sys.argv[1]
x, y, w, h = map(int, open(f"{shots}/teaching.geometry").read().split())
data = subprocess.run(["convert", f"{shots}/teaching.png", "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                       "-depth", "8", "rgb:-"], capture_output=True).stdout
lit = sum(1 for py in range(h) for px in range(w - 60, w)
          if data[3 * (py * w + px):3 * (py * w + px) + 3] != b"\0\0\0")
print(f"teaching view in {w}x{h}: {lit} lit pixels in the rightmost 60 columns")
sys.exit(0 if lit > 1000 else 1)
PY
e2e_type "p++++"
e2e_wait_for "Auswertung" 60
e2e_keys M-m
e2e_wait_for "Demonstration von Sortieralgorithmen"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after the teaching view"
echo "PASS: one window for the films of a run"
