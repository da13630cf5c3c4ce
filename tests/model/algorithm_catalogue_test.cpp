#include "data/elements.h"
#include "data/test_data.h"
#include "model/algorithm_catalogue.h"
#include "screen/sort_screen.h"
#include "support/fake_clock.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(AlgorithmCatalogueTest, EntriesAreTheSortsTableWithTheirRowsAndPages) {
    using P = InfoPage;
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
    EXPECT_STREQ(algorithmCatalogue[0].label, "Bubble Sort");
    EXPECT_STREQ(algorithmCatalogue[13].label, "Straight Radix Sort");
    EXPECT_STREQ(algorithmCatalogue[5].progressText, "Sortiere mit Quick Sort (iteraiv)...");
    EXPECT_STREQ(algorithmCatalogue[8].progressText, "Sortiere mit Heap Sort (top-down)...");
    for (const AlgorithmEntry& entry : algorithmCatalogue) {
        const std::string progress = entry.progressText;
        EXPECT_EQ(progress.rfind("Sortiere mit ", 0), 0u);
        EXPECT_EQ(progress.substr(progress.size() - 3), "...");
    }
}

TEST(AlgorithmCatalogueTest, EveryProcedureIsDistinctAndSortsTheSameData) {
    ScopedFakeClock fake;
    setGraphicsOn(false);
    setElementCount(1250);
    generateTestData(unsortedDegree);
    std::vector<std::int16_t> expected(savedElements.begin() + 1, savedElements.begin() + 1251);
    std::sort(expected.begin(), expected.end(), std::greater<>());
    std::set<SortProcedure> procedures;
    for (const AlgorithmEntry& entry : algorithmCatalogue) {
        procedures.insert(entry.sortProcedure);
        restoreElements();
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
