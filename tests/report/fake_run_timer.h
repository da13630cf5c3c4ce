#pragma once

#include "data/elements.h"
#include "report/run_timer.h"

#include <cstdint>
#include <vector>

// A run timer for tests that never waits. A measurement reads its clock three
// times a run: before the preparation, at the start and at the end of the
// sort. The preparation lasts preparationNanos, the run the next of the given
// lengths (or `step`); the thread's processor time goes on with both, but not
// with descheduledNanos, which the clock adds to each run as if the system
// ran another program meanwhile. It can note the data at each start of a run.
class FakeRunTimer final : public RunTimer {
  public:
    explicit FakeRunTimer(std::int64_t step = 1000) : step_(step) {}
    explicit FakeRunTimer(std::vector<std::int64_t> runLengths, std::int64_t preparationNanos = 0)
        : runLengths_(std::move(runLengths)), preparationNanos_(preparationNanos) {}

    std::int64_t nowNanos() override {
        const int phase = readings % 3;
        ++readings;
        if (phase == 1) {
            now_ += preparationNanos_;
            if (noteData) {
                startData.emplace_back(elements.begin() + 1, elements.begin() + 1 + elementCount);
            }
        } else if (phase == 2) {
            const std::int64_t length = nextLength();
            now_ += length + descheduledNanos;
            cpu_ += length;
        }
        return now_;
    }

    // Read before the start and after the end of each run.
    std::int64_t threadCpuNanos() override {
        cpu_ += cpuReadings_++ % 2 == 0 ? preparationNanos_ : 0;
        return cpu_;
    }

    std::int64_t descheduledNanos = 0;

    int readings = 0;
    bool noteData = false;
    std::vector<std::vector<std::int16_t>> startData; // the data at each start of a run

  private:
    std::int64_t nextLength() {
        if (runLengths_.empty()) {
            return step_;
        }
        const std::int64_t length = runLengths_[next_ % runLengths_.size()];
        ++next_;
        return length;
    }

    std::int64_t step_ = 1000;
    std::vector<std::int64_t> runLengths_;
    std::int64_t preparationNanos_ = 0;
    std::size_t next_ = 0;
    std::int64_t now_ = 0;
    std::int64_t cpu_ = 0;
    int cpuReadings_ = 0;
};
