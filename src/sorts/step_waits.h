#pragma once

#include "data/elements.h"
#include "screen/sort_screen.h"

// The wait a film makes after one step of a sort (a move, an exchange, a
// shift), chosen by the element count. Each sort names its waits once and
// looks them up with stepWaitMs. Without graphics every wait is 0 and costs
// the lookup nothing but the flag test.

// A wait in milliseconds for each of the four element counts that are filmed;
// a film of another count (own data) waits as the next larger of them.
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

// The wait for the current element count: that of 50 for up to 50 elements,
// of 100 for 51 to 100, of 300 for 101 to 300, of 600 for 301 to 600; 0 for
// more, which are not filmed.
inline unsigned stepWaitMs(const WaitByCount& waits) {
    if (!graphicsOn) {
        return 0;
    }
    const int n = elementCount;
    return n <= 50    ? waits.at50
           : n <= 100 ? waits.at100
           : n <= 300 ? waits.at300
           : n <= 600 ? waits.at600
                      : 0;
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
