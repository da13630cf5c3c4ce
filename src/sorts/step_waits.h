#pragma once

#include "data/elements.h"
#include "screen/sort_screen.h"

// The wait a film makes after one step of a sort (a move, an exchange, a
// shift), chosen by the element count. Each sort names its waits once and
// looks them up with stepWaitMs. Without graphics every wait is 0 and costs
// the lookup nothing but the flag test.

// A wait in milliseconds for each of the four element counts that are filmed.
struct WaitByCount {
    unsigned at50;
    unsigned at100;
    unsigned at300;
    unsigned at600;
};

// A wait that falls with the element count: trunc(base - perElement * N) ms.
struct FallingWait {
    double base;
    double perElement;
};

// The wait for the current element count; 0 for a count that is not filmed.
inline unsigned stepWaitMs(const WaitByCount& waits) {
    if (!graphicsOn) {
        return 0;
    }
    switch (elementCount) {
    case 50:
        return waits.at50;
    case 100:
        return waits.at100;
    case 300:
        return waits.at300;
    case 600:
        return waits.at600;
    default:
        return 0;
    }
}

// The falling wait for the current element count N, computed in floating
// point for any N and never below 0.
inline unsigned stepWaitMs(const FallingWait& wait) {
    if (!graphicsOn) {
        return 0;
    }
    const int ms = static_cast<int>(wait.base - wait.perElement * elementCount);
    return ms > 0 ? static_cast<unsigned>(ms) : 0;
}
