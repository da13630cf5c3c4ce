#pragma once

#include "report/measurement.h"

// A measurement with known numbers for the tests of what is made of it: the
// counts the same in every data set, the method of the degree, a new data set
// for every run where the degree has them.
inline Measurement sampleMeasurement(SeriesCell cell, std::int32_t comparisons,
                                     std::int32_t operations, std::int64_t runs,
                                     std::int64_t medianNanos, std::int64_t minimumNanos) {
    const TimingMethod method = timingMethodOf(cell.degree);
    return {cell,
            comparisons,
            operations,
            {comparisons, comparisons},
            {operations, operations},
            method,
            runs,
            method == TimingMethod::sameData ? 1 : runs,
            medianNanos,
            minimumNanos};
}
