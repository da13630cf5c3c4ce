#pragma once

#include "model/algorithm_catalogue.h"
#include "race/race_step.h"
#include "screen/lesson_model.h"
#include "screen/lesson_text.h"

#include <vector>

// The film of one algorithm on a run's data, recorded for a race: played at
// once on a clock of its own (so its time line is the one planned, whatever
// the machine does meanwhile), its steps with their counts and times, and
// the whole record of its teaching view, so that a race can show any of its
// steps again.
class PaneRecording {
  public:
    // Plays the algorithm's film, without a device, on a fresh copy of the
    // saved data (restoreElements); graphics must be on. A mark costs that
    // many microseconds on the film's time line, as in its own film.
    PaneRecording(const AlgorithmEntry& entry, int markCostMicros);
    PaneRecording(const PaneRecording&) = delete;
    PaneRecording& operator=(const PaneRecording&) = delete;

    const AlgorithmEntry& entry() const { return entry_; }
    // The steps its teaching view shows (none: an empty text).
    const LessonText& lessonText() const;
    // The steps from the data as they were (the first, before any work) to
    // the film's last, in order; the last holds the final counts.
    const std::vector<RaceStep>& steps() const { return steps_; }
    // The teaching view's record, to be shown at a step's mark.
    LessonModel& lesson() { return lesson_; }

  private:
    const AlgorithmEntry& entry_;
    LessonModel lesson_;
    std::vector<RaceStep> steps_;
};
