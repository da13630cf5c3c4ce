#include "model/algorithm_showing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A sorts' table of three and the dialogs' rows measured against it.
const std::vector<SortEntry> threeSorts{
    {"Bubble Sort", bubbleSort, bubbleSortTitle},
    {"Shell Sort", shellSort, shellSortTitle},
    {"Heap Sort (top down)", heapSortTopDown, heapSortTopDownTitle},
};

AlgorithmShowing rowOf(SortProcedure procedure) {
    return {procedure, "Sortiere mit ...", InfoPage::general};
}

TEST(AlgorithmShowingTest, RowsMustNameEverySortOnceInTheTablesOrder) {
    const struct {
        std::string what;
        std::vector<SortProcedure> rows;
        ShowingFault fault;
    } cases[] = {
        {"every sort in order", {bubbleSort, shellSort, heapSortTopDown}, ShowingFault::none},
        {"a sort without a row", {bubbleSort, shellSort}, ShowingFault::rowCountDiffers},
        {"a row too many",
         {bubbleSort, shellSort, heapSortTopDown, rippleSort},
         ShowingFault::rowCountDiffers},
        {"no rows", {}, ShowingFault::rowCountDiffers},
        {"a procedure twice", {bubbleSort, shellSort, bubbleSort}, ShowingFault::procedureTwice},
        {"two rows exchanged", {bubbleSort, heapSortTopDown, shellSort}, ShowingFault::outOfOrder},
        {"a procedure the table lacks",
         {bubbleSort, rippleSort, heapSortTopDown},
         ShowingFault::outOfOrder},
    };
    for (const auto& c : cases) {
        std::vector<AlgorithmShowing> rows;
        for (const SortProcedure procedure : c.rows) {
            rows.push_back(rowOf(procedure));
        }
        EXPECT_EQ(firstShowingFault(rows, threeSorts), c.fault) << c.what;
    }
}

} // namespace
