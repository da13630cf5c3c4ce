#pragma once

#include "data/elements.h"
#include "report/run_timer.h"

#include <cstdint>
#include <vector>

// A run timer for tests that never waits. A measurement reads it three times a
// run: before the preparation, at the start and at the end of the sort. The
// preparation lasts preparationNanos, the run the next of the given lengths
// (or `step`). It can note the data at each start of a run.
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
            now_ += nextLength();
        }
        return now_;
    }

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
};
