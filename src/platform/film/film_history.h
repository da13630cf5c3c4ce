#pragma once

#include "platform/film/film_view.h"
#include "platform/film/ring_buffer.h"
#include "platform/picture/frame_buffer.h"
#include "platform/picture/frame_journal.h"

#include <cstddef>
#include <cstdint>

namespace gfx {

// How much of a film the history keeps at most: steps and pixel changes. It
// drops its oldest steps beyond either bound. The defaults take 16 MiB for
// the steps and 32 MiB for the changes at most, so that every film keeps at
// least its last 10,000 steps unless they average over 400 changes a step.
struct HistoryLimits {
    std::size_t steps = std::size_t{1} << 20;
    std::size_t changes = std::size_t{1} << 22;
};

// What the history holds now: steps kept (the oldest included, which cannot
// be undone), pixel changes kept, and the bytes its memory takes.
struct HistoryFootprint {
    std::size_t steps = 0;
    std::size_t changes = 0;
    std::size_t bytes = 0;
};

// The recent steps of a film: for each the writes it made into the frame
// buffer and the counts at its end. The picture can be moved back step by
// step to the oldest kept and forward again to the live step, pixel for pixel
// and stamp for stamp. New steps are added only at the live step.
class FilmHistory {
  public:
    explicit FilmHistory(HistoryLimits limits = {})
        : steps_(limits.steps), changes_(limits.changes) {}
    ~FilmHistory() { stop(); }
    FilmHistory(const FilmHistory&) = delete;
    FilmHistory& operator=(const FilmHistory&) = delete;

    // Starts keeping the buffer's history; the picture as it is now is the
    // end of the oldest step, with the given number and record.
    void start(FrameBuffer& buffer, std::int64_t step, StepRecord record);
    // Stops, forgets everything and gives the memory back.
    void stop();
    bool running() const { return buffer_ != nullptr; }

    // Ends the live step: the writes since the last step's end are its own;
    // false when there were none, and the live step goes on (with this
    // record), unless markEndsStep and the record's mark differs from the
    // live step's. A clearing of the buffer meanwhile makes it the oldest step.
    bool endStep(StepRecord record, bool markEndsStep = false);
    // Moves the picture one step back or forward; false (and no change) at
    // the oldest kept step or at the live step.
    bool back();
    bool forward();
    void toLive();

    bool atLive() const { return shown_ + 1 == steps_.size(); }
    std::int64_t shownStep() const { return oldestStep_ + static_cast<std::int64_t>(shown_); }
    std::int64_t liveStep() const {
        return oldestStep_ + static_cast<std::int64_t>(steps_.size()) - 1;
    }
    const StepRecord& shown() const { return steps_[shown_].record; }
    HistoryFootprint footprint() const;

  private:
    struct Step {
        std::uint32_t changeCount = 0; // changes since the step before
        std::uint32_t writesAtEnd = 0; // the buffer's write count at its end
        StepRecord record;
    };

    void restart(std::int64_t step, StepRecord record);
    void dropOldest();
    void makeRoom(std::size_t changes);

    // Room for the writes of a step before its journal grows.
    static constexpr std::size_t journalCapacity = 4096;

    FrameBuffer* buffer_ = nullptr;
    FrameJournal journal_;
    RingBuffer<Step> steps_;          // steps_[0]: the oldest kept, its changes gone
    RingBuffer<PixelChange> changes_; // the changes of steps_[1], steps_[2], ... in order
    std::int64_t oldestStep_ = 0;
    std::size_t shown_ = 0;  // index in steps_ of the step on the screen
    std::size_t cursor_ = 0; // end in changes_ of the changes up to the shown step
};

} // namespace gfx
