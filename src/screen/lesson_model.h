#pragma once

#include "screen/lesson_text.h"

#include <array>
#include <cstdint>
#include <vector>

// Where a sort stands in its teaching view, as its procedure tells it:
// the values its film shows, which elements are known to be in their final
// place, the pair compared now, the elements written last, the line of its
// steps, its variables, landmarks and regions.
struct LessonSpan {
    std::int16_t from = 0; // 0: none
    std::int16_t to = 0;
    friend bool operator==(const LessonSpan&, const LessonSpan&) = default;
};

struct LessonState {
    std::int16_t line = 0; // 0: none yet
    std::array<std::int32_t, lessonVariableSlots> variables{};
    std::array<bool, lessonVariableSlots> variableSet{};
    std::array<std::int16_t, 2> compared{}; // indices; 0: none, -1: a value held apart
    std::array<std::int16_t, 2> written{};  // indices; 0: none
    std::array<std::int16_t, lessonMarkSlots> marks{};
    std::array<LessonSpan, lessonRegionSlots> regions{};
    friend bool operator==(const LessonState&, const LessonState&) = default;
};

// The teaching view's record of one film: the live state as the procedure
// changes it, and a journal of every change, so that the state at the end
// of any earlier step (its mark) comes back exactly, and the live one after.
// The journal keeps its newest changes only: a mark older than what it
// keeps shows the oldest state it can give.
class LessonModel {
  public:
    // Keeps at most that many changes (2^22 take 32 MiB).
    explicit LessonModel(std::size_t keptChanges = std::size_t{1} << 22)
        : keptChanges_(keptChanges > 0 ? keptChanges : 1) {}

    // Starts with the values of elements 0..count, none final, nothing told.
    void start(const std::int16_t* values, int count);

    int count() const { return count_; }
    std::int16_t value(int index) const { return values_[static_cast<std::size_t>(index)]; }
    bool isFinal(int index) const { return final_[static_cast<std::size_t>(index)] != 0; }
    const LessonState& state() const { return state_; }
    // The state to change, live (at the newest change) again if it was shown
    // at an earlier mark.
    LessonState& live();

    // What the film showed: the element's value now.
    void setValue(int index, std::int16_t value);
    void setFinal(int from, int to);

    // Ends a step: keeps what changed since the last; returns its mark.
    std::uint64_t mark();
    // Moves the state to that of the step with that mark (a mark given by
    // mark(), or beyond the newest: the live state); what changed since the
    // last mark is kept first.
    void showAt(std::uint64_t mark);
    // Gives back the room the journal took beyond its changes, for a record
    // that is complete.
    void settle();

  private:
    // Which part of the state a change is of (the fields of LessonState in
    // order, then an element's value, then an element's final flag), and
    // the bits it flips: before xor after, so that the same change undoes
    // and redoes it.
    struct Change {
        std::uint32_t field;
        std::int32_t flip;
    };

    void goLive();
    void note(std::uint32_t field, std::int32_t before, std::int32_t after);
    void noteStateChanges();
    void flip(const Change& change);
    std::uint64_t oldest() const { return end_ - changes_.size(); }
    const Change& changeAt(std::uint64_t position) const;

    std::size_t keptChanges_;
    int count_ = 0;
    std::vector<std::int16_t> values_;
    std::vector<std::uint8_t> final_;
    LessonState state_;
    LessonState noted_;           // the state at the last mark
    std::vector<Change> changes_; // a ring of the newest kept changes
    std::size_t first_ = 0;       // index in changes_ of the oldest
    std::uint64_t end_ = 0;       // position after the newest change
    std::uint64_t at_ = 0;        // the position the state stands at
};
