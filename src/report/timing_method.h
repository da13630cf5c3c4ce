#pragma once

#include <cstdint>

// How the runs of a measurement find the processor. Its branch predictors
// learn the order of comparisons of data sorted shortly before, so a sort of
// the same data again runs up to four times faster than a user's first sort
// of it. So no run sorts data the processor has just sorted.
enum class TimingMethod {
    // Every run sorts a new data set of the degree (random data).
    freshData,
    // Every run sorts a new data set, and other work comes before it: the data
    // sets differ in a few elements only, which the predictors would learn.
    freshDataDisplaced,
    // The degree's data are the same in every data set: every run sorts the
    // first one, with other work before it.
    sameDataDisplaced,
};

TimingMethod timingMethodOf(std::int16_t degree);

// Whether other work comes before each run of the method.
bool displacesBeforeRuns(TimingMethod method);

// The work before a run of a displacing method: sorts of random numbers
// (std::sort, no sort of the program), untimed, whose branches nobody can
// predict, so that whatever the processor learned from the runs before is gone.
void displaceLearnedBranches();

// The sorts and their size in one displacement.
inline constexpr int displacementSorts = 16;
inline constexpr int displacementSize = 5000;

// The method's name in the CSV and JSON output: "frische_daten",
// "frische_daten_verdraengt", "gleiche_daten_verdraengt".
const char* timingMethodKey(TimingMethod method);
