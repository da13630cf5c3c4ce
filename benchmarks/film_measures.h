#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <string>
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

// The CPU time a process has had so far, all its threads (their schedstat:
// on the CPU, in nanoseconds, to the microsecond); 0 for none or one that is
// gone.
inline std::int64_t processCpuMicros(int pid) {
    if (pid <= 0) {
        return 0;
    }
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (folder == nullptr) {
        return 0;
    }
    unsigned long long total = 0;
    while (const dirent* task = readdir(folder)) {
        if (task->d_name[0] == '.') {
            continue;
        }
        const std::string path = tasks + "/" + task->d_name + "/schedstat";
        if (std::FILE* file = std::fopen(path.c_str(), "r")) {
            unsigned long long nanos = 0;
            if (std::fscanf(file, "%llu", &nanos) == 1) {
                total += nanos;
            }
            std::fclose(file);
        }
    }
    closedir(folder);
    return static_cast<std::int64_t>(total / 1000);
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
