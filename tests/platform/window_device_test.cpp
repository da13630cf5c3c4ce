#include "platform/gfx/cell_sampler.h"
#include "platform/gfx/device_choice.h"
#include "platform/gfx/film_note.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/key_press.h"
#include "platform/gfx/present_policy.h"
#include "platform/gfx/terminal_film_device.h"
#include "platform/gfx/window_device.h"
#include "platform/terminal_film_fake_writer.h"
#include "platform/text/utf8.h"
#include "platform/window_link/tile_mask.h"
#include "support/fake_clock.h"
#include "support/window_fake.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

using namespace windowlink;
using Outcome = gfx::WindowStart::Outcome;

constexpr int yellow = 14;

// Graphics mode with the window process played by the test (FakeWindow),
// the film in a fake terminal to fall back on, the fake clock, no drawing
// cost, and the keys typed into the window collected.
class WindowDeviceTest : public testing::Test {
  protected:
    WindowDeviceTest() {
        gfx::useHeadlessDevice(false);
        gfx::setMarkCostMicros(0);
        gfx::setWindowStarter(fakeWindowStarter(window, process, outcome));
        gfx::setWindowlessDevice([this] {
            return std::make_unique<gfx::TerminalFilmDevice>(
                [this] { return std::make_unique<FakeFilmWriter>(terminal); });
        });
        gfx::setKeySink([this](const gfx::KeyPress& key) { keys.push_back(key); });
        forgetLostDisplays();
    }
    ~WindowDeviceTest() override {
        gfx::leaveGraphicsMode();
        gfx::setKeySink({});
        gfx::setWindowlessDevice(nullptr);
        gfx::setWindowStarter(nullptr);
        gfx::useHeadlessDevice(true);
    }

    void at(std::int64_t micros) { fake.clock.micros = micros; }

    // A display lost in an earlier test is forgotten as the program forgets
    // it: once a window stands again.
    void forgetLostDisplays() {
        gfx::enterGraphicsMode();
        window->send(ReadyMessage{1});
        gfx::delay(1);
        gfx::leaveGraphicsMode();
        window.reset();
        process = FakeProcessLog{};
        keys.clear();
        at(0);
    }

    // The window process has answered that its window stands.
    void enterWithWindow() {
        gfx::enterGraphicsMode();
        ASSERT_TRUE(window);
        window->send(ReadyMessage{2});
    }

    // The film in the terminal shows the buffer above the note line, and the note.
    void expectTerminalShowsTheFilmAndNote(const std::string& note) {
        const gfx::TerminalSize area{terminal.size.columns, terminal.size.lines - 1};
        gfx::CellGrid expected(terminal.size);
        gfx::sampleCellRange(gfx::frameBuffer(), gfx::filmLayout(area),
                             {0, 0, gfx::filmLayout(area).columns, gfx::filmLayout(area).lines},
                             expected);
        for (int line = 0; line < area.lines; ++line) {
            for (int column = 0; column < area.columns; ++column) {
                ASSERT_EQ(terminal.screen.at(column, line), expected.at(column, line))
                    << column << "," << line;
            }
        }
        std::u32string shown;
        for (int column = 0; column < terminal.size.columns; ++column) {
            shown += terminal.screen.at(column, terminal.size.lines - 1).glyph;
        }
        EXPECT_EQ(shown.substr(0, decodeUtf8(note).size()), decodeUtf8(note));
    }

    ScopedFakeClock fake;
    std::optional<FakeWindow> window;
    FakeProcessLog process;
    Outcome outcome = Outcome::started;
    FakeTerminal terminal{{80, 25}};
    std::vector<gfx::KeyPress> keys;
};

TEST_F(WindowDeviceTest, TheFirstFrameFallsDueAFrameAfterEnteringAndShowsWhatWasDrawn) {
    gfx::enterGraphicsMode();
    EXPECT_STREQ(gfx::currentDeviceName(), "window");
    std::vector<Message> first = window->read();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<PaletteMessage>(first[0]));
    EXPECT_EQ(std::get<PaletteMessage>(first[0]).colours[yellow],
              (std::array<std::uint8_t, 3>{0xFF, 0xFF, 0x55}));
    gfx::setColour(yellow);
    at(1000);
    gfx::line(10, 1, 10, 470);
    at(2000);
    gfx::putPixel(600, 300, 12);
    EXPECT_TRUE(window->presents().empty()); // not before the first frame falls due
    gfx::delay(20);
    const std::vector<PresentMessage> presents = window->presents();
    ASSERT_EQ(presents.size(), 1u); // sent before the window stands
    EXPECT_EQ(presents[0].sequence, 1u);
    EXPECT_EQ(window->pixel(10, 200), yellow);
    EXPECT_EQ(window->pixel(600, 300), 12);
    TileMask sent;
    for (const PictureRect& rect : presents[0].rects) {
        sent.mark(rect);
    }
    EXPECT_TRUE(sent.marked(0, 12) && sent.marked(37, 18)); // the whole cleared picture
}

TEST_F(WindowDeviceTest, OnlyChangedTilesGoAndTwoUnshownPresentsHoldTheRestBack) {
    enterWithWindow();
    gfx::delay(20); // the cleared picture
    window->send(ShownMessage{1, 0});
    ASSERT_EQ(window->presents().size(), 1u);
    at(40000);
    gfx::putPixel(100, 100, 12);
    gfx::delay(20); // present 2: one tile
    at(80000);
    gfx::putPixel(300, 100, 12);
    gfx::delay(20); // present 3: one tile
    const std::vector<PresentMessage> sent = window->presents();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].rects, (std::vector<PictureRect>{{96, 96, 16, 16}}));
    EXPECT_EQ(sent[1].rects, (std::vector<PictureRect>{{288, 96, 16, 16}}));
    at(120000);
    gfx::putPixel(500, 100, 12);
    gfx::putPixel(20, 400, 12);
    gfx::delay(20);
    EXPECT_TRUE(window->presents().empty()); // 2 and 3 not shown yet: held back
    EXPECT_EQ(window->pixel(500, 100), 0);
    window->send(ShownMessage{3, 0});
    gfx::delay(40);
    const std::vector<PresentMessage> later = window->presents();
    ASSERT_EQ(later.size(), 1u); // everything held back, in one
    EXPECT_EQ(later[0].sequence, 4u);
    EXPECT_EQ(later[0].rects, (std::vector<PictureRect>{{496, 96, 16, 16}, {16, 400, 16, 16}}));
    EXPECT_EQ(window->pixel(500, 100), 12);
}

TEST_F(WindowDeviceTest, APresentTheSocketTakesOnlyInPartArrivesWholeAndNeverStopsTheFilm) {
    process.programSendBuffer = 1; // the smallest the system allows
    enterWithWindow();
    gfx::delay(20); // the cleared picture
    window->send(ShownMessage{1, 0});
    ASSERT_EQ(window->presents().size(), 1u);
    // Every other tile: the present with the most rectangles there can be.
    for (int ty = 0; ty < 30; ++ty) {
        for (int tx = ty % 2; tx < 40; tx += 2) {
            gfx::putPixel(tx * 16 + 3, ty * 16 + 3, 12);
        }
    }
    for (int step = 2; step <= 20; ++step) {
        at(step * 16000);
        gfx::putPixel(step, 5, 10); // the film goes on, never waiting
    }
    std::vector<PresentMessage> arrived;
    for (int round = 0; arrived.empty() && round < 20; ++round) {
        arrived = window->presents(); // reading makes room
        gfx::delay(40);
    }
    ASSERT_FALSE(arrived.empty());
    EXPECT_TRUE(window->sawPartMessage);
    EXPECT_EQ(arrived[0].rects.size(), 600u);
    EXPECT_STREQ(gfx::currentDeviceName(), "window");
}

TEST_F(WindowDeviceTest, KeysTypedIntoTheWindowAreDeliveredWhileSleepingAndWhenLeaving) {
    enterWithWindow();
    window->send(KeyMessage{WindowKey::character, U'ä', false});
    window->send(KeyMessage{WindowKey::escape, 0, false});
    gfx::delay(20);
    EXPECT_EQ(keys, (std::vector<gfx::KeyPress>{{gfx::KeyPress::Key::character, U'ä', false},
                                                {gfx::KeyPress::Key::escape, 0, false}}));
    window->send(KeyMessage{WindowKey::character, U's', true});
    gfx::leaveGraphicsMode(); // the last keys are read before the window closes
    EXPECT_EQ(keys.back(), (gfx::KeyPress{gfx::KeyPress::Key::character, U's', true}));
    window->read();
    EXPECT_TRUE(window->endOfStream);
    EXPECT_EQ(process.finishes, 1);
    EXPECT_FALSE(process.killed);
}

TEST_F(WindowDeviceTest, TheTitleGoesToTheWindow) {
    gfx::WindowDevice device(fakeWindowStarter(window, process, outcome),
                             [](const gfx::FrameBuffer&) { return nullptr; });
    ASSERT_TRUE(device.open(gfx::frameBuffer()));
    device.showStatus({"Bubble Sort", {"Vergleiche 12", "Pause"}, "P Pause", true});
    std::vector<Message> got = window->read();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], Message(TitleMessage{"Bubble Sort – Vergleiche 12 – Pause   (P Pause)"}));
    device.close();
}

TEST_F(WindowDeviceTest, AWindowGoneDuringTheFilmGoesOnInTheTerminalFromThePictureReached) {
    enterWithWindow();
    gfx::setColour(yellow);
    gfx::line(10, 1, 10, 470);
    gfx::delay(20);
    window->send(ShownMessage{1, 0});
    at(30000);
    gfx::putPixel(300, 200, 12);
    window->close(); // Xlib ended the window process
    gfx::delay(30);  // noticed at the next wake
    EXPECT_STREQ(gfx::currentDeviceName(), "terminal");
    EXPECT_TRUE(process.killed); // made sure it is gone, and reaped
    gfx::delay(20);
    expectTerminalShowsTheFilmAndNote(gfx::displayLostNote);
    gfx::putPixel(400, 200, 10); // the film goes on there
    gfx::delay(20);
    expectTerminalShowsTheFilmAndNote(gfx::displayLostNote);
    gfx::leaveGraphicsMode();
    EXPECT_EQ(gfx::filmNote(), "");
}

TEST_F(WindowDeviceTest, AWindowGoneWhenAPresentIsSentFallsBackAtThatDrawingCall) {
    enterWithWindow();
    gfx::delay(20);
    window->send(ShownMessage{1, 0});
    gfx::delay(20);
    window->close();
    at(100000);
    gfx::putPixel(300, 200, 12); // its present finds the socket closed
    EXPECT_STREQ(gfx::currentDeviceName(), "terminal");
}

TEST_F(WindowDeviceTest, AWindowThatLeavesItsPresentsUnshownCountsAsLost) {
    enterWithWindow();
    gfx::putPixel(300, 200, 12);
    gfx::delay(20);
    ASSERT_EQ(window->presents().size(), 1u);
    gfx::delay(2000);
    EXPECT_STREQ(gfx::currentDeviceName(), "window"); // a slow display is no lost one
    gfx::delay(2000);
    EXPECT_STREQ(gfx::currentDeviceName(), "terminal");
    EXPECT_TRUE(process.killed);
    EXPECT_EQ(gfx::filmNote(), gfx::displayLostNote);
}

// A window that cannot be had: where the film goes, with which note.
struct NoWindowCase {
    const char* what;
    Outcome outcome;
    std::optional<Message> answer; // of the window process before it ends
    int exitStatus;
    const char* device;
    const char* note;
};

TEST_F(WindowDeviceTest, NoWindowToBeHadPlaysInTheTerminalWithItsNote) {
    const NoWindowCase cases[] = {
        {"no display named", Outcome::noDisplay, std::nullopt, 0, "terminal", ""},
        {"display refused, never there", Outcome::started, FailedMessage{OpenFault::noDisplay}, 0,
         "terminal", ""},
        {"window refused", Outcome::started, FailedMessage{OpenFault::noWindow}, 0, "terminal",
         gfx::brokenWindowNote},
        {"no program", Outcome::noProgram, std::nullopt, 0, "terminal", gfx::noWindowProgramNote},
        {"program not started", Outcome::failed, std::nullopt, 0, "terminal",
         gfx::brokenWindowNote},
        {"loader failed", Outcome::started, std::nullopt, 127 << 8, "terminal", gfx::noSdlNote},
        {"program ended at once", Outcome::started, std::nullopt, 3 << 8, "terminal",
         gfx::brokenWindowNote},
    };
    for (const NoWindowCase& c : cases) {
        outcome = c.outcome;
        process = FakeProcessLog{};
        process.endStatus = c.exitStatus;
        window.reset();
        gfx::enterGraphicsMode();
        if (window) {
            if (c.answer) {
                window->send(*c.answer);
            }
            window->close();
        }
        gfx::putPixel(100, 100, 12);
        gfx::delay(20);
        EXPECT_STREQ(gfx::currentDeviceName(), c.device) << c.what;
        EXPECT_EQ(gfx::filmNote(), c.note) << c.what;
        gfx::leaveGraphicsMode();
    }
}

TEST_F(WindowDeviceTest, AWindowProcessThatNeverAnswersCountsAsBroken) {
    gfx::enterGraphicsMode();
    gfx::delay(2900);
    EXPECT_STREQ(gfx::currentDeviceName(), "window");
    gfx::delay(200);
    EXPECT_STREQ(gfx::currentDeviceName(), "terminal");
    EXPECT_EQ(gfx::filmNote(), gfx::brokenWindowNote);
    EXPECT_TRUE(process.killed);
}

TEST_F(WindowDeviceTest, AfterALostDisplayLaterFilmsSaySoUntilAWindowStandsAgain) {
    enterWithWindow();
    gfx::delay(20);
    window->close();
    gfx::delay(20);
    gfx::leaveGraphicsMode(); // the display is gone
    for (int film = 0; film < 2; ++film) {
        gfx::enterGraphicsMode();
        window->send(FailedMessage{OpenFault::noDisplay});
        window->close();
        gfx::delay(20);
        EXPECT_STREQ(gfx::currentDeviceName(), "terminal");
        EXPECT_EQ(gfx::filmNote(), gfx::displayLostNote) << "film " << film;
        gfx::leaveGraphicsMode();
    }
    enterWithWindow(); // the display is back
    gfx::delay(20);
    EXPECT_STREQ(gfx::currentDeviceName(), "window");
    gfx::leaveGraphicsMode();
    gfx::enterGraphicsMode();
    window->send(FailedMessage{OpenFault::noDisplay});
    gfx::delay(20);
    EXPECT_EQ(gfx::filmNote(), ""); // no display named now, as over SSH: no note
}

TEST_F(WindowDeviceTest, WhatTheWindowMustNotSendCountsAsLost) {
    enterWithWindow();
    window->send(PresentMessage{1, {}}); // only the program presents
    gfx::delay(20);
    EXPECT_STREQ(gfx::currentDeviceName(), "terminal");
}

} // namespace
