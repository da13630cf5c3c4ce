#!/bin/bash
# Films in a real window under Xvfb, started from the text screen in a real
# terminal (tmux): 50 elements "umgekehrt sortiert" with Bubble Sort and Shaker
# Sort. Screenshots taken while the films stand (the first held a few steps
# after its start, the second held as soon as its title shows) must show the
# yellow axes, each film's own title and red and green marks; afterwards the
# window is gone and the text screen shows "Auswertung" with both rows.
# $1: the tavi binary. FILMS_WINDOW_SHOTS=DIR keeps the screenshots there.

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/display_lib.sh"
unset DISPLAY WAYLAND_DISPLAY

e2e_need Xvfb import convert python3
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"

# A display of its own with a black root window, so the window's picture is
# what is not black.
x_start_with_shots "${FILMS_WINDOW_SHOTS:-}"

film_counts_for "$1"
e2e_start 80 25 "env DISPLAY=$display $(printf '%q' "$1")"
e2e_wait_for "Demonstration von Sortieralgorithmen"
choose 3 1 4 # Bubble Sort and Shaker Sort
e2e_wait_for " [X] Shaker Sort"
e2e_expect_eq "$(e2e_text 2 7 16)" " (•)   50 Grafik" "50 elements selected"

# --- the first film, held five steps after its first ---------------------------------
x_hold_and_step
x_steady_shot "$shots/film001.png" >/dev/null

# --- the second film, held as soon as the test sees it -------------------------------
e2e_type p
until x_film_title | grep -qF "Shaker Sort"; do
    e2e_expect_no_screen "Feldstatus:" "the second film not seen"
    sleep 0.05
done
e2e_type p
x_wait_film_title "Shaker Sort – Vergleiche"
x_wait_film_title "– Pause"
x_steady_shot "$shots/film002.png" >/dev/null
e2e_type "p++++" # on to the end at 16 times the speed
e2e_wait_for "Feldstatus:" 50
e2e_wait_for "Auswertung"
# The window process has ended; the X server takes its window away in a moment.
for _ in $(seq 100); do
    [ -z "$(x_film_window)" ] && break
    sleep 0.05
done
x_steady_shot "$shots/after.png" >/dev/null

python3 - "$shots" <<'PY' || e2e_fail "the screenshots do not show both films (FILMS_WINDOW_SHOTS=DIR keeps them)"
import glob, hashlib, os, subprocess, sys

YELLOW, RED, GREEN = b"\xff\xff\x55", b"\xff\x55\x55", b"\x55\xff\x55"
WIDTH, HEIGHT = 640, 480

def picture(path):
    """The 640x480 picture of the film window in the screenshot, or None."""
    box = subprocess.run(["convert", path, "-trim", "-format", "%w %h %X %Y", "info:"],
                         capture_output=True, text=True).stdout.split()
    if len(box) != 4 or int(box[0]) < 600:
        return None
    # The ink reaches from the vertical axis' arrow head (x = 2) to the
    # horizontal one (x = 635), and from y = 1 at the top.
    scale = round(int(box[0]) / 634)
    left, top = int(box[2]) - 2 * scale, int(box[3]) - scale
    crop = f"{WIDTH * scale}x{HEIGHT * scale}+{left}+{top}"
    return subprocess.run(["convert", path, "-crop", crop, "+repage", "-sample",
                           f"{WIDTH}x{HEIGHT}!", "-depth", "8", "rgb:-"],
                          capture_output=True).stdout

def pixel(data, x, y):
    i = 3 * (y * WIDTH + x)
    return data[i:i + 3]

def count(data, colour, x0, x1, y0, y1):
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if pixel(data, x, y) == colour)

def axes(data):
    vertical = all(pixel(data, 10, y) == YELLOW for y in range(30, 460, 10))
    horizontal = all(pixel(data, x, 470) == YELLOW for x in range(20, 620, 10))
    return vertical and horizontal

films = {}  # title region -> [yellow title pixels, shots, shots with red and green marks]
order = []
for path in sorted(glob.glob(os.path.join(sys.argv[1], "film*.png"))):
    data = picture(path)
    if data is None or len(data) != 3 * WIDTH * HEIGHT or not axes(data):
        continue
    # The title stands at (200, 1); marks begin at y = 20.
    title = b"".join(data[3 * (y * WIDTH + 195):3 * (y * WIDTH + WIDTH)] for y in range(20))
    key = hashlib.md5(title).hexdigest()
    if key not in films:
        films[key] = [count(data, YELLOW, 195, WIDTH, 0, 20), 0, 0]
        order.append(key)
    films[key][1] += 1
    red = count(data, RED, 16, 630, 20, 466)
    green = count(data, GREEN, 16, 630, 20, 466)
    if red > 0 and green > 0:
        films[key][2] += 1
    print(f"{os.path.basename(path)}: title {key[:8]}, red {red}, green {green}")

titled = [key for key in order if films[key][0] > 0]
for key in titled:
    ink, shots, marked = films[key]
    print(f"film with title {key[:8]}: {ink} yellow title pixels, {shots} shots, {marked} with red and green marks")
failed = False
if len(titled) < 2:
    print(f"FAIL: {len(titled)} films with a title seen, expected two with different titles")
    failed = True
for key in titled:
    if films[key][2] == 0:
        print(f"FAIL: film {key[:8]} shows no red and green marks together")
        failed = True
after = picture(os.path.join(sys.argv[1], "after.png"))
if after is not None:
    print("FAIL: the film window is still shown with the results")
    failed = True
sys.exit(1 if failed else 0)
PY

# --- the text screen back with both rows --------------------------------------------
e2e_expect_eq "$(e2e_results_field 1 0)" "1225" "Bubble Sort's comparisons (50 elements)"
e2e_expect_eq "$(e2e_results_field 1 2)" "--:--,--" "Bubble Sort's time"
[[ "$(e2e_results_field 4 0)" =~ ^[1-9][0-9]*$ ]] || e2e_fail "Shaker Sort's comparisons: \"$(e2e_results_field 4 0)\""
e2e_expect_eq "$(e2e_results_field 4 2)" "--:--,--" "Shaker Sort's time"
# Both exchange only neighbours out of order: the same number of operations.
[[ "$(e2e_results_field 1 1)" =~ ^[0-9]+$ ]] || e2e_fail "Bubble Sort's operations: \"$(e2e_results_field 1 1)\""
e2e_expect_eq "$(e2e_results_field 4 1)" "$(e2e_results_field 1 1)" "Shaker Sort's operations equal Bubble Sort's"
e2e_expect_eq "$(e2e_text 4 21 17)" "Feldelemente: 50 " "element count below the table"
e2e_expect_eq "$(e2e_line 0)" "$(printf '%36s' '')TAVI (TM)" "title line redrawn after the films"
e2e_keys M-m
e2e_wait_for "Demonstration von Sortieralgorithmen"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after Esc"
e2e_stty_restored || e2e_fail "terminal settings (stty -g) differ after the films"

echo "PASS: films in a window"
