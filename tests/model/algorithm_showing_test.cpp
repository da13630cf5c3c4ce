/*
 * Tests the check that compares dialog rows with a table of sorts, using one matching list and six
 * that break it in different ways. The lists are constants passed as template arguments, and each
 * case stores the fault found beside the fault expected, so one loop reports them by description.
 */
#include "model/algorithm_showing.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

// A sorts' table of three and the dialogs' rows measured against it.
constexpr auto threeSorts = std::to_array<SortEntry>({
    {"Bubble Sort", bubbleSort, bubbleSortTitle, nullptr},
    {"Shell Sort", shellSort, shellSortTitle, nullptr},
    {"Heap Sort (top down)", heapSortTopDown, heapSortTopDownTitle, nullptr},
});

// Only the procedure varies between rows; the text, page and numbers are fillers that play no part
// in the expected faults.
constexpr AlgorithmShowing rowOf(SortProcedure procedure) {
    return {procedure, "Sortiere mit ...", InfoPage::general, {0, 0, 0}};
}

constexpr std::array inOrder{rowOf(bubbleSort), rowOf(shellSort), rowOf(heapSortTopDown)};
constexpr std::array oneMissing{rowOf(bubbleSort), rowOf(shellSort)};
constexpr std::array oneTooMany{rowOf(bubbleSort), rowOf(shellSort), rowOf(heapSortTopDown),
                                rowOf(rippleSort)};
// With no element to deduce from, the type and the size 0 must be spelled out.
constexpr std::array<AlgorithmShowing, 0> none{};
// Three rows, so the count passes. The last row is both a repeat and out of place, and the repeat
// must be the fault reported.
constexpr std::array twice{rowOf(bubbleSort), rowOf(shellSort), rowOf(bubbleSort)};
constexpr std::array exchanged{rowOf(bubbleSort), rowOf(heapSortTopDown), rowOf(shellSort)};
// A procedure unknown to the table has no fault of its own: it differs from shellSort at index 1
// and counts as out of order.
constexpr std::array foreign{rowOf(bubbleSort), rowOf(rippleSort), rowOf(heapSortTopDown)};

TEST(AlgorithmShowingTest, RowsMustNameEverySortOnceInTheTablesOrder) {
    const struct {
        std::string what;
        ShowingFault found;
        ShowingFault expected;
    } cases[] = {
        {"every sort in order", firstShowingFault<inOrder, threeSorts>(), ShowingFault::none},
        {"a sort without a row", firstShowingFault<oneMissing, threeSorts>(),
         ShowingFault::rowCountDiffers},
        {"a row too many", firstShowingFault<oneTooMany, threeSorts>(),
         ShowingFault::rowCountDiffers},
        {"no rows", firstShowingFault<none, threeSorts>(), ShowingFault::rowCountDiffers},
        {"a procedure twice", firstShowingFault<twice, threeSorts>(), ShowingFault::procedureTwice},
        {"two rows exchanged", firstShowingFault<exchanged, threeSorts>(),
         ShowingFault::outOfOrder},
        {"a procedure the table lacks", firstShowingFault<foreign, threeSorts>(),
         ShowingFault::outOfOrder},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.found, c.expected) << c.what;
    }
}

} // namespace
