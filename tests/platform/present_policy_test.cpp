/*
 * Checks a present policy that sleeps straight through to the next thing due rather than in
 * slices. That is the end of a frame with a change pending, the time the presenter wants to look
 * at its display, or the deadline. The fake presenter notes the times of presents and pumps, and
 * the fake clock the lengths of the sleeps. The last test mixes drawing and sleeping at random and
 * checks the two bounds the policy keeps.
 */
#include "platform/display/present_policy.h"
#include "support/fake_clock.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Records when it presented; can pretend the window was exposed.
class FakePresenter final : public gfx::Presenter {
  public:
    explicit FakePresenter(FakeClock& clock) : clock_(clock) {}
    void present(const gfx::FrameBuffer&) override { presents.push_back(clock_.micros); }
    bool pumpEvents() override {
        pumps.push_back(clock_.micros);
        // Looking meets the demand, so it is withdrawn; a time left in the past would stay due.
        if (clock_.micros >= lookBy) {
            lookBy = neverMicros;
        }
        return std::exchange(exposeNext, false);
    }
    std::int64_t pumpBy() const override { return lookBy; }

    std::vector<std::int64_t> presents;
    std::vector<std::int64_t> pumps;
    bool exposeNext = false;
    std::int64_t lookBy = neverMicros;

  private:
    FakeClock& clock_;
};

// The policy started at time 0.
class PresentPolicyTest : public testing::Test {
  protected:
    PresentPolicyTest() { policy.start(); }

    void drawAt(std::int64_t micros) {
        fake.clock.micros = micros;
        policy.drawn(micros);
    }

    ScopedFakeClock fake;
    gfx::FrameBuffer buffer;
    FakePresenter presenter{fake.clock};
    gfx::PresentPolicy policy{presenter, buffer};
};

using Times = std::vector<std::int64_t>;

TEST_F(PresentPolicyTest, DrawingPresentsAtMostOnceAFrameTheFirstHalfAFrameAfterTheStart) {
    // The first present comes at 8000, the next a full frame of 16000 later; 7999, 23999 and 39999
    // each fall just short.
    for (std::int64_t t : {0, 5000, 7999, 8000, 12000, 23999, 24000, 30000, 39999}) {
        drawAt(t);
    }
    EXPECT_EQ(presenter.presents, (Times{gfx::firstFrameMicros, 24000}));
}

TEST_F(PresentPolicyTest, RequestedWaitPresentsFirstOnlyOnceAFrameHasPassed) {
    drawAt(1000);
    // Ends before the first frame at 8000, so the change stays pending.
    policy.sleepUntil(7000, true, -1); // short waits within the frame cost no present
    EXPECT_TRUE(presenter.presents.empty());
    EXPECT_EQ(fake.clock.micros, 7000);
    fake.clock.micros = 17000;
    policy.sleepUntil(18000, true, -1);
    EXPECT_EQ(presenter.presents, (Times{17000}));
}

TEST_F(PresentPolicyTest, SleepWakesWhenAFrameWithAChangeFallsDueAndNotOtherwise) {
    drawAt(1000);
    fake.clock.sleeps.clear();
    policy.sleepUntil(50000, true, -1);
    EXPECT_EQ(presenter.presents, (Times{8000}));
    // From 1000 to the first frame, then, nothing having changed, to the deadline.
    EXPECT_EQ(fake.clock.sleeps, (Times{7000, 42000}));
    EXPECT_EQ(presenter.pumps, (Times{8000, 50000}));
    EXPECT_EQ(fake.clock.micros, 50000);
}

TEST_F(PresentPolicyTest, APresenterThatMustLookAtItsDisplayIsWokenThenAndPumped) {
    drawAt(1000);
    // Gets the pending change shown at 8000, so that the next sleep has nothing but the
    // presenter's wish to wake for.
    policy.sleepUntil(20000, true, -1);
    presenter.pumps.clear();
    fake.clock.sleeps.clear();
    presenter.lookBy = 35000;
    policy.sleepUntil(100000, false, -1);
    // From 20000 to the look at 35000, then on to 100000.
    EXPECT_EQ(fake.clock.sleeps, (Times{15000, 65000}));
    EXPECT_EQ(presenter.pumps, (Times{35000, 100000}));
}

TEST_F(PresentPolicyTest, PayingDrawingCostPresentsWhenTheFrameFallsDue) {
    drawAt(1000);
    policy.sleepUntil(2000, false, -1);
    EXPECT_TRUE(presenter.presents.empty());
    drawAt(2500);
    // Both changes, at 1000 and 2500, are covered by the one present at 8000.
    policy.sleepUntil(30000, false, -1);
    EXPECT_EQ(presenter.presents, (Times{8000}));
}

TEST_F(PresentPolicyTest, UnchangedPictureIsNotPresentedAgain) {
    drawAt(0);
    policy.sleepUntil(50000, true, -1);
    policy.sleepUntil(100000, true, -1);
    EXPECT_EQ(presenter.presents, (Times{8000}));
}

TEST_F(PresentPolicyTest, AWindowThatLostItsPictureIsPresentedAgainWhenItsSignalWakes) {
    drawAt(0);
    policy.sleepUntil(20000, true, -1);
    presenter.exposeNext = true;
    // The wake at 30000 lets the policy pump and learn of the loss; the last present was 22000 us
    // ago, so it can present at once.
    fake.clock.signals = {30000};
    EXPECT_TRUE(policy.sleepUntil(60000, true, -1)) << "a signal counts as the host's input";
    EXPECT_EQ(presenter.presents, (Times{8000, 30000}));
}

TEST_F(PresentPolicyTest, PassedDeadlineDoesNotSleep) {
    drawAt(5000);
    fake.clock.sleeps.clear();
    policy.sleepUntil(4000, false, -1);
    EXPECT_TRUE(fake.clock.sleeps.empty());
}

// Drawing calls, drawing cost and requested waits at random (time passes
// only in sleeps): every change is presented within a frame, and presents
// are a frame apart at least.
TEST_F(PresentPolicyTest, PictureIsNeverMoreThanAFrameBehind) {
    // A fixed seed makes every run the same.
    std::mt19937 random(7);
    Times changes;
    for (int step = 0; step < 5000; ++step) {
        const int kind = static_cast<int>(random() % 10);
        const std::int64_t now = fake.clock.micros;
        if (kind < 6) {
            changes.push_back(now);
            drawAt(now);
        } else if (kind < 9) {
            // Cost sleeps last 1000 to 1999 us, like those that pay for marks; the waits below run
            // from nothing to just under 40 ms.
            policy.sleepUntil(now + 1000 + static_cast<std::int64_t>(random() % 1000), false, -1);
        } else {
            policy.sleepUntil(now + static_cast<std::int64_t>(random() % 40000), true, -1);
        }
    }
    // Gives a change made in the last steps a whole frame to be shown.
    policy.sleepUntil(fake.clock.micros + gfx::frameMicros, true, -1);
    const Times& presents = presenter.presents;
    ASSERT_FALSE(presents.empty());
    for (std::size_t i = 1; i < presents.size(); ++i) {
        EXPECT_GE(presents[i] - presents[i - 1], gfx::frameMicros);
    }
    for (std::int64_t change : changes) {
        // The presents are in rising order, so this is the first at or after the change. One at
        // the same instant counts, as a change due at once is presented within the drawing call.
        const auto shown = std::lower_bound(presents.begin(), presents.end(), change);
        ASSERT_NE(shown, presents.end()) << "change at " << change << " never presented";
        EXPECT_LE(*shown - change, gfx::frameMicros) << "change at " << change;
    }
}

} // namespace
