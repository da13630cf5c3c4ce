#pragma once

#include "data/elements.h"
#include "screen/sort_screen.h"

#include <cstdint>

// The steps of a sort that its film shows. Each does its work on the elements
// always and draws and waits only with graphics on, so that a sort calls them
// in place of display code of its own and reads like the algorithm.

// a[k] := value; with graphics the element's mark is erased before and drawn
// in colour after.
inline void moveElement(std::int16_t k, std::int16_t value, int colour) {
    if (graphicsOn) {
        erasePoint(k);
    }
    elements[k] = value;
    if (graphicsOn) {
        drawPoint(k, colour);
    }
}

// The same move, and with graphics a wait of waitMs (0 included) after the drawing.
inline void moveElement(std::int16_t k, std::int16_t value, int colour, unsigned waitMs) {
    if (graphicsOn) {
        erasePoint(k);
    }
    elements[k] = value;
    if (graphicsOn) {
        drawPoint(k, colour);
        filmDelay(waitMs);
    }
}

// Shows an exchange the caller has just made: with graphics showSwap(i, j)
// redraws both elements, j's new mark in light green.
inline void showExchange(std::int16_t i, std::int16_t j) {
    if (graphicsOn) {
        showSwap(i, j);
    }
}

// The same, and with graphics a wait of waitMs after showSwap's own.
inline void showExchange(std::int16_t i, std::int16_t j, unsigned waitMs) {
    if (graphicsOn) {
        showSwap(i, j);
        filmDelay(waitMs);
    }
}

// With graphics a wait of waitMs (0 included); without, nothing.
inline void waitIfFilming(unsigned waitMs) {
    if (graphicsOn) {
        filmDelay(waitMs);
    }
}
