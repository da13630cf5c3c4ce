#pragma once

#include "sorts/sort_procedure.h"

#include <array>

// The one table of the fourteen algorithms: the main dialog, the run, the
// results dialog and the information dialog all read it.
struct AlgorithmEntry {
    int bit;                  // bit of algorithmMask that selects it, 0..13
    const char* label;        // check box and results row label
    const char* progressText; // progress window text of a timed run
    int resultRow;            // row of a ResultBlock, bit + 1
    SortProcedure sortProcedure;
    int infoCommand; // information page button that describes it
};

inline constexpr int algorithmCount = 14;

extern const std::array<AlgorithmEntry, algorithmCount> algorithmCatalogue;
