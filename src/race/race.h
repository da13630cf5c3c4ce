#pragma once

#include "model/algorithm_catalogue.h"
#include "model/race_pace.h"
#include "race/pane_recording.h"
#include "race/race_timeline.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

// A race of several algorithms on the same data: each one's film recorded
// on a fresh copy of the saved data, in the order given, and the ticks of
// the race over them. Showing a tick puts every pane's teaching record at
// the pane's step of that tick.
class Race {
  public:
    Race(std::span<const AlgorithmEntry* const> entries, RacePace pace, int markCostMicros);

    std::size_t paneCount() const { return panes_.size(); }
    PaneRecording& pane(std::size_t index) { return *panes_.at(index); }
    const PaneRecording& pane(std::size_t index) const { return *panes_.at(index); }
    RaceTimeline& timeline() { return timeline_; }
    const RaceTimeline& timeline() const { return timeline_; }

    // The pane's step at that tick.
    const RaceStep& stepAt(std::size_t pane, std::size_t tick) const;
    // Puts every pane's teaching record at its step of that tick.
    void showTick(std::size_t tick);
    // Whether that tick is the last of a race every pane has finished.
    bool isFinalTick(std::size_t tick) const;

  private:
    static std::vector<std::unique_ptr<PaneRecording>>
    recorded(std::span<const AlgorithmEntry* const> entries, int markCostMicros);
    static std::vector<std::span<const RaceStep>>
    stepsOf(const std::vector<std::unique_ptr<PaneRecording>>& panes);

    std::vector<std::unique_ptr<PaneRecording>> panes_;
    RaceTimeline timeline_;
};
