#include "platform/gfx/cell_sampler.h"
#include "platform/gfx/device_choice.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/present_policy.h"
#include "platform/gfx/terminal_film.h"
#include "platform/gfx/terminal_film_device.h"
#include "platform/scoped_no_display.h"
#include "platform/terminal_film_fake_writer.h"
#include "support/fake_clock.h"
#include "support/scoped_graphics_device.h"

#include <gtest/gtest.h>

namespace {

constexpr int lightRed = 12;
constexpr int lightGreen = 10;

// Graphics mode without a display, the film going to a fake terminal; the
// clock is fake and marks cost no drawing time.
class TerminalFilmDeviceTest : public testing::Test {
  protected:
    TerminalFilmDeviceTest() {
        gfx::setWindowlessDevice([this] {
            return std::make_unique<gfx::TerminalFilmDevice>(
                [this] { return std::make_unique<FakeFilmWriter>(terminal); });
        });
    }
    ~TerminalFilmDeviceTest() override {
        gfx::leaveGraphicsMode();
        gfx::setWindowlessDevice(nullptr);
    }

    void drawAt(std::int64_t micros, int x, int y, int colour) {
        fake.clock.micros = micros;
        gfx::putPixel(x, y, colour);
    }

    bool showsTheBuffer() const {
        const gfx::CellGrid expected = gfx::sampleCells(gfx::frameBuffer(), terminal.size);
        for (int line = 0; line < terminal.size.lines; ++line) {
            for (int column = 0; column < terminal.size.columns; ++column) {
                if (terminal.screen.at(column, line) != expected.at(column, line)) {
                    return false;
                }
            }
        }
        return true;
    }

    ScopedNoDisplay noDisplay;
    ScopedGraphicsDevice device{false};
    ScopedFakeClock fake;
    FakeTerminal terminal{{80, 24}};
};

TEST_F(TerminalFilmDeviceTest, EnteringGraphicsModeBlanksTheWholeTerminalAtOnce) {
    terminal.screen.at(40, 12) = gfx::FilmCell{U'╔', 15, 7};
    gfx::enterGraphicsMode();
    EXPECT_STREQ(gfx::currentDeviceName(), "terminal");
    EXPECT_EQ(terminal.clears, 1);
    EXPECT_EQ(terminal.flushes, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(terminal.screen.at(40, 12), gfx::FilmCell{});
}

TEST_F(TerminalFilmDeviceTest, DrawingIsShownAtMostOnceAFrame) {
    gfx::enterGraphicsMode();
    for (std::int64_t t = 1000; t <= 40000; t += 1000) {
        drawAt(t, static_cast<int>(t / 100), 240, lightRed);
    }
    EXPECT_EQ(terminal.flushes, (std::vector<std::int64_t>{0, 16000, 32000}));
}

TEST_F(TerminalFilmDeviceTest, WaitsShowTheFinishedPictureOnceAFrameHasPassed) {
    gfx::enterGraphicsMode();
    drawAt(1000, 100, 100, lightRed);
    drawAt(2000, 200, 100, lightGreen);
    gfx::delay(10); // within the frame: no present yet
    EXPECT_EQ(terminal.flushes, (std::vector<std::int64_t>{0}));
    gfx::delay(10); // the frame passes while this wait sleeps
    ASSERT_EQ(terminal.flushes.size(), 2u);
    EXPECT_GE(terminal.flushes[1], gfx::frameMicros);
    EXPECT_LE(terminal.flushes[1], 2000 + gfx::frameMicros + gfx::sleepSliceMicros);
    EXPECT_TRUE(showsTheBuffer());
}

TEST_F(TerminalFilmDeviceTest, NothingIsWrittenWhileNothingChanges) {
    gfx::enterGraphicsMode();
    drawAt(1000, 100, 100, lightRed);
    gfx::delay(20);
    const int calls = terminal.calls();
    gfx::delay(10);
    gfx::delay(0);
    gfx::delay(1000);
    gfx::putPixel(100, 100, lightRed); // the same again: no cell changes
    gfx::delay(10);
    EXPECT_EQ(terminal.calls(), calls);
}

TEST_F(TerminalFilmDeviceTest, ResizedTerminalIsRedrawnWhileAWaitSleeps) {
    gfx::enterGraphicsMode();
    drawAt(1000, 100, 100, lightRed);
    gfx::delay(20);
    terminal.size = {120, 40};
    gfx::delay(100);
    EXPECT_EQ(terminal.clears, 2);
    EXPECT_TRUE(showsTheBuffer());
    ASSERT_EQ(terminal.flushes.size(), 3u);
    EXPECT_LE(terminal.flushes[2] - 21000, gfx::frameMicros + gfx::sleepSliceMicros);
}

TEST_F(TerminalFilmDeviceTest, LeavingGraphicsModeBlanksTheTerminalForTheTextScreen) {
    gfx::enterGraphicsMode();
    drawAt(1000, 100, 100, lightRed);
    gfx::delay(10);
    const int clears = terminal.clears;
    const std::size_t flushes = terminal.flushes.size();
    gfx::leaveGraphicsMode();
    EXPECT_EQ(terminal.clears, clears + 1);
    EXPECT_EQ(terminal.flushes.size(), flushes + 1);
    EXPECT_EQ(terminal.screen.at(18, 5), gfx::FilmCell{});
    EXPECT_FALSE(terminal.writerOpen);
}

TEST_F(TerminalFilmDeviceTest, WithoutATerminalGraphicsModeIsHeadless) {
    gfx::setWindowlessDevice(
        [] { return std::make_unique<gfx::TerminalFilmDevice>([] { return nullptr; }); });
    gfx::enterGraphicsMode();
    EXPECT_STREQ(gfx::currentDeviceName(), "headless");
    gfx::leaveGraphicsMode();
    gfx::installTerminalFilm(); // no curses screen in this test program
    gfx::enterGraphicsMode();
    EXPECT_STREQ(gfx::currentDeviceName(), "headless");
}

} // namespace
