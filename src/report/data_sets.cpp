#include "report/data_sets.h"

namespace {

// SplitMix64's finaliser: every bit of the input reaches every bit of the output.
std::uint64_t mixed(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

} // namespace

std::uint32_t dataSetSeed(std::uint32_t seriesSeed, std::int64_t dataSet) {
    if (dataSet == 0) {
        return seriesSeed;
    }
    const std::uint64_t key =
        (std::uint64_t{seriesSeed} << 32) ^ static_cast<std::uint64_t>(dataSet);
    return static_cast<std::uint32_t>(mixed(key + 0x9e3779b97f4a7c15ULL) >> 32);
}
