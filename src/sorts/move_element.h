#pragma once

#include "data/elements.h"
#include "screen/sort_screen.h"

#include <cstdint>

// Writes value into a[k]; with graphics the element's mark is erased before
// and drawn in light green after.
inline void moveElement(std::int16_t k, std::int16_t value) {
    if (graphicsOn) {
        erasePoint(k);
    }
    elements[k] = value;
    if (graphicsOn) {
        drawPoint(k, lightGreen);
    }
}
