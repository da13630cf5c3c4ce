#!/bin/bash
# tavi in a browser against the native program: builds the page
# (scripts/web.sh), plays the same run in the native tavi in tmux and in the
# page in headless chromium at the same time (50 elements, "umgekehrt
# sortiert", Bubble Sort and Heap Sort (top down), then the information page
# on Bubblesort), and expects the same screens of "Auswertung" and of the
# page in both, and the canvas at the end of the Bubble Sort film equal to
# the native frame buffer of that film (page_test.js checks that and the
# browser's console).
# $1: the source folder, $2: the native tavi, $3: the tool film_picture.

source "$(dirname "$0")/../e2e/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
root=$1
tavi=$2
film_picture=$3
[ -x "$tavi" ] || e2e_fail "tavi binary \"$tavi\" not found"
e2e_need tmux node

"$root/scripts/web.sh" >"$E2E_DIR/web.log" 2>&1 || { cat "$E2E_DIR/web.log" >&2; e2e_fail "scripts/web.sh failed"; }
"$film_picture" 50 1 0 "$E2E_DIR/bubble.rgba" || e2e_fail "no native picture of the Bubble Sort film"

native="$E2E_DIR/native"
web="$E2E_DIR/web"
mkdir -p "$native" "$web"

# The native side: the same keys in a real terminal.
native_run() {
    e2e_start 80 25 "$(printf '%q' "$tavi")"
    e2e_wait_for "Demonstration von Sortieralgorithmen"
    e2e_keys Up Up Up Tab Down Tab Down Down Down Down Down Down Down Down Space
    e2e_wait_for "[X] Heap Sort (top down)"
    e2e_keys M-s
    e2e_wait_for "Auswertung" 180
    e2e_screen >"$native/results.txt"
    e2e_keys Enter
    e2e_wait_for "Demonstration von Sortieralgorithmen"
    e2e_keys M-i
    e2e_wait_for "Straight-Radix-Sort"
    e2e_keys M-b
    e2e_wait_for "Bubblesort ist wohl"
    e2e_screen >"$native/information.txt"
    e2e_keys Escape Escape
    e2e_wait_for "Demonstration von Sortieralgorithmen"
    e2e_keys M-e
    e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code of the native tavi"
}
native_run &
native_pid=$!

NODE_PATH="$root/build/web-npm/node_modules" node "$root/tests/browser/page_test.js" \
    "$root/build/web" "$E2E_DIR/bubble.rgba" "$web"
page_status=$?
wait "$native_pid" || e2e_fail "the native run failed"
[ "$page_status" -eq 0 ] || e2e_fail "the page in the browser failed"

for screen in results information; do
    if ! diff -u "$native/$screen.txt" "$web/$screen.txt" >&2; then
        e2e_fail "the page's screen \"$screen\" differs from the native one (- native, + page)"
    fi
done
grep -qF "Bubble Sort                 1225            2450" "$web/results.txt" ||
    e2e_fail "Bubble Sort's counts on 50 reversed elements are not in the page's results"
echo "the page's results and information page equal the native screens"
