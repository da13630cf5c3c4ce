/*
 * Records the films of all entries one after another, then builds the timeline over spans of their
 * steps. The spans own nothing: they stay valid because panes_ is declared before timeline_ and
 * the step lists no longer change once recorded. showTick moves the recordings themselves, so a
 * race stands at one tick at a time.
 */
#include "race/race.h"

Race::Race(std::span<const AlgorithmEntry* const> entries, RacePace pace, int markCostMicros)
    : panes_(recorded(entries, markCostMicros)), timeline_(stepsOf(panes_), pace) {}

std::vector<std::unique_ptr<PaneRecording>>
Race::recorded(std::span<const AlgorithmEntry* const> entries, int markCostMicros) {
    std::vector<std::unique_ptr<PaneRecording>> panes;
    for (const AlgorithmEntry* entry : entries) {
        panes.push_back(std::make_unique<PaneRecording>(*entry, markCostMicros));
    }
    return panes;
}

std::vector<std::span<const RaceStep>>
Race::stepsOf(const std::vector<std::unique_ptr<PaneRecording>>& panes) {
    std::vector<std::span<const RaceStep>> steps;
    for (const auto& pane : panes) {
        steps.emplace_back(pane->steps());
    }
    return steps;
}

const RaceStep& Race::stepAt(std::size_t pane, std::size_t tick) const {
    return panes_.at(pane)->steps().at(timeline_.tick(tick).positions.at(pane));
}

void Race::showTick(std::size_t tick) {
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        panes_[i]->lesson().showAt(stepAt(i, tick).lessonMark);
    }
}

bool Race::isFinalTick(std::size_t tick) const {
    // With 5 ticks and every pane finished, only tick 4 passes; while panes still run, not even
    // the newest tick does.
    return timeline_.finished() && tick + 1 == timeline_.tickCount();
}
