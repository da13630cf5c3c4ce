/*
 * Checks that a paused film whose host offers a descriptor sleeps without a deadline instead of
 * waking again and again. The device writes down the deadline of each sleep and answers an endless
 * one by queuing the command that lets the film go on. The test then searches the list for the
 * endless sleep and for stray wake-ups.
 */
#include "platform/film/film.h"
#include "support/fake_clock.h"
#include "support/test_film_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A device that notes the deadline of every sleep; a sleep without one
// ends as a key would, its host being handed the command to go on.
class DeadlineDevice final : public gfx::Device {
  public:
    explicit DeadlineDevice(TestFilmHost& host, std::vector<std::int64_t>& deadlines)
        : host_(host), deadlines_(deadlines) {}
    const char* name() const override { return "deadlines"; }
    bool open(const gfx::FrameBuffer&) override { return true; }
    void close() override {}
    void drawn() override {}
    gfx::DeviceInput sleepUntil(std::int64_t deadline, bool, int) override {
        deadlines_.push_back(deadline);
        gfx::DeviceInput input;
        if (deadline == neverMicros) {
            // Without this command the film would stay held and the test would not end.
            host_.pending.push_back(gfx::FilmCommand::pauseResume);
            input.hostInput = true;
        } else {
            currentClock().sleepUntilMicros(deadline);
        }
        return input;
    }

  private:
    TestFilmHost& host_;
    std::vector<std::int64_t>& deadlines_;
};

TEST(HeldFilmTest, AHeldFilmWithItsHostsDescriptorSleepsUntilInputComes) {
    const ScopedFakeClock fake;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    TestFilmHost host;
    // Nothing is written to the pipe; it only supplies a real descriptor.
    host.fd = pipeEnds[0];
    std::vector<std::int64_t> deadlines;
    gfx::Film film(host, [&](const gfx::FrameBuffer&) {
        return std::make_unique<DeadlineDevice>(host, deadlines);
    });
    film.setMarkCostMicros(0);
    film.enterGraphicsMode();
    film.delay(10);
    film.command(gfx::FilmCommand::pauseResume);
    // Leaves just the sleeps of the held step to be judged.
    deadlines.clear();
    film.delay(10); // held at this step's end until the key comes
    film.leaveGraphicsMode();
    ASSERT_FALSE(deadlines.empty());
    EXPECT_NE(std::find(deadlines.begin(), deadlines.end(), neverMicros), deadlines.end());
    // Two waits of 10 ms from 0 end at 20000, so a finite deadline above 30000 could only come
    // from waking while held.
    const std::int64_t slices = std::count_if(deadlines.begin(), deadlines.end(),
                                              [](auto d) { return d != neverMicros && d > 30000; });
    EXPECT_EQ(slices, 0) << "no wake-up in slices while held";
    close(pipeEnds[0]);
    close(pipeEnds[1]);
}

} // namespace
