// The teaching view in step with the film controls: held at a step of a
// Quick Sort film, stepped back and forward again, it shows at every step
// the same picture (pixel for pixel) and the same cells (cell for cell) on
// the way back as on the way forward, and at the end the one it showed
// before the steps.

#include "data/elements.h"
#include "screen/lesson_cells.h"
#include "screen/lesson_picture.h"
#include "sorts/lesson_film.h"
#include "sorts/quick_sorts.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using gfx::FilmCommand;

// Every view the film had drawn while it stood held, with the step it showed.
template <typename Surface> struct HeldViews {
    std::vector<std::pair<std::int64_t, Surface>> shown;
};

void loadScattered() {
    setElementCount(50);
    elements[0] = sentinelValue;
    for (int i = 1; i <= 50; ++i) {
        elements[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(20 + (i * 37) % 440);
    }
}

template <typename Surface>
HeldViews<Surface> viewsWhileSteppingBackAndForth(gfx::ViewSurface surface) {
    LessonFilm film;
    HeldViews<Surface> views;
    film.scripted.record.surface = surface;
    film.scripted.film.setOwnView(true);
    const auto draw = [&film, &views](const gfx::FilmView& view, Surface& drawn) {
        film.lesson.showAt(view.mark);
        // A status that does not change, so that the views differ by the record alone.
        const gfx::FilmStatus status{"Quick Sort (rekursiv)", {{"Pause"}}, {}};
        if constexpr (std::is_same_v<Surface, gfx::CellGrid>) {
            drawLessonCells(film.lesson, quickSortRecursiveLesson, status, drawn);
        } else {
            drawLessonPicture(film.lesson, quickSortRecursiveLesson, status, drawn);
        }
        if (film.scripted.film.holding() || view.paused) {
            views.shown.emplace_back(view.step, drawn);
        }
        return true;
    };
    if constexpr (std::is_same_v<Surface, gfx::CellGrid>) {
        film.scripted.host.cellView = draw;
    } else {
        film.scripted.host.pixelView = draw;
    }
    // Held a few slices first, as a user looks before stepping.
    film.scripted.script.at(30, FilmCommand::pauseResume)
        .after(2, FilmCommand::stepBack)
        .then(FilmCommand::stepBack, 5)
        .then(FilmCommand::stepForward, 6)
        .then(FilmCommand::pauseResume);
    loadScattered();
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    quickSortRecursive(comparisons, operations);
    EXPECT_TRUE(film.scripted.script.done());
    return views;
}

bool sameView(const gfx::CellGrid& a, const gfx::CellGrid& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (int line = 0; line < a.size().lines; ++line) {
        for (int column = 0; column < a.size().columns; ++column) {
            if (a.at(column, line) != b.at(column, line)) {
                return false;
            }
        }
    }
    return true;
}

bool sameView(const gfx::FrameBuffer& a, const gfx::FrameBuffer& b) {
    return a.width() == b.width() && a.pixels() == b.pixels();
}

// The held step, six steps back one by one, six forward again: each view on
// the way forward as it was on the way back.
template <typename Surface> void expectTheSameViewBackAndForth(const HeldViews<Surface>& views) {
    ASSERT_EQ(views.shown.size(), 13u);
    EXPECT_FALSE(sameView(views.shown[0].second, views.shown[6].second))
        << "six steps back the view shows another state";
    for (std::size_t back = 0; back <= 6; ++back) {
        const auto& [step, drawn] = views.shown[back];
        const auto& [againStep, again] = views.shown[12 - back];
        EXPECT_EQ(step, views.shown.front().first - static_cast<std::int64_t>(back));
        ASSERT_EQ(againStep, step);
        EXPECT_TRUE(sameView(drawn, again)) << "step " << step << " drawn otherwise";
    }
}

TEST(LessonView, SteppingBackAndForwardGivesTheSameCellsAtEveryStep) {
    expectTheSameViewBackAndForth(
        viewsWhileSteppingBackAndForth<gfx::CellGrid>({gfx::ViewSurface::Kind::cells, 120, 40}));
}

TEST(LessonView, SteppingBackAndForwardGivesTheSamePictureAtEveryStep) {
    expectTheSameViewBackAndForth(viewsWhileSteppingBackAndForth<gfx::FrameBuffer>(
        {gfx::ViewSurface::Kind::pixels, 640, 480}));
}

} // namespace
