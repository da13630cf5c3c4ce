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

void loadElements(std::initializer_list<std::int16_t> values) {
    elementCount = static_cast<std::int16_t>(values.size());
    elements[0] = sentinelValue;
    std::copy(values.begin(), values.end(), elements.begin() + 1);
    std::copy_n(elements.begin(), elementCount + 1, savedElements.begin());
}
