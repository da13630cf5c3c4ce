/*
 * Keeps the working array, its saved copy and the count as globals. Loading values writes both
 * arrays, so a later restore undoes whatever a sort did; each copy takes elementCount + 1 entries
 * to carry the sentinel along.
 */
#include "data/elements.h"

#include <algorithm>

ElementArray elements{};
ElementArray savedElements{};
std::int16_t elementCount = 0;

void setElementCount(std::int16_t count) {
    elementCount = count;
}

void restoreElements() {
    std::copy_n(savedElements.begin(), elementCount + 1, elements.begin());
}

void useElements(std::span<const std::int16_t> values) {
    // Values beyond maxElementCount are dropped, so the copies below stay within the arrays.
    const std::size_t count = std::min<std::size_t>(values.size(), maxElementCount);
    elementCount = static_cast<std::int16_t>(count);
    elements[0] = sentinelValue;
    std::copy_n(values.begin(), count, elements.begin() + 1);
    std::copy_n(elements.begin(), elementCount + 1, savedElements.begin());
}

void loadElements(std::initializer_list<std::int16_t> values) {
    useElements(std::span<const std::int16_t>(values.begin(), values.size()));
}
