/*
 * Checks when a present policy shows the picture and how it sleeps. Tests set the fake clock,
 * report drawing or ask for a sleep, and the fake presenter notes the time of each present and
 * counts the pumps. A frame lasts 16000 us here, and a change made within one stays pending until
 * a later drawing call or sleep finds the frame over.
 */
#include "platform/gfx/present_policy.h"
#include "support/fake_clock.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

// Records when it presented; can pretend the window was exposed.
class FakePresenter final : public gfx::Presenter {
  public:
    explicit FakePresenter(FakeClock& clock) : clock_(clock) {}
    void present(const gfx::FrameBuffer&) override { presents.push_back(clock_.micros); }
    bool pumpEvents() override {
        ++pumps;
        // Reports the exposure once and clears it, so that one exposure leads to one more present.
        return std::exchange(exposeNext, false);
    }

    std::vector<std::int64_t> presents;
    int pumps = 0;
    bool exposeNext = false;

  private:
    FakeClock& clock_;
};

class PresentPolicyTest : public testing::Test {
  protected:
    PresentPolicyTest() { policy.start(); }

    void drawAt(std::int64_t micros) {
        // The clock moves first, since the presenter reads the time from it if the policy presents
        // at once.
        fake.clock.micros = micros;
        policy.drawn(micros);
    }

    // The order matters: the presenter takes the clock, and the policy takes the presenter and the
    // buffer.
    ScopedFakeClock fake;
    gfx::FrameBuffer buffer;
    FakePresenter presenter{fake.clock};
    gfx::PresentPolicy policy{presenter, buffer};
};

TEST_F(PresentPolicyTest, DrawingPresentsAtMostOnceAFrame) {
    // 15999 and 31999 fall one microsecond short of a frame, and 40000 is only 8000 after the last
    // present.
    for (std::int64_t t : {0, 5000, 10000, 15999, 16000, 20000, 31999, 32000, 40000}) {
        drawAt(t);
    }
    EXPECT_EQ(presenter.presents, (std::vector<std::int64_t>{0, 16000, 32000}));
}

TEST_F(PresentPolicyTest, RequestedWaitPresentsFirstOnlyOnceAFrameHasPassed) {
    drawAt(0);
    drawAt(1000);
    policy.sleepUntil(11000, true); // short waits within the frame cost no present
    EXPECT_EQ(presenter.presents, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(fake.clock.micros, 11000);
    fake.clock.micros = 17000;
    fake.clock.sleeps.clear();
    // The change from 1000 is still pending and 17000 us have passed, so it is shown before the
    // sleep begins.
    policy.sleepUntil(18000, true);
    EXPECT_EQ(presenter.presents, (std::vector<std::int64_t>{0, 17000}));
}

TEST_F(PresentPolicyTest, PayingDrawingCostPresentsOnlyWhenAFrameHasPassed) {
    drawAt(0);
    drawAt(1000);
    policy.sleepUntil(2000, false);
    EXPECT_EQ(presenter.presents, (std::vector<std::int64_t>{0}));
    policy.sleepUntil(30000, false);
    ASSERT_EQ(presenter.presents.size(), 2u);
    // The policy looks at the time between slices, so the present may come up to one slice after
    // the frame is over.
    EXPECT_GE(presenter.presents[1], 16000);
    EXPECT_LE(presenter.presents[1], 16000 + gfx::sleepSliceMicros);
}

TEST_F(PresentPolicyTest, SleepsInSlicesUpToTheDeadlineAndPumpsEvents) {
    drawAt(0);
    fake.clock.sleeps.clear();
    policy.sleepUntil(30000, true);
    EXPECT_EQ(fake.clock.micros, 30000);
    EXPECT_TRUE(std::all_of(fake.clock.sleeps.begin(), fake.clock.sleeps.end(),
                            [](std::int64_t s) { return s > 0 && s <= gfx::sleepSliceMicros; }));
    // The slices add up to the whole wait, with no time slept beyond the deadline.
    EXPECT_EQ(std::accumulate(fake.clock.sleeps.begin(), fake.clock.sleeps.end(), std::int64_t{0}),
              30000);
    EXPECT_GE(presenter.pumps, static_cast<int>(fake.clock.sleeps.size()));
    EXPECT_EQ(presenter.presents.size(), 1u); // nothing changed while sleeping
}

TEST_F(PresentPolicyTest, UnchangedPictureIsNotPresentedAgain) {
    drawAt(0);
    policy.sleepUntil(50000, true);
    policy.sleepUntil(100000, true);
    EXPECT_EQ(presenter.presents, (std::vector<std::int64_t>{0}));
}

TEST_F(PresentPolicyTest, ExposedWindowIsPresentedAgainWhileSleeping) {
    drawAt(0);
    presenter.exposeNext = true;
    policy.sleepUntil(40000, true);
    ASSERT_EQ(presenter.presents.size(), 2u);
    // Even an exposed window waits for the frame to end.
    EXPECT_GE(presenter.presents[1], 16000);
}

TEST_F(PresentPolicyTest, PassedDeadlineDoesNotSleep) {
    drawAt(5000);
    fake.clock.sleeps.clear();
    policy.sleepUntil(4000, false);
    EXPECT_TRUE(fake.clock.sleeps.empty());
}

} // namespace
