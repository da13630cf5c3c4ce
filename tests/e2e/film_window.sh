#!/bin/bash
# A film in a real window under Xvfb: the demo program draws the layout, the
# title, 50 marks and a few swaps and holds them until the test closes its
# input; a screenshot of the root window taken while it stands must show them
# in their colours, scaled by the window's factor (the window may take a
# moment to show the picture: screenshots until one does).
#
# $1: the tavi binary; the demo program is built beside the tests.
set -u

for tool in Xvfb import convert python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is not installed (scripts/setup.sh installs it)"
        exit 1
    fi
done

build_dir=$(dirname "$1")
demo=${FILM_WINDOW_DEMO:-$build_dir/tests/film_window_demo}
if [ ! -x "$demo" ]; then
    echo "FAIL: demo program $demo not built"
    exit 1
fi

work=$(mktemp -d)
xvfb_pid=""
demo_pid=""
cleanup() {
    [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY

# In the sanitizer build: libdbus, which SDL's video start opens, keeps one
# buffer to the end of the process; that is the library's, not ours.
echo "leak:libdbus-1.so" >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp:print_suppressions=0"

# The demo holds its picture until its input, a pipe kept open here, ends.
mkfifo "$work/hold"
"$demo" - <"$work/hold" >"$work/demo.out" 2>"$work/demo.err" &
demo_pid=$!
exec 7>"$work/hold"
for _ in $(seq 100); do
    grep -q '^device' "$work/demo.out" && break
    sleep 0.1
done
if ! grep -q '^device window' "$work/demo.out"; then
    echo "FAIL: no window opened: $(cat "$work/demo.out")"; exit 1
fi

cat >"$work/check.py" <<'PY'
import sys

data = open(sys.argv[1], "rb").read()
fields, pos = [], 0
while len(fields) < 4:  # P6 width height maxval, separated by white space
    while data[pos:pos + 1].isspace():
        pos += 1
    end = pos
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[pos:end])
    pos = end
width, height = int(fields[1]), int(fields[2])
pixels = data[pos + 1:]

def rgb(x, y):
    i = 3 * (y * width + x)
    return tuple(pixels[i:i + 3])

YELLOW, RED, GREEN, BLACK = (255, 255, 85), (255, 85, 85), (85, 255, 85), (0, 0, 0)

# The picture's place and scale, from its yellow ink: the vertical axis' arrow
# reaches from x = 2 (left) and y = 1 (top); the horizontal one to x = 635.
yellow = [(x, y) for y in range(height) for x in range(width) if rgb(x, y) == YELLOW]
if not yellow:
    sys.exit("FAIL: no yellow in the screenshot")
left = min(x for x, _ in yellow)
right = max(x for x, _ in yellow)
scale = round((right - left + 1) / 634)
ox = left - 2 * scale
oy = min(y for _, y in yellow) - 1 * scale
print(f"window at ({ox}, {oy}) scale {scale}")

def at(x, y):  # the middle of screen pixel (x, y) in the screenshot
    return rgb(ox + x * scale + scale // 2, oy + y * scale + scale // 2)

checks = [
    ("vertical axis", (10, 235), YELLOW),
    ("horizontal axis", (320, 470), YELLOW),
    ("arrow head up", (18, 8), YELLOW),
    ("arrow head right", (627, 478), YELLOW),
    ("element 1 after its swap", (24, 445), RED),
    ("element 2 after its swap", (36, 453), GREEN),
    ("old place of element 1", (24, 453), BLACK),
    ("element 10", (132, 301), RED),
    ("element 20", (252, 381), GREEN),
    ("element 30 swapped with itself", (372, 221), RED),
    ("element 50", (612, 61), RED),
    ("between two marks", (30, 300), BLACK),
]
failed = False
for name, (x, y), expected in checks:
    got = at(x, y)
    if got != expected:
        print(f"FAIL: {name} at ({x}, {y}): {got}, expected {expected}")
        failed = True
title = [p for p in yellow if ox + 200 * scale <= p[0] and p[1] < oy + 20 * scale]
if not title:
    print("FAIL: no title at (200, 1)")
    failed = True
sys.exit(1 if failed else 0)
PY

shown=""
for _ in $(seq 50); do
    import -window root "$work/shot.png"
    convert "$work/shot.png" -depth 8 "$work/shot.ppm"
    if python3 "$work/check.py" "$work/shot.ppm" >"$work/check.out"; then
        shown=yes
        break
    fi
    sleep 0.2
done
shot=${FILM_WINDOW_SHOT:-}
[ -n "$shot" ] && cp "$work/shot.png" "$shot"
cat "$work/check.out"
[ -n "$shown" ] || exit 1

exec 7>&-
wait "$demo_pid"
status=$?
demo_pid=""
if [ "$status" -ne 0 ]; then
    echo "FAIL: demo exited with $status"; exit 1
fi
if [ -s "$work/demo.err" ]; then
    echo "FAIL: the film wrote to stderr:"; cat "$work/demo.err"; exit 1
fi
echo "PASS: film window screenshot"
