#pragma once

#include <algorithm>
#include <cstdint>
#include <sys/resource.h>
#include <vector>

// CPU time of the calling thread and of the waited-for children (the window
// processes, reaped when their film closes), in microseconds.
inline std::int64_t microsOf(const timeval& time) {
    return std::int64_t{time.tv_sec} * 1000000 + time.tv_usec;
}

inline std::int64_t threadCpuMicros() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return microsOf(usage.ru_utime) + microsOf(usage.ru_stime);
}

inline std::int64_t childrenCpuMicros() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return microsOf(usage.ru_utime) + microsOf(usage.ru_stime);
}

// The value below which that share of the values lies (nearest rank); 0 for none.
inline std::int64_t percentile(std::vector<std::int64_t> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[rank];
}
