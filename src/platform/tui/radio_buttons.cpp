/*
 * Caps a value at the last index: with three items 7 becomes 2.
 */
#include "platform/tui/radio_buttons.h"

#include <algorithm>

std::uint16_t RadioButtons::sanitized(std::uint16_t value) const {
    const int last = std::max(itemCount() - 1, 0);
    return static_cast<std::uint16_t>(std::min(static_cast<int>(value), last));
}
