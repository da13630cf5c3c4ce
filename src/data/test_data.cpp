/*
 * Generates the data to be sorted: it seeds the random source, fills the shared working array by
 * the chosen degree, then saves a copy for restoring. The ramps are computed from the position
 * alone, while the other kinds draw from the random source. Since the seeding comes before every
 * draw, the same seed, degree and element count give the same data.
 */
#include "data/test_data.h"

#include "data/elements.h"
#include "data/random_source.h"

#include <algorithm>
#include <array>

namespace {

// Positions where the accumulated running value lies just below a whole
// number, so that its integer part is one less than the exact 20 + 440k/n.
struct RampDips {
    int n;
    int first;
    int step;
    int last;
};

constexpr std::array<RampDips, 7> rampDips{{
    {50, 35, 5, 45},
    {100, 35, 5, 95},
    {300, 90, 15, 225},
    {600, 75, 15, 210},
    {1250, 250, 125, 1125},
    {2500, 125, 125, 2375},
    {5000, 125, 125, 4875},
}};

bool isRampDip(int k, int n) {
    for (const RampDips& dips : rampDips) {
        if (dips.n == n) {
            // For n = 50 the dips are k = 35, 40 and 45: at 35 the exact value is 20 + 308 = 328,
            // and the ramp takes 327.
            return k >= dips.first && k <= dips.last && (k - dips.first) % dips.step == 0;
        }
    }
    return false;
}

std::int16_t randomValue() {
    return static_cast<std::int16_t>(20 + randomBelow(440));
}

// A random value from the window of about +-50 around t, cut to 20..459.
std::int16_t randomNear(std::int16_t t) {
    // hi itself is never drawn, so 460 lets 459 still occur. For t = 20 the window is 20..69, for
    // t = 459 it is 409..459.
    const int hi = std::min(t + 50, 460);
    const int lo = std::max(t - 50, 20);
    return static_cast<std::int16_t>(lo + randomBelow(hi - lo));
}

void fillRandom(int n) {
    for (int i = 1; i <= n; ++i) {
        elements[i] = randomValue();
    }
}

void fillAscendingRamp(int n, bool jitter) {
    for (int i = 1; i <= n; ++i) {
        const std::int16_t t = rampValue(i - 1, n);
        elements[i] = jitter ? randomNear(t) : t;
    }
}

void fillDescendingRamp(int n, bool jitter) {
    // Position n takes k = 0, the smallest value 20, and position 1 the largest. With jitter the
    // draws therefore start at the end of the array; another loop direction would give other data
    // for the same seed.
    for (int i = n; i >= 1; --i) {
        const std::int16_t t = rampValue(n - i, n);
        elements[i] = jitter ? randomNear(t) : t;
    }
}

void fillConstant(int n) {
    // Drawn once, outside the fill, so that all elements are equal.
    const std::int16_t c = randomValue();
    std::fill_n(elements.begin() + 1, n, c);
}

void fillSortedWithTwoToInsert(int n) {
    fillDescendingRamp(n, false);
    elements[n / 2] = randomValue();
    elements[n] = randomValue();
}

} // namespace

std::int16_t rampValue(int k, int n) {
    // Multiplying before dividing keeps the fraction until the last step; 440 * 4999 still fits
    // easily into an int.
    const int exact = 20 + 440 * k / n;
    return static_cast<std::int16_t>(isRampDip(k, n) ? exact - 1 : exact);
}

void generateTestData(std::int16_t degree) {
    generateTestDataFromSeed(degree, seedOfTime(timeOfDay()));
}

void generateTestDataFromSeed(std::int16_t degree, std::uint32_t seed) {
    const int n = elementCount;
    elements[0] = sentinelValue;
    reseedRandom(seed);
    switch (degree) {
    case unsortedDegree:
        fillRandom(n);
        break;
    case reversedDegree:
        fillAscendingRamp(n, false);
        break;
    case sortedDegree:
        fillDescendingRamp(n, false);
        break;
    case nearlyReversedDegree:
        fillAscendingRamp(n, true);
        break;
    case nearlySortedDegree:
        fillDescendingRamp(n, true);
        break;
    case constantDegree:
        fillConstant(n);
        break;
    case twoToInsertDegree:
        fillSortedWithTwoToInsert(n);
        break;
    // Another degree leaves the data as it was; the sentinel and the saved copy are written all
    // the same.
    default:
        break;
    }
    std::copy_n(elements.begin(), n + 1, savedElements.begin());
}
