#include "platform/display/present_policy.h"
#include "platform/film/film.h"
#include "platform/terminal_film/cell_sampler.h"
#include "platform/terminal_film/terminal_film_device.h"
#include "platform/terminal_film_fake_writer.h"
#include "platform/text/utf8.h"
#include "platform/window_client/window_device.h"
#include "platform/window_link/tile_mask.h"
#include "support/fake_clock.h"
#include "support/test_film_host.h"
#include "support/window_fake.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

using namespace windowlink;
using Outcome = gfx::WindowStart::Outcome;

constexpr int yellow = 14;

// A film in the window of a run whose process the test plays (FakeWindow),
// with the film in a fake terminal to fall back on, the fake clock and no
// drawing cost; the host keeps the keys typed into the window. Whether the
// display still takes connections is the test's to say.
class WindowDeviceTest : public testing::Test {
  protected:
    WindowDeviceTest() { film.setMarkCostMicros(0); }

    void at(std::int64_t micros) { fake.clock.micros = micros; }

    std::unique_ptr<gfx::Device> openWindow(const gfx::FrameBuffer& buffer) {
        auto device = std::make_unique<gfx::WindowDevice>(
            run, [this](const gfx::FrameBuffer& fallback) { return openTerminal(fallback); });
        if (device->open(buffer)) {
            return device;
        }
        return openTerminal(buffer);
    }
    std::unique_ptr<gfx::Device> openTerminal(const gfx::FrameBuffer& buffer) {
        auto device = std::make_unique<gfx::TerminalFilmDevice>(
            [this] { return std::make_unique<FakeFilmWriter>(terminal); });
        device->open(buffer);
        return device;
    }

    // The window process has answered that its window stands.
    void enterWithWindow() {
        film.enterGraphicsMode();
        ASSERT_TRUE(window);
        window->send(ReadyMessage{2});
    }

    // The note in the terminal's last line, as the last present left it
    // (black on light grey); empty when the line shows the picture.
    std::u32string shownNote() const {
        std::u32string note;
        for (int column = 0; column < terminal.size.columns; ++column) {
            const gfx::FilmCell& cell = terminal.screen.at(column, terminal.size.lines - 1);
            if (cell.background != 7) {
                return U"";
            }
            note += cell.glyph;
        }
        return note.substr(0, note.find_last_not_of(U' ') + 1);
    }

    // The film in the terminal shows the buffer above the note line, and the note.
    void expectTerminalShowsTheFilmAndNote(const std::string& note) {
        const gfx::TerminalSize area{terminal.size.columns, terminal.size.lines - 1};
        gfx::CellGrid expected(terminal.size);
        gfx::sampleCellRange(film.frameBuffer(), gfx::filmLayout(area),
                             {0, 0, gfx::filmLayout(area).columns, gfx::filmLayout(area).lines},
                             expected);
        for (int line = 0; line < area.lines; ++line) {
            for (int column = 0; column < area.columns; ++column) {
                ASSERT_EQ(terminal.screen.at(column, line), expected.at(column, line))
                    << column << "," << line;
            }
        }
        EXPECT_EQ(shownNote(), decodeUtf8(note));
    }

    ScopedFakeClock fake;
    std::optional<FakeWindow> window;
    FakeProcessLog process;
    Outcome outcome = Outcome::started;
    FakeTerminal terminal{{80, 25}};
    bool displayThere = false;
    gfx::RunWindow run{fakeWindowStarter(window, process, outcome), nullptr,
                       [this] { return displayThere; }};
    TestFilmHost host;
    gfx::Film film{host, [this](const gfx::FrameBuffer& buffer) { return openWindow(buffer); }};
};

TEST_F(WindowDeviceTest, TheFirstFrameFallsDueAFrameAfterEnteringAndShowsWhatWasDrawn) {
    film.enterGraphicsMode();
    EXPECT_STREQ(film.deviceName(), "window");
    std::vector<ToWindow> first = window->read();
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(std::holds_alternative<PaletteMessage>(first[0]));
    EXPECT_EQ(std::get<PaletteMessage>(first[0]).colours[yellow],
              (std::array<std::uint8_t, 3>{0xFF, 0xFF, 0x55}));
    for (const ToWindow& message : first) {
        EXPECT_FALSE(std::holds_alternative<PresentMessage>(message));
    }
    film.setColour(yellow);
    at(1000);
    film.line(10, 1, 10, 470);
    at(2000);
    film.putPixel(600, 300, 12);
    EXPECT_TRUE(window->presents().empty()); // not before the first frame falls due
    film.delay(20);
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
    film.delay(20); // the cleared picture
    window->tellShown({1, 0});
    ASSERT_EQ(window->presents().size(), 1u);
    at(40000);
    film.putPixel(100, 100, 12);
    film.delay(20); // present 2: one tile
    at(80000);
    film.putPixel(300, 100, 12);
    film.delay(20); // present 3: one tile
    const std::vector<PresentMessage> sent = window->presents();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].rects, (std::vector<PictureRect>{{96, 96, 16, 16}}));
    EXPECT_EQ(sent[1].rects, (std::vector<PictureRect>{{288, 96, 16, 16}}));
    at(120000);
    film.putPixel(500, 100, 12);
    film.putPixel(20, 400, 12);
    film.delay(20);
    EXPECT_TRUE(window->presents().empty()); // 2 and 3 not shown yet: held back
    EXPECT_EQ(window->pixel(500, 100), 0);
    window->tellShown({3, 0});
    film.delay(40);
    const std::vector<PresentMessage> later = window->presents();
    ASSERT_EQ(later.size(), 1u); // everything held back, in one
    EXPECT_EQ(later[0].sequence, 4u);
    EXPECT_EQ(later[0].rects, (std::vector<PictureRect>{{496, 96, 16, 16}, {16, 400, 16, 16}}));
    EXPECT_EQ(window->pixel(500, 100), 12);
}

TEST_F(WindowDeviceTest, APresentTheSocketTakesOnlyInPartArrivesWholeAndNeverStopsTheFilm) {
    process.programSendBuffer = 1; // the smallest the system allows
    enterWithWindow();
    film.delay(20); // the cleared picture
    window->tellShown({1, 0});
    ASSERT_EQ(window->presents().size(), 1u);
    // Every other tile: the present with the most rectangles there can be.
    for (int ty = 0; ty < 30; ++ty) {
        for (int tx = ty % 2; tx < 40; tx += 2) {
            film.putPixel(tx * 16 + 3, ty * 16 + 3, 12);
        }
    }
    for (int step = 2; step <= 20; ++step) {
        at(step * 16000);
        film.putPixel(step, 5, 10); // the film goes on, never waiting
    }
    std::vector<PresentMessage> arrived;
    for (int round = 0; arrived.empty() && round < 20; ++round) {
        arrived = window->presents(); // reading makes room
        film.delay(40);
    }
    ASSERT_FALSE(arrived.empty());
    EXPECT_TRUE(window->sawPartMessage);
    EXPECT_EQ(arrived[0].rects.size(), 600u);
    EXPECT_STREQ(film.deviceName(), "window");
}

TEST_F(WindowDeviceTest, KeysTypedIntoTheWindowAreDeliveredWhileSleepingAndWhenLeaving) {
    enterWithWindow();
    window->send(KeyMessage{{KeyCode::character, U'ä', false}});
    window->send(KeyMessage{{KeyCode::escape, 0, false}});
    film.delay(20);
    EXPECT_EQ(host.keys, (std::vector<gfx::KeyPress>{{KeyCode::character, U'ä', false},
                                                     {KeyCode::escape, 0, false}}));
    window->send(KeyMessage{{KeyCode::character, U's', true}});
    film.leaveGraphicsMode(); // the last keys are read before the film is done with the window
    EXPECT_EQ(host.keys.back(), (gfx::KeyPress{KeyCode::character, U's', true}));
    window->read();
    EXPECT_FALSE(window->endOfStream) << "the window stays for the next film of the run";
    run.endRun();
    window->read();
    EXPECT_TRUE(window->endOfStream);
    EXPECT_EQ(process.finishes, 1);
    EXPECT_FALSE(process.killed);
}

std::vector<std::string> titlesOf(const std::vector<ToWindow>& messages) {
    std::vector<std::string> titles;
    for (const ToWindow& message : messages) {
        if (const auto* title = std::get_if<TitleMessage>(&message)) {
            titles.push_back(title->text);
        }
    }
    return titles;
}

// The status changes at every step; the window's title follows at most
// once in titleMicros, with the last status, and not again while it stays.
TEST_F(WindowDeviceTest, TheTitleGoesToTheWindowAtMostOnceInItsTimeWithTheLastStatus) {
    gfx::WindowDevice device(run, [](const gfx::FrameBuffer&) { return nullptr; });
    ASSERT_TRUE(device.open(film.frameBuffer()));
    const std::vector<gfx::StatusItem> keys{{"P Pause"}, {"T Ton"}};
    const auto title = [](const std::string& count) {
        return "Bubble Sort – Vergleiche " + count + "   (P Pause · T Ton · F Vollbild)";
    };
    device.showStatus({"Bubble Sort", {{"Vergleiche 11"}}, keys});
    device.sleepUntil(fake.clock.micros + 20000, false, -1);
    EXPECT_EQ(titlesOf(window->read()), std::vector<std::string>{title("11")})
        << "the first at once";
    window->tellShown({1, 0});
    device.showStatus({"Bubble Sort", {{"Vergleiche 12"}}, keys});
    device.showStatus({"Bubble Sort", {{"Vergleiche 13"}}, keys});
    device.sleepUntil(fake.clock.micros + 50000, false, -1);
    EXPECT_TRUE(titlesOf(window->read()).empty()) << "not within its time after the last";
    device.sleepUntil(fake.clock.micros + 100000, false, -1);
    EXPECT_EQ(titlesOf(window->read()), std::vector<std::string>{title("13")});
    device.showStatus({"Bubble Sort", {{"Vergleiche 13"}}, keys});
    device.sleepUntil(fake.clock.micros + 200000, false, -1);
    EXPECT_TRUE(window->read().empty()) << "the same title, the same picture: nothing to send";
    device.close();
}

// The full screen is the window's alone: a film that falls back on the
// terminal shows the film's keys there without it.
TEST_F(WindowDeviceTest, TheFullScreenKeyIsNamedInTheWindowOnly) {
    gfx::WindowDevice device(
        run, [this](const gfx::FrameBuffer& fallback) { return openTerminal(fallback); });
    ASSERT_TRUE(device.open(film.frameBuffer()));
    window->send(ReadyMessage{2});
    const gfx::FilmStatus status{"Bubble Sort", {{"Pause"}}, {{"P Pause"}, {"T Ton"}}};
    device.showStatus(status);
    device.sleepUntil(fake.clock.micros + 50000, false, -1);
    EXPECT_EQ(titlesOf(window->read()),
              std::vector<std::string>{"Bubble Sort – Pause   (P Pause · T Ton · F Vollbild)"});
    window->close();
    device.showStatus(status);
    device.drawn();
    device.sleepUntil(fake.clock.micros + 50000, true, -1); // its status goes with a frame
    ASSERT_STREQ(device.name(), "terminal");
    std::u32string screen;
    for (int line = 0; line < terminal.size.lines; ++line) {
        for (int column = 0; column < terminal.size.columns; ++column) {
            screen += terminal.screen.at(column, line).glyph;
        }
    }
    EXPECT_NE(screen.find(U"T Ton"), std::u32string::npos);
    EXPECT_EQ(screen.find(U"Vollbild"), std::u32string::npos);
    device.close();
}

TEST_F(WindowDeviceTest, AWindowGoneDuringTheFilmGoesOnInTheTerminalFromThePictureReached) {
    enterWithWindow();
    film.setColour(yellow);
    film.line(10, 1, 10, 470);
    film.delay(20);
    window->tellShown({1, 0});
    at(30000);
    film.putPixel(300, 200, 12);
    window->close(); // Xlib ended the window process: the display is gone
    film.delay(30);  // noticed at once
    EXPECT_STREQ(film.deviceName(), "terminal");
    EXPECT_TRUE(process.killed); // made sure it is gone, and reaped
    film.delay(20);
    expectTerminalShowsTheFilmAndNote(gfx::displayLostNote);
    film.putPixel(400, 200, 10); // the film goes on there
    film.delay(20);
    expectTerminalShowsTheFilmAndNote(gfx::displayLostNote);
}

TEST_F(WindowDeviceTest, AWindowGoneWhenAPresentIsSentFallsBackAtThatDrawingCall) {
    enterWithWindow();
    film.delay(20);
    window->tellShown({1, 0});
    film.delay(20);
    window->close();
    at(100000);
    film.putPixel(300, 200, 12); // its present finds the socket closed
    EXPECT_STREQ(film.deviceName(), "terminal");
}

TEST_F(WindowDeviceTest, AWindowThatLeavesItsPresentsUnshownCountsAsLost) {
    enterWithWindow();
    film.putPixel(300, 200, 12);
    film.delay(20);
    ASSERT_EQ(window->presents().size(), 1u);
    film.delay(2000);
    EXPECT_STREQ(film.deviceName(), "window"); // a slow display is no lost one
    film.delay(2000);
    EXPECT_STREQ(film.deviceName(), "terminal");
    EXPECT_TRUE(process.killed);
    film.delay(20);
    EXPECT_EQ(shownNote(), decodeUtf8(gfx::windowStoppedNote));
}

// A present the window has put without waiting for its display is shown for
// the film's pace, but the display must answer after it: one that never does
// (stopped) counts as lost all the same, one that does never.
TEST_F(WindowDeviceTest, APresentShownWhoseDisplayNeverAnswersCountsAsLost) {
    enterWithWindow();
    film.delay(20);
    window->tellShown({1, 0});
    film.putPixel(300, 200, 12);
    film.delay(20);
    ASSERT_EQ(window->presents().back().sequence, 2u);
    window->tellShownUnanswered({2, 0});
    film.putPixel(310, 200, 12);
    film.delay(20);
    EXPECT_EQ(window->presents().back().sequence, 3u) << "shown: room for the next present";
    window->tellShownUnanswered({3, 0});
    film.delay(2000);
    EXPECT_STREQ(film.deviceName(), "window");
    film.delay(2000);
    EXPECT_STREQ(film.deviceName(), "terminal");
    EXPECT_TRUE(process.killed);
}

// A window that cannot be had: where the film goes, with which note.
struct NoWindowCase {
    const char* what;
    Outcome outcome;
    std::optional<FromWindow> answer; // of the window process before it ends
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
        film.enterGraphicsMode();
        if (window) {
            if (c.answer) {
                window->send(*c.answer);
            }
            window->close();
        }
        film.putPixel(100, 100, 12);
        film.delay(20);
        EXPECT_STREQ(film.deviceName(), c.device) << c.what;
        EXPECT_EQ(shownNote(), decodeUtf8(c.note)) << c.what;
        film.leaveGraphicsMode();
        run.endRun();
    }
}

TEST_F(WindowDeviceTest, AWindowProcessThatNeverAnswersIsGivenUpAndSaysSo) {
    film.enterGraphicsMode();
    film.delay(2900);
    EXPECT_STREQ(film.deviceName(), "window");
    film.delay(200);
    EXPECT_STREQ(film.deviceName(), "terminal");
    film.delay(20);
    EXPECT_EQ(shownNote(), decodeUtf8(gfx::silentWindowNote));
    EXPECT_TRUE(process.killed);
}

TEST_F(WindowDeviceTest, AfterALostDisplayLaterRunsSaySoUntilAWindowStandsAgain) {
    enterWithWindow();
    film.delay(20);
    window->close();
    film.delay(20);
    film.leaveGraphicsMode(); // the display is gone
    run.endRun();
    for (int round = 0; round < 2; ++round) {
        film.enterGraphicsMode();
        window->send(FailedMessage{OpenFault::noDisplay});
        window->close();
        film.delay(20);
        EXPECT_STREQ(film.deviceName(), "terminal");
        EXPECT_EQ(shownNote(), decodeUtf8(gfx::displayLostNote)) << "run " << round;
        film.leaveGraphicsMode();
        run.endRun();
    }
    enterWithWindow(); // the display is back
    film.delay(20);
    EXPECT_STREQ(film.deviceName(), "window");
    film.leaveGraphicsMode();
    run.endRun();
    film.enterGraphicsMode();
    window->send(FailedMessage{OpenFault::noDisplay});
    film.delay(20);
    EXPECT_EQ(shownNote(), U""); // no display named now, as over SSH: no note
}

TEST_F(WindowDeviceTest, WhatTheWindowMustNotSendCountsAsLost) {
    enterWithWindow();
    std::vector<std::uint8_t> wire;
    appendMessage(wire, ToWindow(PresentMessage{1, {}})); // only the program presents
    window->sendBytes(wire);
    film.delay(20);
    EXPECT_STREQ(film.deviceName(), "terminal");
}

TEST_F(WindowDeviceTest, AViewOfTheHostIsShownInTheWindowInPlaceOfThePictureAndBack) {
    host.pixelView = [](const gfx::FilmView&, gfx::FrameBuffer& view) {
        view.clear(1);
        view.set(5, 5, yellow);
        return true;
    };
    enterWithWindow();
    film.putPixel(300, 200, 12);
    film.delay(20);
    window->tellShown({1, 0});
    film.command(gfx::FilmCommand::toggleView);
    at(40000);
    film.delay(20);
    EXPECT_EQ(window->pixel(5, 5), yellow);
    EXPECT_EQ(window->pixel(300, 200), 1) << "the view, all of it";
    for (const PresentMessage& present : window->presents()) {
        window->tellShown({present.sequence, 0});
    }
    film.command(gfx::FilmCommand::toggleView);
    at(80000);
    film.delay(20);
    EXPECT_EQ(window->pixel(300, 200), 12) << "the film's picture again";
    EXPECT_EQ(window->pixel(5, 5), 0);
}

} // namespace

namespace {

TEST_F(WindowDeviceTest, TheFilmsOfARunShareOneWindowThatKeepsTheLastPictureUntilTheNext) {
    enterWithWindow();
    film.putPixel(300, 200, 12);
    film.delay(20);
    window->tellShown({1, 0});
    film.leaveGraphicsMode();
    window->read();
    EXPECT_FALSE(window->endOfStream);
    EXPECT_EQ(window->pixel(300, 200), 12) << "the last picture stays between the films";

    film.enterGraphicsMode(); // the next film of the run
    EXPECT_EQ(process.starts, 1) << "no second window process";
    EXPECT_EQ(window->pixel(300, 200), 12) << "until the next film's first present";
    film.putPixel(100, 100, 10);
    film.delay(20);
    const std::vector<PresentMessage> presents = window->presents();
    ASSERT_EQ(presents.size(), 1u);
    EXPECT_EQ(presents[0].sequence, 2u);
    TileMask sent;
    for (const PictureRect& rect : presents[0].rects) {
        sent.mark(rect);
    }
    EXPECT_TRUE(sent.marked(0, 0) && sent.marked(18, 12) && sent.marked(39, 29)) << "all of it";
    EXPECT_EQ(window->pixel(300, 200), 0);
    EXPECT_EQ(window->pixel(100, 100), 10);
    film.leaveGraphicsMode();

    run.endRun(); // before "Auswertung"
    window->read();
    EXPECT_TRUE(window->endOfStream);
    EXPECT_EQ(process.finishes, 1);
    film.enterGraphicsMode(); // the next run
    EXPECT_EQ(process.starts, 2);
}

// How a window goes during the first film of a run; the rest of the run
// plays in the terminal with the note of the cause, and the next run tries
// the window again.
struct LossCase {
    const char* what;
    std::function<void()> lose;
    bool displayThere;
    const char* note;
    bool filmInTerminal; // the first film: from the loss on
};

TEST_F(WindowDeviceTest, AWindowGoneIsGivenUpForTheRestOfTheRunAndTheNoteSaysWhy) {
    const LossCase cases[] = {
        {"the display gone", [this] { window->close(); }, false, gfx::displayLostNote, true},
        {"the window closed on the display", [this] { window->close(); }, true,
         gfx::windowClosedNote, true},
        {"the window not answering",
         [this] {
             film.putPixel(5, 5, 12);
             film.delay(3100); // its present stays unshown
         },
         true, gfx::windowStoppedNote, true},
        {"the window's close button", [this] { window->send(CloseRequestMessage{}); }, true,
         gfx::windowClosedNote, false},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.what);
        process = FakeProcessLog{};
        displayThere = c.displayThere;
        enterWithWindow();
        film.delay(20);
        window->tellShown({1, 0});
        film.delay(20);
        c.lose();
        film.delay(20);
        EXPECT_STREQ(film.deviceName(), c.filmInTerminal ? "terminal" : "window");
        if (c.filmInTerminal) {
            EXPECT_EQ(shownNote(), decodeUtf8(c.note));
        }
        film.leaveGraphicsMode();
        for (int later = 0; later < 2; ++later) {
            film.enterGraphicsMode();
            film.delay(20);
            EXPECT_STREQ(film.deviceName(), "terminal") << "film " << later + 2;
            EXPECT_EQ(shownNote(), decodeUtf8(c.note)) << "film " << later + 2;
            film.leaveGraphicsMode();
        }
        EXPECT_EQ(process.starts, 1) << "not tried again within the run";
        run.endRun();
        enterWithWindow();
        film.delay(20);
        EXPECT_STREQ(film.deviceName(), "window") << "the next run";
        EXPECT_EQ(process.starts, 2);
        film.leaveGraphicsMode();
        run.endRun();
    }
}

TEST_F(WindowDeviceTest, ASleepWakesOnlyForAFrameToShowOrForTheWindow) {
    enterWithWindow(); // its Ready waits in the socket
    film.putPixel(300, 200, 12);
    fake.clock.sleeps.clear();
    film.delay(1000);
    // Woken at once for Ready, at 8 ms for the first frame, then to the end.
    EXPECT_EQ(fake.clock.sleeps, (std::vector<std::int64_t>{8000, 992000}));
    EXPECT_EQ(window->presents().size(), 1u);
    window->tellShown({1, 0});
    fake.clock.sleeps.clear();
    film.delay(1000); // woken at once for the answer, then nothing to do
    EXPECT_EQ(fake.clock.sleeps, (std::vector<std::int64_t>{1000000}));
    EXPECT_TRUE(window->presents().empty());
}

TEST_F(WindowDeviceTest, TheFullScreenKeyGoesToTheWindowAndIsNothingInTheTerminal) {
    enterWithWindow();
    window->read();
    film.command(gfx::FilmCommand::toggleFullScreen);
    std::vector<ToWindow> sent = window->read();
    EXPECT_NE(std::find(sent.begin(), sent.end(), ToWindow(FullScreenMessage{})), sent.end());
    window->close();
    film.delay(20);
    EXPECT_STREQ(film.deviceName(), "terminal");
    film.command(gfx::FilmCommand::toggleFullScreen);
    film.delay(20);
    EXPECT_STREQ(film.deviceName(), "terminal");
}

} // namespace

namespace {

TEST_F(WindowDeviceTest, AViewIsDrawnToTheSizeTheWindowToldAndSentWithIt) {
    std::vector<std::pair<int, int>> drawn;
    host.pixelView = [&drawn](const gfx::FilmView&, gfx::FrameBuffer& view) {
        drawn.emplace_back(view.width(), view.height());
        view.clear(1);
        view.set(view.width() - 1, view.height() - 1, yellow);
        return true;
    };
    enterWithWindow();
    window->send(SizeMessage{1000, 700}); // resized
    film.delay(20);
    window->tellShown({1, 0});
    film.command(gfx::FilmCommand::toggleView);
    at(40000);
    film.delay(20);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back(), (std::pair{1000, 700}));
    std::vector<PresentMessage> presents = window->presents();
    ASSERT_FALSE(presents.empty());
    EXPECT_EQ(presents.back().width, 1000);
    EXPECT_EQ(presents.back().height, 700);
    EXPECT_EQ(window->pixel(999, 699, 1000), yellow);
    EXPECT_EQ(window->pixel(500, 350, 1000), 1) << "all of it";
    window->tellShown({presents.back().sequence, 0});

    // A window larger than the shared picture holds: the view at half its
    // size, which it shows twice as large.
    window->send(SizeMessage{2560, 1440});
    film.delay(20); // read while it sleeps
    film.delay(20); // drawn anew at the end of the step
    EXPECT_EQ(drawn.back(), (std::pair{1280, 720}));
    presents = window->presents();
    ASSERT_FALSE(presents.empty());
    EXPECT_EQ(presents.back().width, 1280);
    EXPECT_EQ(window->pixel(1279, 719, 1280), yellow);
}

TEST_F(WindowDeviceTest, WithoutAWordOfItsSizeTheWindowOffersThePicturesSize) {
    gfx::WindowDevice device(run, [](const gfx::FrameBuffer&) { return nullptr; });
    ASSERT_TRUE(device.open(film.frameBuffer()));
    EXPECT_EQ(device.viewSurface(), (gfx::ViewSurface{gfx::ViewSurface::Kind::pixels, 640, 480}));
    device.close();
}

} // namespace

namespace {

TEST_F(WindowDeviceTest, AProcessStartedAheadWaitsUnaskedAndServesTheNextFilm) {
    run.prepare();
    ASSERT_EQ(process.starts, 1);
    EXPECT_TRUE(window->read().empty()) << "nothing asked of it yet";
    film.enterGraphicsMode();
    EXPECT_EQ(process.starts, 1);
    const std::vector<ToWindow> sent = window->read();
    ASSERT_FALSE(sent.empty());
    EXPECT_TRUE(std::holds_alternative<PaletteMessage>(sent[0]));
    window->send(ReadyMessage{2});
    film.delay(20);
    EXPECT_STREQ(film.deviceName(), "window");
    run.prepare(); // the window stands: nothing more to start
    EXPECT_EQ(process.starts, 1);
}

TEST_F(WindowDeviceTest, AProcessStartedAheadThatWentIsReplacedWithoutANote) {
    run.prepare();
    window->close(); // killed meanwhile
    film.enterGraphicsMode();
    EXPECT_EQ(process.starts, 2);
    EXPECT_TRUE(process.killed) << "the one that went, reaped";
    window->send(ReadyMessage{2});
    film.delay(20);
    EXPECT_STREQ(film.deviceName(), "window");
}

} // namespace
