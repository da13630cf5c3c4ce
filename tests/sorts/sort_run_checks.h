#pragma once

#include "data/elements.h"
#include "data/test_data.h"
#include "screen/film_observer.h"
#include "sorts/sort_catalogue.h"
#include "sorts/sort_procedure.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

// Running a sort procedure on chosen data and checking what it leaves behind.

// The catalogue entry of a procedure: the tests name a sort and expect its film
// title through the one table of the sorts.
inline const SortEntry& entryOf(SortProcedure procedure) {
    for (const SortEntry& entry : sortCatalogue) {
        if (entry.procedure == procedure) {
            return entry;
        }
    }
    std::abort(); // every procedure the tests name stands in the catalogue
}

// "Quick Sort (rekursiv)" -> "QuickSortrekursiv": a sort's name as part of a test name.
inline std::string letterName(const SortEntry& entry) {
    std::string letters;
    for (const char* c = entry.name; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            letters += *c;
        }
    }
    return letters;
}

struct SortCounts {
    std::int32_t comparisons = -1;
    std::int32_t operations = -1;
    friend bool operator==(const SortCounts&, const SortCounts&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const SortCounts& counts) {
    return out << counts.comparisons << "/" << counts.operations;
}

inline SortCounts runSort(SortProcedure sort) {
    SortCounts counts;
    sort(counts.comparisons, counts.operations);
    return counts;
}

// Makes values the data a[1..N], with the sentinel in a[0].
inline void loadValues(const std::vector<std::int16_t>& values) {
    setElementCount(static_cast<std::int16_t>(values.size()));
    elements[0] = sentinelValue;
    std::copy(values.begin(), values.end(), elements.begin() + 1);
}

inline void loadDegree(int count, std::int16_t degree) {
    setElementCount(static_cast<std::int16_t>(count));
    generateTestData(degree);
}

inline std::vector<std::int16_t> currentData() {
    return {elements.begin() + 1, elements.begin() + 1 + elementCount};
}

// The values in non-increasing order: what a sort must leave.
inline std::vector<std::int16_t> sortedDown(std::vector<std::int16_t> values) {
    std::sort(values.begin(), values.end(), std::greater<>());
    return values;
}

// Pairs p < q with a[p] < a[q]: the pairs out of non-increasing order.
inline long long pairsOutOfOrder(const std::vector<std::int16_t>& data) {
    std::array<long long, sentinelValue + 1> seen{}; // values met so far, by value
    long long pairs = 0;
    for (auto q = data.rbegin(); q != data.rend(); ++q) {
        for (int larger = *q + 1; larger <= sentinelValue; ++larger) {
            pairs += seen[larger];
        }
        ++seen[*q];
    }
    return pairs;
}

// a[1..N] is non-increasing, holds the same values as before, and a[0] is the sentinel.
inline ::testing::AssertionResult sortedFrom(const std::vector<std::int16_t>& before) {
    const std::vector<std::int16_t> after = currentData();
    if (!std::is_sorted(after.begin(), after.end(), std::greater<>())) {
        return ::testing::AssertionFailure() << "not in non-increasing order";
    }
    std::vector<std::int16_t> expected = before;
    std::sort(expected.begin(), expected.end(), std::greater<>());
    if (after != expected) {
        return ::testing::AssertionFailure() << "not a permutation of the input";
    }
    if (elements[0] != sentinelValue) {
        return ::testing::AssertionFailure() << "a[0] is " << elements[0];
    }
    return ::testing::AssertionSuccess();
}

// The element counts and degrees the program offers.
inline constexpr int programCounts[] = {50, 100, 300, 600, 1250, 2500, 5000};
inline constexpr std::int16_t allDegrees[] = {0, 1, 2, 3, 4, 5, 6};

// The film events of one kind, in order.
inline std::vector<FilmEvent> eventsOfKind(const std::vector<FilmEvent>& events,
                                           FilmEvent::Kind kind) {
    std::vector<FilmEvent> found;
    std::copy_if(events.begin(), events.end(), std::back_inserter(found),
                 [kind](const FilmEvent& e) { return e.kind == kind; });
    return found;
}

// The showSwap calls of a film as (i, j) pairs.
inline std::vector<std::pair<int, int>> swapsOf(const std::vector<FilmEvent>& events) {
    std::vector<std::pair<int, int>> swaps;
    for (const FilmEvent& e : eventsOfKind(events, FilmEvent::swap)) {
        swaps.emplace_back(e.first, e.second);
    }
    return swaps;
}

// The frame of every film: open, plot, title first; the 1000 ms wait and close last.
inline void expectSortFrame(const std::vector<FilmEvent>& events, const std::string& title) {
    ASSERT_GE(events.size(), 5u);
    EXPECT_EQ(events[0].kind, FilmEvent::open);
    EXPECT_EQ(events[1].kind, FilmEvent::plotAll);
    EXPECT_EQ(events[2].kind, FilmEvent::title);
    EXPECT_EQ(events[2].text, title);
    EXPECT_EQ(events[events.size() - 2], (FilmEvent{FilmEvent::delay, 1000, 0, ""}));
    EXPECT_EQ(events.back().kind, FilmEvent::close);
}

// showSwap's own wait per call.
inline long showSwapWaitMs(int count) {
    switch (count) {
    case 50:
        return 10;
    case 100:
        return 5;
    default:
        return 0;
    }
}
