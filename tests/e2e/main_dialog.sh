#!/bin/bash
# The main dialog as a user sees it in a real terminal (tmux): its texts at
# their places at 80x25, choices that change under Tab, arrows, Space and a
# click, Esc ending the program with the terminal restored, the screen
# centred in a larger terminal, and the small-terminal message.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"
tavi=$(printf '%q' "$1")

headline="Demonstration von Sortieralgorithmen"

# trimmed X Y LENGTH: the cells with leading and trailing blanks removed.
trimmed() { e2e_text "$1" "$2" "$3" | sed 's/^ *//; s/ *$//'; }

# wait_cursor "VISIBLE X Y" WHAT: waits until the cursor is so (the program reacts to keys a little later).
wait_cursor() {
    for _ in $(seq 50); do
        [ "$(e2e_cursor)" = "$1" ] && return 0
        sleep 0.05
    done
    e2e_expect_eq "$(e2e_cursor)" "$1" "$2"
}

# colours_of_line N: terminal line N with its colours.
colours_of_line() { e2e_screen_colours | sed -n "$(($1 + 1))p"; }

# --- 80x25: the dialog at start -------------------------------------------------
e2e_start 80 25 "$tavi"
e2e_wait_for "$headline"
e2e_expect_eq "$(e2e_alternate_screen)" 1 "alternate screen while running"
reference_text=$(e2e_screen)
reference_colours=$(e2e_screen_colours)

e2e_expect_eq "$(e2e_line 0)" "$(printf '%36s' '')TAVI (TM)" "title line (TAVI (TM) at columns 36..44, the rest blank)"
e2e_line 1 | grep -qF "═ Menü ═" || e2e_fail "frame title \"Menü\" on line 1"
e2e_expect_text 0 1 "╔" "frame's top left corner"
e2e_expect_text 79 23 "╝" "frame's bottom right corner"
e2e_expect_text 23 3 "$headline" "headline"
e2e_expect_text 4 5 "Elementanzahl" "heading over the element counts"
e2e_expect_text 23 5 "Sortiergrad des Feldes" "heading over the presortedness"
e2e_expect_text 56 5 "Sortierverfahren" "heading over the algorithms"

counts=("  50 Grafik" " 100 Grafik" " 300 Grafik" " 600 Grafik" "1250" "2500" "5000")
degrees=("unsortiert" "umgekehrt sortiert" "sortiert" "umgekehrt vorsortiert" "vorsortiert"
    "konstant" "2 Elem. einsortieren")
for i in "${!counts[@]}"; do
    marker=" ( ) "
    [ "$i" -eq 3 ] && marker=" (•) "
    e2e_expect_text 2 $((7 + i)) "$marker${counts[$i]}" "element count item $i"
    marker=" ( ) "
    [ "$i" -eq 0 ] && marker=" (•) "
    e2e_expect_text 20 $((7 + i)) "$marker${degrees[$i]}" "presortedness item $i"
done
algorithms=("Bubble Sort" "Bubble Sort (optimiert)" "Ripple Sort" "Shaker Sort"
    "Quick Sort (rekursiv)" "Quick Sort (iterativ)" "Insertion Sort" "Selection Sort"
    "Heap Sort (top down)" "Heap Sort (bottom up)" "Merge Sort (iterativ)" "Shell Sort"
    "Radix Exchange Sort" "Straight Radix Sort")
for i in "${!algorithms[@]}"; do
    marker=" [ ] "
    [ "$i" -eq 0 ] && marker=" [X] "
    e2e_expect_text 49 $((7 + i)) "$marker${algorithms[$i]}" "check box $i"
done
e2e_expect_eq "$(trimmed 26 16 16)" "Start" "button Start at (26,15) of the dialog"
e2e_expect_eq "$(trimmed 2 19 16)" "Information" "button Information at (2,18)"
e2e_expect_eq "$(trimmed 26 19 16)" "Ende" "button Ende at (26,18)"
e2e_line 24 | grep -qF "TAVI (TM) vom TAVI-Team" || e2e_fail "author notice in the status line"
e2e_line 24 | grep -qF "SP ZM ET DA HS GR DE" || e2e_fail "initials in the status line"
e2e_expect_eq "$(e2e_cursor)" "1 4 10" "focus (cursor) on the selected element count"

# --- the choices change visibly ---------------------------------------------------
e2e_keys Down
e2e_wait_for " (•) 1250"
e2e_expect_text 2 10 " ( )  600 Grafik" "600 cleared after Down"
wait_cursor "1 4 11" "cursor follows the selection"
e2e_keys Tab
wait_cursor "1 22 7" "Tab: focus on the presortedness"
e2e_keys Down Down
e2e_wait_for " (•) sortiert"
e2e_expect_text 20 7 " ( ) unsortiert" "unsortiert cleared"
e2e_keys Tab Space
e2e_wait_for " [ ] Bubble Sort "
e2e_keys Down Space
e2e_wait_for " [X] Bubble Sort (optimiert)"
wait_cursor "1 51 8" "cursor on the check box under the focus"
e2e_click_screen 52 9
e2e_wait_for " [X] Ripple Sort"
# wait_colours_change N OLD WHAT: waits until line N looks other than OLD.
wait_colours_change() {
    for _ in $(seq 50); do
        [ "$(colours_of_line "$1")" != "$2" ] && return 0
        sleep 0.05
    done
    e2e_fail "$3"
}
start_row=$(colours_of_line 16)
e2e_keys Tab
wait_colours_change 16 "$start_row" "Tab to Start does not show the focus on it"
e2e_expect_eq "$(e2e_cursor | cut -d' ' -f1)" "0" "no cursor on a button"
lower_row=$(colours_of_line 19)
e2e_keys Tab
wait_colours_change 19 "$lower_row" "Tab to Information does not show the focus on it"
e2e_keys BTab BTab
wait_cursor "1 51 9" "Shift+Tab back to the check boxes (the clicked item)"
# Every change of the session so far, together.
e2e_expect_text 2 11 " (•) 1250" "element count kept"
e2e_expect_text 20 9 " (•) sortiert" "presortedness kept"
e2e_expect_text 49 7 " [ ] Bubble Sort" "Bubble Sort unchecked"
e2e_expect_text 49 8 " [X] Bubble Sort (optimiert)" "optimized Bubble Sort checked"
e2e_expect_text 49 9 " [X] Ripple Sort" "Ripple Sort checked by a click"

# --- Esc ends with 0, the terminal restored ----------------------------------------
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after Esc"
e2e_stty_restored || e2e_fail "terminal settings (stty -g) differ after Esc"
e2e_expect_eq "$(e2e_alternate_screen)" 0 "alternate screen left after Esc"

# --- 100x40: the screen centred ----------------------------------------------------
e2e_start 100 40 "$tavi"
e2e_wait_for "$headline"
e2e_expect_eq "$(e2e_line 6)" "" "blank above the centred screen"
e2e_expect_eq "$(e2e_line 7)" "$(printf '%46s' '')TAVI (TM)" "title line from (10,7)"
e2e_expect_text 10 8 "╔" "frame's corner at (10,8)"
e2e_expect_text 89 30 "╝" "frame's corner at (89,30)"
e2e_expect_text 33 10 "$headline" "headline centred"
e2e_expect_text 12 17 " (•)  600 Grafik" "element count centred"
e2e_line 31 | grep -qF "TAVI (TM) vom TAVI-Team" || e2e_fail "status line on line 31"
e2e_expect_eq "$(e2e_line 32)" "" "blank below the centred screen"
e2e_expect_eq "$(e2e_text 0 20 11)" "$(printf '%10s' '')║" "blank left of the centred screen"
e2e_expect_eq "$(e2e_line 20 | wc -m)" 91 "blank right of the centred screen (90 cells and the newline)"
e2e_expect_eq "$(e2e_cursor)" "1 14 17" "cursor centred with the screen"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code at 100x40"
e2e_stty_restored || e2e_fail "terminal settings differ after Esc at 100x40"

# --- 60x20: the message, then the dialog as it was ---------------------------------
e2e_start 60 20 "$tavi"
e2e_wait_for "Das Terminal ist zu klein."
e2e_expect_screen "vorhanden: 60×20." "sizes in the message"
e2e_expect_no_screen "$headline" "dialog hidden while too small"
e2e_resize 80 25
e2e_wait_for "$headline"
e2e_expect_no_screen "zu klein" "message gone at 80x25"
e2e_expect_eq "$(e2e_screen)" "$reference_text" "dialog after growing to 80x25 (text)"
e2e_expect_eq "$(e2e_screen_colours)" "$reference_colours" "dialog after growing to 80x25 (colours)"
e2e_expect_eq "$(e2e_cursor)" "1 4 10" "focus after growing to 80x25"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after resizing"
e2e_stty_restored || e2e_fail "terminal settings differ after resizing"

# --- the other ways out: Alt+E, a click on "Ende", the close icon --------------------
for way in alt-e click-ende close-icon; do
    e2e_start 80 25 "$tavi"
    e2e_wait_for "$headline"
    case $way in
    alt-e) e2e_keys M-e ;;
    click-ende) e2e_click_screen 34 19 ;;
    close-icon) e2e_click_screen 3 1 ;;
    esac
    e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after $way"
    e2e_stty_restored || e2e_fail "terminal settings differ after $way"
done

echo "PASS: main dialog"
