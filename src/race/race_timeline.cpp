/*
 * Plays recorded steps against each other tick by tick. The constructor sets up tick 0; each
 * advance copies the newest tick, moves the unfinished panes on within their budgets, appends the
 * result and then gives places to those that just finished. Earlier ticks are not changed, so they
 * can be shown again at will, while budgets exist only for the newest one.
 */
#include "race/race_timeline.h"

#include <algorithm>

namespace {

constexpr std::int64_t tickMicros = std::int64_t{raceTickMs} * 1000;

// Every span must hold at least one step, as back() requires; a recording starts out with one.
std::int64_t mostWork(const std::vector<std::span<const RaceStep>>& panes) {
    std::int64_t most = 0;
    for (const std::span<const RaceStep> steps : panes) {
        most = std::max(most, steps.back().work());
    }
    return most;
}

} // namespace

RaceTimeline::RaceTimeline(std::vector<std::span<const RaceStep>> panes, RacePace pace)
    : pace_(pace) {
    // Rounded up, so that the longest pane does not need more than the planned ticks: a work of
    // 2500 gives (2500 + 999) / 1000 = 3 a tick and ends after 834. With nothing counted it stays
    // at 1.
    workPerTick_ = std::max<std::int64_t>(1, (mostWork(panes) + countTicksOfTheLongest - 1) /
                                                 countTicksOfTheLongest);
    RaceTick first{std::vector<std::uint32_t>(panes.size(), 0), pace};
    for (const std::span<const RaceStep> steps : panes) {
        panes_.push_back({steps});
    }
    ticks_.push_back(std::move(first));
    for (Pane& pane : panes_) {
        // Nothing to play beyond the first step: such a pane has finished at tick 0 and gets its
        // place before the race moves.
        if (pane.steps.size() <= 1) {
            pane.finishedAt = 0;
        }
    }
    placeFinished(0);
}

void RaceTimeline::setPace(RacePace pace) {
    pace_ = pace;
}

bool RaceTimeline::advance() {
    if (finished()) {
        return false;
    }
    // The index the new tick will have once it is appended.
    const std::size_t tick = ticks_.size();
    RaceTick next = live();
    next.pace = pace_;
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        Pane& pane = panes_[i];
        if (pane.finishedAt != notYet) {
            continue;
        }
        movePane(pane, next.positions[i]);
        if (next.positions[i] + 1 == pane.steps.size()) {
            pane.finishedAt = tick;
        }
    }
    ticks_.push_back(std::move(next));
    // Only after every pane has moved, since panes finishing in the same tick are compared with
    // each other.
    placeFinished(tick);
    return true;
}

// One tick's budget more, of the work or the film time as the race is paced;
// the other budget follows the step reached, so that the pace can change.
void RaceTimeline::movePane(Pane& pane, std::uint32_t& position) {
    const auto within = [&](const RaceStep& step) {
        return pace_ == RacePace::counts ? step.work() <= pane.workBudget
                                         : step.filmMicros <= pane.timeBudget;
    };
    if (pace_ == RacePace::counts) {
        pane.workBudget += workPerTick_;
    } else {
        pane.timeBudget += tickMicros;
    }
    // Unused budget is kept, so a costly step is reached once enough has been saved: at 3 a tick,
    // a step at work 7 waits through budgets 3 and 6 and is taken at 9. Several cheap steps may
    // pass in one tick.
    while (position + 1 < pane.steps.size() && within(pane.steps[position + 1])) {
        ++position;
    }
    const RaceStep& reached = pane.steps[position];
    if (pace_ == RacePace::counts) {
        pane.timeBudget = reached.filmMicros;
    } else {
        pane.workBudget = reached.work();
    }
}

bool RaceTimeline::finished() const {
    // Also true without panes, so an empty race ends at tick 0.
    return std::all_of(panes_.begin(), panes_.end(),
                       [](const Pane& pane) { return pane.finishedAt != notYet; });
}

// The places of the panes that finished in that tick: after all that
// finished before, in the order of their work (or film time).
void RaceTimeline::placeFinished(std::size_t tick) {
    const auto key = [this](const Pane& pane) {
        const RaceStep& last = pane.steps.back();
        return pace_ == RacePace::counts ? last.work() : last.filmMicros;
    };
    // notYet is the largest value, so running panes count neither here nor as finished in this
    // tick. After 2 earlier finishers, two equal panes both get place 3 and the next one in the
    // same tick gets 5.
    const auto before = std::count_if(panes_.begin(), panes_.end(),
                                      [tick](const Pane& pane) { return pane.finishedAt < tick; });
    for (Pane& pane : panes_) {
        if (pane.finishedAt != tick) {
            continue;
        }
        const auto ahead = std::count_if(panes_.begin(), panes_.end(), [&](const Pane& other) {
            return other.finishedAt == tick && key(other) < key(pane);
        });
        pane.place = static_cast<int>(1 + before + ahead);
    }
}

int RaceTimeline::placeAt(std::size_t pane, std::size_t tick) const {
    const Pane& of = panes_.at(pane);
    // Comparing with the tick asked for hides a place from ticks before the finish, even when the
    // race has long gone on.
    return of.finishedAt <= tick ? of.place : 0;
}
