#pragma once

#include "model/race_pace.h"
#include "race/race_step.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// How long a tick of the race waits at speed 1; paced by the films, it is
// also the film time a tick moves every pane on.
inline constexpr unsigned raceTickMs = 16;
// Paced by the counts, the pane with the most work finishes after about this
// many ticks.
inline constexpr std::int64_t countTicksOfTheLongest = 1000;

// Where every pane of a race stands at one tick: the index of its step.
struct RaceTick {
    std::vector<std::uint32_t> positions;
    RacePace pace = RacePace::counts;
    friend bool operator==(const RaceTick&, const RaceTick&) = default;
};

// The ticks of a race over the recorded steps of its panes, from tick 0
// (every pane at its first step, the data as they were) to the tick at
// which the last pane reaches its last step. Each tick moves every pane that
// has not finished on to the last step within its budget: by the counts, its
// comparisons plus operations grow by the same amount in every pane; by the
// films, its film time grows by one tick's wait. A pane's place is fixed in
// the tick it finishes: first by that tick, then (in the same tick) by its
// work, or by its film time when the films pace the race; equal ones share.
class RaceTimeline {
  public:
    RaceTimeline(std::vector<std::span<const RaceStep>> panes, RacePace pace);

    std::size_t paneCount() const { return panes_.size(); }
    RacePace pace() const { return pace_; }
    // From the next tick on.
    void setPace(RacePace pace);

    // Adds the next tick; false once every pane has finished.
    bool advance();
    bool finished() const;
    std::size_t tickCount() const { return ticks_.size(); }
    const RaceTick& tick(std::size_t index) const { return ticks_.at(index); }
    const RaceTick& live() const { return ticks_.back(); }
    // The pane's place (1 the first), 0 while it has not finished by that tick.
    int placeAt(std::size_t pane, std::size_t tick) const;
    // How much counted work a tick gives every pane.
    std::int64_t workPerTick() const { return workPerTick_; }

  private:
    static constexpr std::size_t notYet = SIZE_MAX;

    struct Pane {
        std::span<const RaceStep> steps;
        std::int64_t workBudget = 0;
        std::int64_t timeBudget = 0;
        std::size_t finishedAt = notYet; // the tick it finished in
        int place = 0;
    };

    void movePane(Pane& pane, std::uint32_t& position);
    void placeFinished(std::size_t tick);

    std::vector<Pane> panes_;
    RacePace pace_;
    std::int64_t workPerTick_ = 1;
    std::vector<RaceTick> ticks_;
};
