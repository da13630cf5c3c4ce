/*
 * Keeps a lesson's state, values and final flags together with a journal of changes, so that a
 * film can be shown at earlier positions and brought back. Positions count the changes noted since
 * start(): end_ is the newest, at_ the one now shown. Values and flags are noted as they change;
 * the state is written freely through live() and compared with noted_ at the next mark() or
 * showAt(). Writing first returns to the newest position.
 */
#include "screen/lesson_model.h"

#include <algorithm>

namespace {

// The fields of LessonState, numbered for the journal.
constexpr std::uint32_t lineField = 0;
// Each block starts where the one before ends. A new field of LessonState needs a block here and a
// branch in both stateField() and setStateField(), in the same order, or its changes are not
// journalled.
constexpr std::uint32_t variablesField = 1;
constexpr std::uint32_t variableSetField = variablesField + lessonVariableSlots;
constexpr std::uint32_t comparedField = variableSetField + lessonVariableSlots;
constexpr std::uint32_t writtenField = comparedField + 2;
constexpr std::uint32_t marksField = writtenField + 2;
constexpr std::uint32_t regionsField = marksField + lessonMarkSlots;
constexpr std::uint32_t stateFields = regionsField + 2 * lessonRegionSlots;
// Then the elements' values, then their final flags.
constexpr std::uint32_t valuesField = stateFields;

std::int32_t stateField(const LessonState& state, std::uint32_t field) {
    if (field == lineField) {
        return state.line;
    }
    if (field < variableSetField) {
        return state.variables[field - variablesField];
    }
    if (field < comparedField) {
        return state.variableSet[field - variableSetField] ? 1 : 0;
    }
    if (field < writtenField) {
        return state.compared[field - comparedField];
    }
    if (field < marksField) {
        return state.written[field - writtenField];
    }
    if (field < regionsField) {
        return state.marks[field - marksField];
    }
    // Two fields per region, from then to: offset 5 is the end of region 2.
    const LessonSpan& span = state.regions[(field - regionsField) / 2];
    return (field - regionsField) % 2 == 0 ? span.from : span.to;
}

void setStateField(LessonState& state, std::uint32_t field, std::int32_t value) {
    const auto index = static_cast<std::int16_t>(value);
    if (field == lineField) {
        state.line = index;
    } else if (field < variableSetField) {
        state.variables[field - variablesField] = value;
    } else if (field < comparedField) {
        state.variableSet[field - variableSetField] = value != 0;
    } else if (field < writtenField) {
        state.compared[field - comparedField] = index;
    } else if (field < marksField) {
        state.written[field - writtenField] = index;
    } else if (field < regionsField) {
        state.marks[field - marksField] = index;
    } else {
        LessonSpan& span = state.regions[(field - regionsField) / 2];
        ((field - regionsField) % 2 == 0 ? span.from : span.to) = index;
    }
}

} // namespace

// Reads values[0] to values[count], so the array must hold count + 1 elements, even for count 0.
void LessonModel::start(const std::int16_t* values, int count) {
    count_ = std::max(count, 0);
    values_.assign(values, values + count_ + 1);
    final_.assign(values_.size(), 0);
    state_ = LessonState{};
    noted_ = state_;
    changes_.clear();
    first_ = 0;
    end_ = 0;
    at_ = 0;
}

// Write through the reference before the record is moved again: what is written at an older
// position would not be noted.
LessonState& LessonModel::live() {
    goLive();
    return state_;
}

void LessonModel::goLive() {
    if (at_ != end_) {
        showAt(end_);
    }
}

void LessonModel::setValue(int index, std::int16_t value) {
    if (index < 0 || index > count_) {
        return;
    }
    goLive();
    const auto at = static_cast<std::size_t>(index);
    // An unchanged value takes no room in the journal.
    if (values_[at] != value) {
        note(valuesField + static_cast<std::uint32_t>(index), values_[at], value);
        values_[at] = value;
    }
}

void LessonModel::setFinal(int from, int to) {
    goLive();
    // The values take count_ + 1 fields, index 0 included: with 10 elements the flags start 11
    // fields after the first value.
    const std::uint32_t finalField = valuesField + static_cast<std::uint32_t>(count_) + 1;
    for (int index = std::max(from, 0); index <= std::min(to, count_); ++index) {
        const auto at = static_cast<std::size_t>(index);
        if (final_[at] == 0) {
            note(finalField + static_cast<std::uint32_t>(index), 0, 1);
            final_[at] = 1;
        }
    }
}

std::uint64_t LessonModel::mark() {
    goLive();
    // Must come before end_ is read, or the mark would leave out what the sort has told since the
    // last one.
    noteStateChanges();
    return end_;
}

void LessonModel::noteStateChanges() {
    if (state_ == noted_) {
        return;
    }
    for (std::uint32_t field = 0; field < stateFields; ++field) {
        const std::int32_t before = stateField(noted_, field);
        const std::int32_t after = stateField(state_, field);
        if (before != after) {
            note(field, before, after);
        }
    }
    noted_ = state_;
}

// Expects the record to be at its newest position, as it sets at_ to the end.
void LessonModel::note(std::uint32_t field, std::int32_t before, std::int32_t after) {
    // The XOR of both values serves both directions: from 3 to 7 it is 4, and 3 ^ 4 = 7 while 7 ^
    // 4 = 3.
    const Change change{field, before ^ after};
    if (changes_.size() < keptChanges_) {
        changes_.push_back(change);
    } else {
        // Once full, the vector is a ring with first_ at its oldest entry. end_ still counts on,
        // so earlier marks keep their meaning.
        changes_[first_] = change; // the oldest goes
        first_ = (first_ + 1) % changes_.size();
    }
    ++end_;
    at_ = end_;
}

// Valid only for positions from oldest() up to, but not including, end_.
const LessonModel::Change& LessonModel::changeAt(std::uint64_t position) const {
    const std::uint64_t offset = position - oldest();
    return changes_[(first_ + static_cast<std::size_t>(offset)) % changes_.size()];
}

void LessonModel::showAt(std::uint64_t mark) {
    // Notes pending writes while still at the end, or stepping back would not undo them. This can
    // raise end_ and oldest(), so it has to precede the clamp.
    if (at_ == end_) {
        noteStateChanges();
    }
    // A mark whose changes were overwritten shows the oldest position still kept.
    const std::uint64_t target = std::clamp(mark, oldest(), end_);
    // Change n leads from position n to n + 1: going back from 5 to 3 flips changes 4 and 3, going
    // forward flips 3 and 4.
    while (at_ > target) {
        --at_;
        flip(changeAt(at_));
    }
    while (at_ < target) {
        flip(changeAt(at_));
        ++at_;
    }
    // Otherwise the step itself would later look like a change made by the sort.
    noted_ = state_;
}

// Applies a change or takes it back. The field number alone tells where it belongs: state first,
// then values, then flags.
void LessonModel::flip(const Change& change) {
    const std::uint32_t field = change.field;
    if (field < stateFields) {
        setStateField(state_, field, stateField(state_, field) ^ change.flip);
        return;
    }
    const std::uint32_t element = field - valuesField;
    if (element <= static_cast<std::uint32_t>(count_)) {
        values_[element] = static_cast<std::int16_t>(values_[element] ^ change.flip);
    } else {
        std::uint8_t& final = final_[element - static_cast<std::uint32_t>(count_) - 1];
        final = static_cast<std::uint8_t>(final ^ change.flip);
    }
}

// Gives back the journal's spare memory; first_ other than 0 means the ring has filled up to its
// limit. Changes can still be noted afterwards.
void LessonModel::settle() {
    if (first_ == 0) {
        changes_.shrink_to_fit();
    }
}
