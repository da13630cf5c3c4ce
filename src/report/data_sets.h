#pragma once

#include <cstdint>

// The data sets of a measurement series. Data set 0 of a degree and count is
// the data the series' seed gives, the same that "Auswertung" sorts for that
// seed; data set k > 0 is generated from a seed derived from the series' seed
// and k, so that a series is repeatable as a whole.
std::uint32_t dataSetSeed(std::uint32_t seriesSeed, std::int64_t dataSet);
