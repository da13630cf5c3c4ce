/*
 * Checks the step history of a frame buffer: going back and forward, its limits, and what ends or
 * cuts it. A test starts the history on a buffer, draws, and closes each step with endStep();
 * back(), forward() and toLive() then change that same buffer, so its content can be compared with
 * pictures taken on the way. Drawing goes on only from the live step.
 */
#include "platform/film/film_history.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Every pixel and stamp of a buffer, and its write count.
struct Picture {
    // Stamps and the write count are compared along with the pixels, so an undo that restores only
    // the colours does not pass.
    std::vector<int> pixels;
    std::vector<std::uint32_t> stamps;
    std::uint32_t writes = 0;
    friend bool operator==(const Picture&, const Picture&) = default;
};

Picture pictureOf(const gfx::FrameBuffer& buffer) {
    Picture picture;
    for (int y = 0; y < gfx::screenHeight; ++y) {
        for (int x = 0; x < gfx::screenWidth; ++x) {
            picture.pixels.push_back(buffer.at(x, y));
            picture.stamps.push_back(buffer.stamp(x, y));
        }
    }
    picture.writes = buffer.writeCount();
    return picture;
}

class FilmHistoryTest : public testing::Test {
  protected:
    // Step n writes `writes` pixels, some of them over those of earlier steps.
    void playStep(int n, int writes = 3) {
        for (int i = 0; i < writes; ++i) {
            // The remainders keep the writes in a patch of 50 by 5 pixels, so steps overlap, and
            // the colour is 1 to 15, which differs from a blank pixel. Step 2 writes (14, 2), (17,
            // 3) and (20, 4) in colour 3.
            buffer.set((n * 7 + i * 3) % 50, (n + i) % 5, n % 15 + 1);
        }
        history.endStep({{n, 10 * n}, static_cast<std::uint64_t>(100 + n)});
    }

    // The buffer is declared first and so outlives the history that is started on it.
    gfx::FrameBuffer buffer;
    gfx::FilmHistory history;
};

TEST_F(FilmHistoryTest, StepsBackAndForwardRestorePixelsStampsAndWriteCount) {
    buffer.set(1, 1, 14);
    history.start(buffer, 1, {0, 0});
    // Entry n - 1 holds step n; the pixel set before start() belongs to step 1 and must survive
    // going back.
    std::vector<Picture> atStep{pictureOf(buffer)};
    for (int n = 2; n <= 12; ++n) {
        playStep(n);
        atStep.push_back(pictureOf(buffer));
    }
    for (int n = 11; n >= 1; --n) {
        ASSERT_TRUE(history.back());
        EXPECT_EQ(history.shownStep(), n);
        EXPECT_EQ(pictureOf(buffer), atStep[static_cast<std::size_t>(n - 1)]) << "step " << n;
    }
    EXPECT_FALSE(history.back()) << "the oldest step cannot be undone";
    EXPECT_EQ(history.shown().counts, (gfx::FilmCounts{0, 0}));
    for (int n = 2; n <= 12; ++n) {
        ASSERT_TRUE(history.forward());
        EXPECT_EQ(history.shown().counts, (gfx::FilmCounts{n, 10 * n}));
        EXPECT_EQ(history.shown().mark, static_cast<std::uint64_t>(100 + n)) << "the host's mark";
        EXPECT_EQ(pictureOf(buffer), atStep[static_cast<std::size_t>(n - 1)]) << "step " << n;
    }
    EXPECT_FALSE(history.forward()) << "the live step is the newest";
    EXPECT_TRUE(history.atLive());
}

TEST_F(FilmHistoryTest, DrawingAfterGoingBackToTheLiveStepStampsAsWithoutHistory) {
    gfx::FrameBuffer without;
    history.start(buffer, 1, {});
    for (int n = 2; n <= 5; ++n) {
        playStep(n);
        // These are the same writes as in playStep(), in the same order, so both buffers must
        // reach the same stamps and write count.
        for (int i = 0; i < 3; ++i) {
            without.set((n * 7 + i * 3) % 50, (n + i) % 5, n % 15 + 1);
        }
    }
    history.back();
    history.back();
    history.toLive();
    buffer.set(30, 3, 9);
    without.set(30, 3, 9);
    EXPECT_EQ(pictureOf(buffer), pictureOf(without));
}

TEST(FilmHistoryLimits, TheOldestStepsGoBeyondEitherBound) {
    const struct {
        const char* name;
        gfx::HistoryLimits limits;
        int writesAStep;
        // The oldest step kept needs no changes of its own, as nothing before it can be shown.
        // With 10 changes allowed, steps 19 and 20 use 8 and lead back to 18; a step of 11 does
        // not fit, so only step 20 itself is left.
        std::int64_t oldestKept; // after 20 steps
    } cases[] = {
        {"steps", {4, 1000}, 3, 17},
        {"changes", {1000, 10}, 4, 18}, // two steps of 4 changes fit, three do not
        {"a step larger than the whole history", {1000, 10}, 11, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gfx::FrameBuffer buffer;
        gfx::FilmHistory history(c.limits);
        history.start(buffer, 1, {});
        std::vector<Picture> atStep{pictureOf(buffer)};
        for (int n = 2; n <= 20; ++n) {
            for (int i = 0; i < c.writesAStep; ++i) {
                // The pixels of a step are distinct, so its number of changes equals its writes.
                buffer.set(n + i, n, 12);
            }
            history.endStep({n, n});
            atStep.push_back(pictureOf(buffer));
        }
        while (history.back()) {
        }
        EXPECT_EQ(history.shownStep(), c.oldestKept);
        EXPECT_EQ(pictureOf(buffer), atStep[static_cast<std::size_t>(c.oldestKept - 1)]);
        EXPECT_LE(history.footprint().changes, c.limits.changes);
        EXPECT_LE(history.footprint().steps, c.limits.steps);
        history.toLive();
        EXPECT_EQ(pictureOf(buffer), atStep.back());
    }
}

TEST_F(FilmHistoryTest, AStepWithoutWritesIsNoStepOfItsOwn) {
    history.start(buffer, 1, {});
    playStep(2);
    // The call ends no step but still replaces the record of step 2, which is what going back to
    // it shows later.
    EXPECT_FALSE(history.endStep({2, 99})) << "nothing drawn since the last step's end";
    EXPECT_EQ(history.liveStep(), 2);
    EXPECT_EQ(history.shown().counts, (gfx::FilmCounts{2, 99})) << "the counts at its last end";
    playStep(3);
    EXPECT_TRUE(history.back());
    EXPECT_EQ(history.shownStep(), 2);
    EXPECT_EQ(history.shown().counts, (gfx::FilmCounts{2, 99}));
}

TEST_F(FilmHistoryTest, WhereMarksEndStepsANewMarkIsAStepWithoutWrites) {
    history.start(buffer, 1, {{0, 0}, 7});
    // With true as the second argument a new mark ends a step even if nothing was drawn. Mark 7 is
    // the one from start(), so only the counts of step 1 are updated; marks 8 and 9 make steps 2
    // and 3.
    EXPECT_FALSE(history.endStep({{1, 1}, 7}, true)) << "the same mark: the step goes on";
    EXPECT_TRUE(history.endStep({{2, 2}, 8}, true));
    EXPECT_TRUE(history.endStep({{3, 3}, 9}, true));
    EXPECT_EQ(history.liveStep(), 3);
    EXPECT_TRUE(history.back());
    EXPECT_EQ(history.shown().mark, 8u);
    EXPECT_TRUE(history.back());
    EXPECT_EQ(history.shown(), (gfx::StepRecord{{1, 1}, 7})) << "the record at its last end";
    EXPECT_FALSE(history.back());
    EXPECT_TRUE(history.forward());
    EXPECT_TRUE(history.forward());
    EXPECT_EQ(history.shown().mark, 9u);
}

TEST_F(FilmHistoryTest, ClearingTheBufferCutsTheHistory) {
    history.start(buffer, 1, {});
    playStep(2);
    playStep(3);
    // Steps from before the clear can no longer be reached, but the numbering goes on: the next
    // end is step 4, now the oldest.
    buffer.clear(0);
    buffer.set(5, 5, 10);
    history.endStep({4, 4});
    EXPECT_EQ(history.liveStep(), 4);
    EXPECT_FALSE(history.back());
    playStep(5);
    EXPECT_TRUE(history.back());
    EXPECT_FALSE(history.back());
    // playStep() draws only in rows 0 to 4, so this pixel shows that going back stopped at step 4
    // and not before it.
    EXPECT_EQ(buffer.at(5, 5), 10);
}

TEST_F(FilmHistoryTest, StoppingForgetsTheStepsAndLeavesTheBufferAlone) {
    history.start(buffer, 1, {});
    // The 1000 writes fall on a patch of 250 pixels, and the bytes must still cover one change for
    // each write.
    playStep(2, 1000);
    EXPECT_GT(history.footprint().bytes, 1000 * sizeof(gfx::PixelChange));
    history.stop();
    EXPECT_FALSE(history.running());
    EXPECT_EQ(history.footprint().bytes, 0u);
    const std::uint32_t writes = buffer.writeCount();
    buffer.set(1, 1, 3); // no journal any more
    EXPECT_EQ(buffer.writeCount(), writes + 1);
}

TEST(PixelChangeTest, KeepsTheCornersOfTheScreenAndEveryColour) {
    // Each field is tried at its limits, with the two colours at opposite ends, so a value that
    // spills into its neighbour would show.
    const gfx::PixelChange last(gfx::screenWidth * gfx::screenHeight - 1, 15, 0, 0xFFFFFFFFu);
    EXPECT_EQ(last.index(), static_cast<std::uint32_t>(gfx::screenWidth * gfx::screenHeight - 1));
    EXPECT_EQ(last.before(), 15);
    EXPECT_EQ(last.after(), 0);
    EXPECT_EQ(last.stampBefore(), 0xFFFFFFFFu);
    const gfx::PixelChange first(0, 0, 15, 0);
    EXPECT_EQ(first.index(), 0u);
    EXPECT_EQ(first.before(), 0);
    EXPECT_EQ(first.after(), 15);
}

} // namespace
