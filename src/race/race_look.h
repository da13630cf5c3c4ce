#pragma once

#include "platform/display/film_status.h"
#include "race/race.h"

#include <string>
#include <vector>

// What the host chose for a race's view besides the tick: the status it
// shows on top and its keys at the bottom, and the pane whose steps show
// in their own panel (-1: none).
struct RaceViewChoice {
    gfx::FilmStatus status;
    int chosenPane = -1;
};

// The texts of a race's view.
// "2. Heap Sort (bottom up)" once the pane has its place, else the name.
std::string paneTitle(const PaneRecording& pane, int place);
// "Vergleiche 12 · Operationen 34" or, where that does not fit in that many
// characters, "V 12 · O 34".
std::string paneCounts(const RaceStep& step, int columns);
// The ranking at the end, a line a pane in the order of their places:
// "1. Quick Sort (rekursiv): Vergleiche 300, Operationen 150".
std::vector<std::string> rankingLines(const Race& race);
// Below the ranking: which keys go on.
inline constexpr const char* rankingPrompt = "Enter, Leertaste oder Esc: weiter zur Auswertung";
inline constexpr const char* rankingTitle = "Ziel";
