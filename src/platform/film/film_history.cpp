/*
 * Keeps the steps in one queue and their pixel changes end to end in another, each step holding
 * only the count of its own. The buffer's writes collect in journal_ until endStep moves them into
 * the queues; back and forward then replay one step's slice beside cursor_, which is always moved
 * together with shown_.
 */
#include "platform/film/film_history.h"

namespace gfx {

void FilmHistory::start(FrameBuffer& buffer, std::int64_t step, StepRecord record) {
    stop();
    buffer_ = &buffer;
    buffer_->setJournal(&journal_);
    journal_.changes.reserve(journalCapacity);
    restart(step, record);
}

void FilmHistory::stop() {
    if (buffer_ != nullptr) {
        // The buffer holds a pointer to journal_, so it must let go of it before the journal is
        // reset or this object is destroyed.
        buffer_->setJournal(nullptr);
        buffer_ = nullptr;
    }
    journal_ = FrameJournal{};
    steps_.release();
    changes_.release();
}

void FilmHistory::restart(std::int64_t step, StepRecord record) {
    journal_.changes.clear();
    journal_.cleared = false;
    steps_.popFront(steps_.size());
    changes_.popFront(changes_.size());
    steps_.push({0, buffer_->writeCount(), record});
    oldestStep_ = step;
    shown_ = 0;
    cursor_ = 0;
}

bool FilmHistory::endStep(StepRecord record, bool markEndsStep) {
    // Changes from before a clearing cannot be replayed across it, so the history begins again,
    // but the numbering goes on: after live step 7 only step 8 is kept.
    if (journal_.cleared) {
        restart(liveStep() + 1, record);
        return true;
    }
    const std::size_t count = journal_.changes.size();
    if (count == 0 && !(markEndsStep && record.mark != steps_.back().record.mark)) {
        steps_.back().record = record;
        return false;
    }
    makeRoom(count);
    // makeRoom stops at one step, whose changes are gone, so this holds only when the new step
    // alone exceeds the capacity.
    if (changes_.size() + count > changes_.largestCapacity()) {
        restart(liveStep() + 1, record); // a step larger than the whole history
        return true;
    }
    for (const PixelChange& change : journal_.changes) {
        changes_.push(change);
    }
    journal_.changes.clear();
    steps_.push({static_cast<std::uint32_t>(count), buffer_->writeCount(), record});
    shown_ = steps_.size() - 1;
    cursor_ = changes_.size();
    return true;
}

// Drops the oldest steps until a new step and its changes fit.
void FilmHistory::makeRoom(std::size_t changes) {
    while (steps_.size() > 1 &&
           (steps_.full() || changes_.size() + changes > changes_.largestCapacity())) {
        dropOldest();
    }
}

// The second oldest step becomes the oldest: its changes can no longer be undone.
void FilmHistory::dropOldest() {
    steps_.popFront(1);
    // With change counts 0, 4, 5, shown_ 2 and cursor_ 9, the 4 go: the counts become 0, 5, shown_
    // 1 and cursor_ 5. The shown step must not be the oldest, or shown_ would wrap below zero.
    const std::uint32_t count = steps_[0].changeCount;
    changes_.popFront(count);
    steps_[0].changeCount = 0;
    ++oldestStep_;
    --shown_;
    cursor_ -= count;
}

bool FilmHistory::back() {
    if (shown_ == 0) {
        return false;
    }
    const std::uint32_t count = steps_[shown_].changeCount;
    // Newest change first, so that a pixel written twice in the step ends with its value from
    // before the first write.
    for (std::size_t i = cursor_; i > cursor_ - count; --i) {
        const PixelChange& change = changes_[i - 1];
        buffer_->restore(change.index(), change.before(), change.stampBefore());
    }
    cursor_ -= count;
    --shown_;
    buffer_->setWriteCount(steps_[shown_].writesAtEnd);
    return true;
}

bool FilmHistory::forward() {
    if (atLive()) {
        return false;
    }
    const std::uint32_t writesBefore = steps_[shown_].writesAtEnd;
    ++shown_;
    const std::uint32_t count = steps_[shown_].changeCount;
    for (std::uint32_t k = 0; k < count; ++k) {
        const PixelChange& change = changes_[cursor_ + k];
        // The stamps follow from the write count: after a step that ended at 100 writes, three
        // changes get 101, 102 and 103.
        buffer_->restore(change.index(), change.after(), writesBefore + k + 1);
    }
    cursor_ += count;
    buffer_->setWriteCount(steps_[shown_].writesAtEnd);
    return true;
}

void FilmHistory::toLive() {
    while (forward()) {
    }
}

HistoryFootprint FilmHistory::footprint() const {
    const std::size_t bytes = steps_.capacity() * sizeof(Step) +
                              changes_.capacity() * sizeof(PixelChange) +
                              journal_.changes.capacity() * sizeof(PixelChange);
    return {steps_.size(), changes_.size(), bytes};
}

} // namespace gfx
