#pragma once

#include "model/info_page.h"
#include "sorts/sort_catalogue.h"

#include <cstddef>
#include <span>

// What the dialogs add to one sort of sortCatalogue, keyed by its procedure.
struct AlgorithmShowing {
    SortProcedure procedure;
    const char* progressText; // progress window text of a timed run
    InfoPage infoPage;        // information page that describes it
};

// What is wrong with a table of showings measured against the sorts' table;
// the first fault found, in the order of the enumerators.
enum class ShowingFault {
    none,
    rowCountDiffers, // a sort without a row, or a row too many
    procedureTwice,  // two rows of the same procedure
    outOfOrder,      // a row where the sorts' table has another procedure
};

constexpr ShowingFault firstShowingFault(std::span<const AlgorithmShowing> rows,
                                         std::span<const SortEntry> sorts) {
    if (rows.size() != sorts.size()) {
        return ShowingFault::rowCountDiffers;
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t later = row + 1; later < rows.size(); ++later) {
            if (rows[row].procedure == rows[later].procedure) {
                return ShowingFault::procedureTwice;
            }
        }
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].procedure != sorts[row].procedure) {
            return ShowingFault::outOfOrder;
        }
    }
    return ShowingFault::none;
}
