#include "race/pane_recording.h"

#include "data/elements.h"
#include "platform/clock/virtual_clock.h"
#include "platform/film/film.h"
#include "screen/sort_film.h"
#include "sorts/counters.h"

namespace {

// Enough changes for the longest film of 600 elements.
constexpr std::size_t keptChanges = std::size_t{1} << 26;

const LessonText noLessonText{};

// The host of a recorded film: every step's end is kept as a race step,
// unless nothing changed since the step before.
class RecordingHost final : public gfx::FilmHost {
  public:
    RecordingHost(LessonModel& lesson, std::vector<RaceStep>& steps)
        : lesson_(lesson), steps_(steps) {}

    gfx::FilmCounts counts() override { return {comparisons, operations}; }
    std::uint64_t mark() override {
        const RaceStep step{lesson_.mark(), comparisons, operations, currentClock().nowMicros()};
        const RaceStep& last = steps_.back();
        if (step.lessonMark != last.lessonMark || step.work() != last.work()) {
            steps_.push_back(step);
        }
        return step.lessonMark;
    }
    gfx::FilmStatus status(const gfx::FilmView&) override { return {}; }
    std::vector<gfx::FilmCommand> input(std::span<const gfx::KeyPress>) override { return {}; }

  private:
    LessonModel& lesson_;
    std::vector<RaceStep>& steps_;
};

} // namespace

PaneRecording::PaneRecording(const AlgorithmEntry& entry, int markCostMicros)
    : entry_(entry), lesson_(keptChanges), steps_{RaceStep{}} {
    VirtualClock clock;
    const ScopedClock installed(clock);
    RecordingHost host(lesson_, steps_);
    gfx::Film film(host, {}); // no device: the headless one, which sleeps on the clock
    film.setMarkCostMicros(markCostMicros);
    restoreElements();
    {
        const SortFilmBinding bound(film, &lesson_);
        entry.sortProcedure(comparisons, operations);
    }
    RaceStep& last = steps_.back();
    last.comparisons = comparisons;
    last.operations = operations;
    // Complete: no more room than it holds, and back at its start, where
    // the race begins (moving forward tick by tick costs little).
    steps_.shrink_to_fit();
    lesson_.settle();
    lesson_.showAt(steps_.front().lessonMark);
}

const LessonText& PaneRecording::lessonText() const {
    return entry_.lesson != nullptr ? *entry_.lesson : noLessonText;
}
