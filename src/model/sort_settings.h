#pragma once

#include <cstdint>

// The choices of the main dialog, in the order of its data record; they last
// for one program run.
struct SortSettings {
    std::int16_t countIndex = 3;     // 600 elements
    std::int16_t degreeIndex = 0;    // "unsortiert"
    std::uint16_t algorithmMask = 1; // only "Bubble Sort"
};

extern SortSettings sortSettings;

void resetSortSettings();
