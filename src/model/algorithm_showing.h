#pragma once

#include "model/algorithm_colour.h"
#include "model/info_page.h"
#include "sorts/sort_catalogue.h"

#include <cstddef>
#include <type_traits>
#include <utility>

// What the dialogs add to one sort of sortCatalogue, keyed by its procedure.
struct AlgorithmShowing {
    SortProcedure procedure;
    const char* progressText;   // progress window text of a timed run
    InfoPage infoPage;          // information page that describes it
    AlgorithmColour plotColour; // related algorithms have related colours
};

// What is wrong with a table of showings measured against the sorts' table;
// the first fault found, in the order of the enumerators.
enum class ShowingFault {
    none,
    rowCountDiffers, // a sort without a row, or a row too many
    procedureTwice,  // two rows of the same procedure
    outOfOrder,      // a row where the sorts' table has another procedure
};

namespace detail {

template <SortProcedure> struct ProcedureKey {};

// Whether two procedures are one function, decided by the identity of template
// arguments: the compiler does not take the addresses of two functions as
// constants to compare while it keeps null pointer checks (the sanitizer build).
template <SortProcedure a, SortProcedure b>
inline constexpr bool sameProcedure = std::is_same_v<ProcedureKey<a>, ProcedureKey<b>>;

// How many rows name the procedure of the row at index.
template <const auto& rows, std::size_t index, std::size_t... row>
constexpr std::size_t rowsNaming(std::index_sequence<row...>) {
    return (std::size_t{0} + ... +
            (sameProcedure<rows[index].procedure, rows[row].procedure> ? 1 : 0));
}

template <const auto& rows, const auto& sorts, std::size_t... row>
constexpr ShowingFault faultOfEqualCounts(std::index_sequence<row...> rowIndices) {
    if (!((rowsNaming<rows, row>(rowIndices) == 1) && ...)) {
        return ShowingFault::procedureTwice;
    }
    if (!(sameProcedure<rows[row].procedure, sorts[row].procedure> && ...)) {
        return ShowingFault::outOfOrder;
    }
    return ShowingFault::none;
}

} // namespace detail

// The first fault of the table rows (of AlgorithmShowing) against the table
// sorts (of SortEntry), both constant arrays.
template <const auto& rows, const auto& sorts> constexpr ShowingFault firstShowingFault() {
    if constexpr (rows.size() != sorts.size()) {
        return ShowingFault::rowCountDiffers;
    } else {
        return detail::faultOfEqualCounts<rows, sorts>(std::make_index_sequence<rows.size()>{});
    }
}
