#pragma once

#include "data/elements.h"
#include "report/run_timer.h"

#include <cstdint>
#include <vector>

// A run timer for tests: every reading advances the time by a fixed step (so
// every timed run lasts one step), or by the next of the given run lengths
// at every second reading. It can note the data at each start of a run.
class FakeRunTimer final : public RunTimer {
  public:
    explicit FakeRunTimer(std::int64_t step = 1000) : step_(step) {}
    FakeRunTimer(std::vector<std::int64_t> runLengths) : runLengths_(std::move(runLengths)) {}

    std::int64_t nowNanos() override {
        ++readings;
        const bool endOfRun = readings % 2 == 0;
        if (endOfRun) {
            now_ += nextLength();
        } else if (noteData) {
            startData.emplace_back(elements.begin() + 1, elements.begin() + 1 + elementCount);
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
    std::size_t next_ = 0;
    std::int64_t now_ = 0;
};
