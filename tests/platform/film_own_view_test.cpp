// The host's own view of a film (a teaching view): drawn for the device's
// surface at the step the film shows, in place of the film's picture while
// it is on, and in step with pauses and steps back.

#include "platform/clock/clock.h"
#include "platform/film/film.h"
#include "support/fake_clock.h"
#include "support/test_film_host.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A device with a surface of terminal cells that keeps what it was asked to
// show: the first line of every view, and "film" when it went back to the
// picture. Every sleep hands the host's queued commands over.
class ViewDevice final : public gfx::Device {
  public:
    explicit ViewDevice(std::vector<std::string>& shown) : shown_(shown) {}
    const char* name() const override { return "views"; }
    bool open(const gfx::FrameBuffer&) override { return true; }
    void close() override {}
    void drawn() override {}
    gfx::DeviceInput sleepUntil(std::int64_t deadline, bool, int) override {
        currentClock().sleepUntilMicros(deadline);
        gfx::DeviceInput input;
        input.hostInput = true;
        return input;
    }
    std::optional<gfx::ViewSurface> viewSurface() override {
        return gfx::ViewSurface{gfx::ViewSurface::Kind::cells, 20, 3};
    }
    void showView(const gfx::CellGrid& view) override {
        std::string line;
        for (int column = 0; column < view.size().columns; ++column) {
            line += static_cast<char>(view.at(column, 0).glyph);
        }
        shown_.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
    void showFilm() override { shown_.push_back("film"); }

  private:
    std::vector<std::string>& shown_;
};

// A host whose view writes the step and the mark it is asked for, and whose
// mark is the number of steps ended, times ten.
class ViewHost final : public gfx::FilmHost {
  public:
    gfx::FilmCounts counts() override { return {}; }
    std::uint64_t mark() override { return 10 * ++stepsEnded; }
    gfx::FilmStatus status(const gfx::FilmView&) override { return {}; }
    std::vector<gfx::FilmCommand> input(std::span<const gfx::KeyPress>) override {
        std::vector<gfx::FilmCommand> due;
        if (!script.empty() && asked++ >= script.front().first) {
            due.push_back(script.front().second);
            script.erase(script.begin());
        }
        return due;
    }
    bool drawView(const gfx::FilmView& view, gfx::CellGrid& cells) override {
        const std::string text =
            "step " + std::to_string(view.step) + " mark " + std::to_string(view.mark);
        for (std::size_t i = 0; i < text.size(); ++i) {
            cells.at(static_cast<int>(i), 0) = {static_cast<char32_t>(text[i]), 15, 0};
        }
        return true;
    }

    std::uint64_t stepsEnded = 0;
    int asked = 0;
    // The commands, each at the input asked for after that many inputs.
    std::vector<std::pair<int, gfx::FilmCommand>> script;
};

TEST(FilmOwnView, ShowsTheHostsViewOfTheStepShownInPlaceOfThePictureWhileOn) {
    const ScopedFakeClock fake;
    std::vector<std::string> shown;
    ViewHost host;
    gfx::Film film(
        host, [&shown](const gfx::FrameBuffer&) { return std::make_unique<ViewDevice>(shown); });
    film.setMarkCostMicros(0);
    using C = gfx::FilmCommand;
    host.script = {{2, C::toggleView}, {0, C::pauseResume}, {0, C::stepBack},
                   {0, C::stepBack},   {0, C::pauseResume}, {0, C::toggleView}};
    film.enterGraphicsMode();
    for (int k = 1; k <= 8; ++k) {
        film.putPixel(k, 1, 12);
        film.delay(20);
    }
    film.leaveGraphicsMode();
    // On at step 4; held at the end of step 5, back to 4 and 3, live again at
    // 5, then off: the picture again.
    EXPECT_EQ(shown, (std::vector<std::string>{"step 4 mark 40", "step 5 mark 50", "step 4 mark 40",
                                               "step 3 mark 30", "step 5 mark 50", "film"}));
}

TEST(FilmOwnView, WithoutASurfaceOrAViewOfTheHostThePictureStays) {
    const ScopedFakeClock fake;
    TestFilmHost host; // draws no view
    std::vector<std::string> shown;
    gfx::Film film(
        host, [&shown](const gfx::FrameBuffer&) { return std::make_unique<ViewDevice>(shown); });
    film.setOwnView(true);
    film.enterGraphicsMode();
    film.putPixel(1, 1, 12);
    film.delay(20);
    film.leaveGraphicsMode();
    EXPECT_TRUE(shown.empty());
}

} // namespace
