#pragma once

#include <cstdint>

// How the runs of a measurement find the processor. Its branch predictors
// learn the order of comparisons of data sorted shortly before, and of code
// run shortly before, so a sort of the same data again runs up to four times
// faster than a user's first sort of it, and a run right after others of the
// same cell faster than one after other work. So every run is a first sort:
// other work that displaces what the processor learned comes before it, and
// it sorts a new data set where the degree has them.
enum class TimingMethod {
    // Every run sorts a new data set of the degree.
    freshData,
    // The degree's data are the same in every data set: every run sorts the
    // first one ("umgekehrt sortiert", "sortiert", "konstant").
    sameData,
};

TimingMethod timingMethodOf(std::int16_t degree);

// The work before every run: sorts of random numbers (std::sort, no sort of
// the program), untimed, whose branches nobody can predict, so that whatever
// the processor learned from the runs before is gone.
void displaceLearnedBranches();

// The sorts and their size in one displacement (about 4 ms).
inline constexpr int displacementSorts = 16;
inline constexpr int displacementSize = 5000;

// The method's name in the CSV and JSON output: "frische_daten_verdraengt" or
// "gleiche_daten_verdraengt".
const char* timingMethodKey(TimingMethod method);
