#!/bin/bash
# The information dialog in a real terminal (tmux): every page opens by its
# hot key (Alt+letter) with its title, first line and footer, and Esc goes
# back to the information dialog; "~A~utoreninfo" shows the author dialog;
# "Me~n~ü" and Esc go back to the main dialog.
# $1: the tavi binary.

source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
[ -x "$1" ] || e2e_fail "tavi binary \"$1\" not found"

main_headline="Demonstration von Sortieralgorithmen"
footer="( zurück zum Menü mit <Esc>...)"

# trimmed X Y LENGTH: the cells with leading and trailing blanks removed.
trimmed() { e2e_text "$1" "$2" "$3" | sed 's/^ *//; s/ *$//'; }

# frame_title: the title in the top line of the frame on screen line 1.
frame_title() { e2e_line 1 | sed 's/^[^ ]* //; s/ [^ ]*$//'; }

# wait_for_information: waits until the information dialog is on top (no page over it).
wait_for_information() {
    e2e_wait_for "Straight-Radix-Sort"
    e2e_wait_gone "$footer"
    e2e_expect_eq "$(frame_title)" "Information" "frame title of the information dialog"
}

# Hot key, frame title and first line of every page. The button "R~a~dix-Exchange-Sort"
# shares its letter with "~A~utoreninfo", which takes Alt+A unless the focus is on
# Radix-Exchange-Sort: a click opens that page, last, as it also moves the focus.
pages=(
    "l|Allgemeines zu TAVI_TM|TAVI_TM ist ein Programm zur Visualisierung und zum Vergleichen von"
    "b|Bubblesort|Bubblesort ist wohl einer der bekanntesten Sortieralgorithmen."
    "r|Ripplesort|Ripplesort arbeitet ähnlich wie Bubblesort, nur werden hier nicht benach-"
    "s|Shakersort|Bei der Beschreibung vom Bubblesort-Algorithmus haben wir erwähnt, daß"
    "q|Quicksort|Der Quicksort-Algorithmus läuft nach folgenden Regeln ab:"
    "h|Heapsort|Heapsort benutzt zum Sortieren die Datenstruktur Heap."
    "i|Insertionsort|Insertionsort ist ein recht einfacher Sortieralgorithmus."
    "e|Selectionsort|Selectionsort ist ein relativ einfacher Sortieralgorithmus."
    "o|Shellsort|Shellsort ist eine einfache Erweiterung von Insertion Sort, bei dem eine"
    "m|Mergesort|Ein Feld A von Schlüsseln wird sortiert, indem sortierte Teilfelder"
    "t|Straight-Radix-Sort|Bei diesem digitalen Sortierverfahren werden die Bits der binären Sortier-"
    "click|Radix-Exchange-Sort|Das gegebene, nach absteigenden Binärschlüsseln zu sortierende Feld wird"
)

e2e_start 80 25 "$(printf '%q' "$1")"
e2e_wait_for "$main_headline"
e2e_keys M-i
wait_for_information
e2e_expect_eq "$(trimmed 16 5 16)" "Allgemeines" "button Allgemeines at (16,4) of the dialog"
e2e_expect_eq "$(trimmed 43 5 16)" "Autoreninfo" "button Autoreninfo at (43,4)"
e2e_expect_eq "$(trimmed 49 15 24)" "Radix-Exchange-Sort" "button Radix-Exchange-Sort at (49,14)"
e2e_line 21 | grep -qF "Menü" || e2e_fail "button Menü on line 21"

# --- the author dialog -------------------------------------------------------------------
e2e_keys M-a
e2e_wait_for "Die Autoren von TAVI_TM sind"
e2e_line 4 | grep -qF "═ Autoreninfo ═" || e2e_fail "frame title \"Autoreninfo\" on line 4"
e2e_expect_text 3 4 "╔" "author dialog's corner at (3,4)"
e2e_expect_text 25 7 "Die Autoren von TAVI_TM sind" "heading of the author dialog"
e2e_expect_text 28 10 "SP - Sortierprozeduren" "first author line"
e2e_expect_eq "$(frame_title)" "Information" "information dialog around the author dialog"
e2e_line 21 | grep -qF "Menü" || e2e_fail "Menü of the information dialog visible beside the author dialog"
e2e_keys Escape
e2e_wait_gone "Die Autoren von TAVI_TM sind"
wait_for_information

# --- every page ------------------------------------------------------------------------
for page in "${pages[@]}"; do
    IFS='|' read -r key title first_line <<<"$page"
    if [ "$key" = click ]; then
        e2e_click_screen 60 15
    else
        e2e_keys "M-$key"
    fi
    e2e_wait_for "$footer"
    e2e_expect_eq "$(frame_title)" "$title" "title of the page opened by $key"
    e2e_expect_text 3 2 "$first_line" "first line of \"$title\""
    e2e_expect_text 40 22 "$footer" "footer of \"$title\" at (40,21) of the page"
    e2e_keys Escape
    wait_for_information
done

# --- back to the main dialog: Me~n~ü, then Esc -------------------------------------------
e2e_keys M-n
e2e_wait_for "$main_headline"
e2e_expect_eq "$(frame_title)" "Menü" "main dialog after Menü"
e2e_keys M-i
wait_for_information
e2e_keys Escape
e2e_wait_for "$main_headline"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit code after Esc"
e2e_stty_restored || e2e_fail "terminal settings (stty -g) differ after Esc"

echo "PASS: information dialog"
