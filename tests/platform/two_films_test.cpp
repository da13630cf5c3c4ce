// Films are independent objects: two films played interleaved on one thread,
// a step of one and then a step of the other, each into its own picture,
// end with the pixels, counts and waits each has when played alone.

#include "platform/clock/clock.h"
#include "platform/film/film.h"
#include "support/fake_clock.h"
#include "support/test_film_host.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A device that shows nothing and keeps every deadline it is asked to sleep
// until, from the start of its film.
class DeadlineDevice final : public gfx::Device {
  public:
    explicit DeadlineDevice(std::vector<std::int64_t>& deadlines) : deadlines_(deadlines) {}
    const char* name() const override { return "deadlines"; }
    bool open(const gfx::FrameBuffer&) override {
        start_ = currentClock().nowMicros();
        return true;
    }
    void close() override {}
    void drawn() override {}
    gfx::DeviceInput sleepUntil(std::int64_t deadline, bool, int) override {
        deadlines_.push_back(deadline - start_);
        currentClock().sleepUntilMicros(deadline);
        return {};
    }

  private:
    std::vector<std::int64_t>& deadlines_;
    std::int64_t start_ = 0;
};

// A film of its own: step k draws k marks in its colour at its place and ends
// at a wait of a length of its own, or at a marked step; it counts as a sort
// counts its work, by a rule of its own. Two films whose every two steps take
// the same time never wait for each other when they are played step by step
// in turn.
struct StepFilm {
    int steps;
    int colour;
    int left;
    int countFactor;
    unsigned oddWaitMs;
    unsigned evenWaitMs;

    TestFilmHost host;
    std::vector<std::int64_t> deadlines;
    gfx::Film film{host, [this](const gfx::FrameBuffer&) {
                       return std::make_unique<DeadlineDevice>(deadlines);
                   }};
    gfx::FilmCounts counts{};
    int done = 0;

    StepFilm(int markColour, int leftEdge, int factor, unsigned oddWait, unsigned evenWait)
        : steps(30), colour(markColour), left(leftEdge), countFactor(factor), oddWaitMs(oddWait),
          evenWaitMs(evenWait) {
        host.countsOf = [this] { return counts; };
    }

    void begin() { film.enterGraphicsMode(); }
    // Plays the next step; false once the film has ended.
    bool step() {
        if (done == steps) {
            return false;
        }
        ++done;
        for (int i = 0; i < done; ++i) {
            film.putPixel(left + 2 * done, 20 + 3 * i, colour);
        }
        film.setFillStyle(gfx::FillPattern::solid, colour);
        film.bar(left, 400 - done, left + 5, 405 - done);
        counts = {done, countFactor * done};
        if (done % 6 == 5 || done % 6 == 0) {
            film.markStep();
        } else {
            film.delay(done % 2 == 1 ? oddWaitMs : evenWaitMs);
        }
        return true;
    }

    struct Ending {
        std::vector<std::uint8_t> pixels;
        gfx::FilmCounts counts;
        std::int64_t step;
        std::vector<std::int64_t> deadlines;
    };
    Ending ending() const {
        const auto& pixels = film.frameBuffer().pixels();
        return {{pixels.begin(), pixels.end()}, film.view().counts, film.view().step, deadlines};
    }
};

struct Pair {
    StepFilm first{12, 20, 3, 5, 15};
    StepFilm second{10, 300, 5, 15, 5};
};

TEST(TwoFilms, InterleavedOnOneThreadEachEndsAsWhenPlayedAlone) {
    std::vector<StepFilm::Ending> alone;
    {
        Pair films;
        for (StepFilm* film : {&films.first, &films.second}) {
            const ScopedFakeClock fake;
            film->begin();
            while (film->step()) {
            }
            alone.push_back(film->ending());
        }
    }
    const ScopedFakeClock fake;
    Pair films;
    films.first.begin();
    films.second.begin();
    bool playing = true;
    while (playing) {
        const bool first = films.first.step();
        const bool second = films.second.step();
        playing = first || second;
    }
    const StepFilm::Ending endings[] = {films.first.ending(), films.second.ending()};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "the first film" : "the second film");
        EXPECT_TRUE(endings[i].pixels == alone[i].pixels) << "its picture";
        EXPECT_EQ(endings[i].counts, alone[i].counts);
        EXPECT_EQ(endings[i].step, alone[i].step);
        EXPECT_EQ(endings[i].deadlines, alone[i].deadlines) << "its waits";
    }
    EXPECT_FALSE(endings[0].pixels == endings[1].pixels) << "two pictures, not one";
}

} // namespace
