/*
 * Picks the timing method from the degree, gives each method its output key, and does the untimed
 * sorting that comes between measured runs.
 */
#include "report/timing_method.h"

#include "data/test_data.h"

#include <algorithm>
#include <array>
#include <random>

TimingMethod timingMethodOf(std::int16_t degree) {
    switch (degree) {
    case reversedDegree:
    case sortedDegree:
    case constantDegree:
        return TimingMethod::sameData;
    default:
        return TimingMethod::freshData;
    }
}

namespace {

// Keeps the sorted numbers alive, so that the compiler keeps their sorts.
volatile std::int16_t displacementResult = 0;

} // namespace

void displaceLearnedBranches() {
    // Static, so the generator runs on from call to call and later displacements sort other
    // numbers; the fixed seed repeats the same sequence in each run of the program, which keeps
    // measurements comparable.
    static std::mt19937 random(20240917);
    static std::array<std::int16_t, displacementSize> numbers{};
    for (int sort = 0; sort < displacementSorts; ++sort) {
        std::generate(numbers.begin(), numbers.end(),
                      [] { return static_cast<std::int16_t>(random() % 440); });
        std::sort(numbers.begin(), numbers.end());
        displacementResult = numbers[numbers.size() / 2];
    }
}

const char* timingMethodKey(TimingMethod method) {
    return method == TimingMethod::sameData ? "gleiche_daten_verdraengt"
                                            : "frische_daten_verdraengt";
}
