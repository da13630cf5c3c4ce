/*
 * Keeps the on/off states as bits of the cluster's value; marks are read from it and presses go
 * back through setValue.
 */
#include "platform/tui/check_boxes.h"

namespace {
constexpr int valueBits = 16;

std::uint16_t bit(int item) {
    return static_cast<std::uint16_t>(1U << item);
}
} // namespace

bool CheckBoxes::isMarked(int item) const {
    return item >= 0 && item < valueBits && (value() & bit(item)) != 0;
}

void CheckBoxes::press(int item) {
    if (item >= 0 && item < valueBits) {
        setValue(static_cast<std::uint16_t>(value() ^ bit(item)));
    }
}

std::uint16_t CheckBoxes::sanitized(std::uint16_t value) const {
    if (itemCount() >= valueBits) {
        return value;
    }
    // With 3 items the mask is 8 - 1 = 7, so bits 3 and up are dropped.
    return static_cast<std::uint16_t>(value & (bit(itemCount()) - 1U));
}
