#pragma once

#include <array>
#include <cstdint>

// The element counts by countIndex and the names of the kinds of test data by
// degreeIndex, as the dialogs show them.
inline constexpr std::array<std::int16_t, 7> elementCounts{50, 100, 300, 600, 1250, 2500, 5000};

inline constexpr std::array<const char*, 7> elementCountLabels{
    "  50 Grafik", " 100 Grafik", " 300 Grafik", " 600 Grafik", "1250", "2500", "5000"};

inline constexpr std::array<const char*, 7> degreeNames{
    "unsortiert", "umgekehrt sortiert",  "sortiert", "umgekehrt vorsortiert", "vorsortiert",
    "konstant",   "2 Elem. einsortieren"};

// Films are played below this element count; above it the sorts are timed.
inline constexpr int graphicsLimit = 630;
