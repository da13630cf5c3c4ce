/*
 * Holds the algorithm catalogue against the sort screen's table and the dialogs' expected texts,
 * then runs each catalogued procedure on the same data. The three tables are matched by position,
 * so a reordering in one of them fails here. The sorting test works on the shared element arrays
 * and settings, with graphics off and a fake clock in place.
 */
#include "data/elements.h"
#include "data/test_data.h"
#include "model/algorithm_catalogue.h"
#include "screen/sort_screen.h"
#include "support/fake_clock.h"
#include "support/shown_algorithms.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(AlgorithmCatalogueTest, EntriesAreTheSortsTableWithTheirRowsAndPages) {
    using P = InfoPage;
    // Indexed like the catalogue; sorts that come in two variants share a page, so some pages
    // appear twice in a row.
    const InfoPage pages[algorithmCount] = {
        P::bubbleSort, P::bubbleSort,    P::rippleSort,        P::shakerSort,       P::quickSort,
        P::quickSort,  P::insertionSort, P::selectionSort,     P::heapSort,         P::heapSort,
        P::mergeSort,  P::shellSort,     P::radixExchangeSort, P::straightRadixSort};
    for (int bit = 0; bit < algorithmCount; ++bit) {
        const AlgorithmEntry& entry = algorithmCatalogue[bit];
        EXPECT_STREQ(entry.label, sortCatalogue[bit].name);
        EXPECT_EQ(entry.sortProcedure, sortCatalogue[bit].procedure) << entry.label;
        EXPECT_EQ(entry.infoPage, pages[bit]) << entry.label;
        EXPECT_EQ(resultRowOf(bit), bit + 1);
    }
}

TEST(AlgorithmCatalogueTest, TextsAreExactlyTheDialogsTexts) {
    ASSERT_EQ(algorithmCatalogue.size(), shownAlgorithms.size());
    for (std::size_t bit = 0; bit < shownAlgorithms.size(); ++bit) {
        EXPECT_STREQ(algorithmCatalogue[bit].label, shownAlgorithms[bit].name);
        EXPECT_STREQ(algorithmCatalogue[bit].progressText, shownAlgorithms[bit].progressText);
    }
}

TEST(AlgorithmCatalogueTest, EveryProcedureIsDistinctAndSortsTheSameData) {
    ScopedFakeClock fake;
    setGraphicsOn(false);
    setElementCount(1250);
    generateTestData(unsortedDegree);
    // The elements start at index 1, so 1250 of them end before index 1251. The expected order is
    // descending.
    std::vector<std::int16_t> expected(savedElements.begin() + 1, savedElements.begin() + 1251);
    std::sort(expected.begin(), expected.end(), std::greater<>());
    std::set<SortProcedure> procedures;
    for (const AlgorithmEntry& entry : algorithmCatalogue) {
        procedures.insert(entry.sortProcedure);
        // The previous procedure left the elements sorted, so the unsorted data must come back
        // before each run.
        restoreElements();
        // Starting at -1 exposes a procedure that leaves its counters unset. Zero comparisons are
        // allowed, zero operations are not.
        std::int32_t comparisons = -1;
        std::int32_t operations = -1;
        entry.sortProcedure(comparisons, operations);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), elements.begin() + 1))
            << entry.label;
        EXPECT_GE(comparisons, 0) << entry.label;
        EXPECT_GT(operations, 0) << entry.label;
    }
    EXPECT_EQ(procedures.size(), static_cast<std::size_t>(algorithmCount));
}

} // namespace
