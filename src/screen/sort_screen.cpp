/*
 * Each display operation first reports its event, then updates the lesson record where one is
 * bound and the values changed, and then draws on the bound film. A mark's row is the element's
 * value, read from the shared array at the moment of the call, so a sort has to erase a mark
 * before it changes the value and draw it afterwards; showSwap instead expects the exchange to be
 * done already.
 */
#include "screen/sort_screen.h"

#include "data/elements.h"
#include "screen/film_report.h"
#include "screen/mark_layout.h"
#include "screen/mark_tone.h"
#include "screen/sort_film.h"

#include <optional>

bool graphicsOn = false;

void setGraphicsOn(bool on) {
    graphicsOn = on;
}

namespace {
constexpr int labelCharSize = 4;

void drawAxes(gfx::Film& film) {
    film.line(10, 1, 10, 470);
    film.line(10, 1, 2, 8);
    film.line(10, 1, 18, 8);
    film.line(10, 470, 635, 470);
    film.line(635, 470, 627, 478);
    film.line(635, 470, 627, 462);
}

void drawCurrentMark(std::int16_t i, int colour) {
    if (auto layout = markLayoutFor(elementCount)) {
        drawMark(*layout, i, elements[static_cast<std::size_t>(i)], colour);
    }
}
} // namespace

void openSortScreen() {
    reportFilmEvent(FilmEvent::open);
    if (LessonModel* lesson = sortLesson()) {
        // The pointer is to element 0, so the record's indices are the same as those of the sorts,
        // which count from 1.
        lesson->start(elements.data(), elementCount);
    }
    gfx::Film& film = sortFilm();
    film.enterGraphicsMode();
    film.clearScreen();
    film.setColour(yellow);
    drawAxes(film);
    film.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, labelCharSize);
    film.setColour(yellow);
    film.outTextAt(15, 6, "Betrag");
    film.outTextAt(580, 469, "Position");
}

void plotAllElements() {
    reportFilmEvent(FilmEvent::plotAll);
    for (int i = 1; i <= elementCount; ++i) {
        drawCurrentMark(static_cast<std::int16_t>(i), lightRed);
    }
}

void erasePoint(std::int16_t i) {
    reportFilmEvent(FilmEvent::erase, i);
    drawCurrentMark(i, black);
}

namespace {
// The teaching view sees what the film shows: the elements written (j: none
// for a single one).
void tellWritten(std::int16_t i, std::optional<std::int16_t> j) {
    LessonModel* lesson = sortLesson();
    if (lesson == nullptr) {
        return;
    }
    lesson->setValue(i, elements[static_cast<std::size_t>(i)]);
    if (j) {
        lesson->setValue(*j, elements[static_cast<std::size_t>(*j)]);
    }
    // The 0 for a missing second element cannot be mistaken for an index, because the elements
    // count from 1.
    lesson->live().written = {i, j.value_or(0)};
}
} // namespace

void drawPoint(std::int16_t i, int colour) {
    reportFilmEvent(FilmEvent::draw, i, colour);
    // Drawing in black takes a mark away, so the record is not told of a written element.
    if (colour != black) {
        tellWritten(i, std::nullopt);
    }
    if (auto layout = markLayoutFor(elementCount)) {
        const int value = elements[static_cast<std::size_t>(i)];
        drawMark(*layout, i, value, colour);
        soundMark(value);
    }
}

void showSwap(std::int16_t i, std::int16_t j) {
    reportFilmEvent(FilmEvent::swap, i, j);
    tellWritten(i, j);
    const auto layout = markLayoutFor(elementCount);
    if (!layout) {
        return;
    }
    // The array holds the exchanged values, so each old mark lies at the other's value: with a[i]
    // = 50 and a[j] = 200 now, i is erased at row 200 and j at row 50. Both erasures come before
    // the drawing, because the old and new square of a column overlap when the values differ by
    // less than 6, and a later erasure would black out part of the new one.
    const int valueAtI = elements[static_cast<std::size_t>(i)];
    const int valueAtJ = elements[static_cast<std::size_t>(j)];
    drawMark(*layout, i, valueAtJ, black);
    drawMark(*layout, j, valueAtI, black);
    drawMark(*layout, j, valueAtJ, lightGreen);
    drawMark(*layout, i, valueAtI, lightRed);
    soundMark(valueAtJ); // the mark that moved on, in green
    if (layout->swapWaitMs > 0) {
        reportFilmEvent(FilmEvent::delay, static_cast<int>(layout->swapWaitMs));
        sortFilm().delay(layout->swapWaitMs);
    } else {
        sortFilm().markStep(); // every exchange is a step of the film, waited for or not
    }
}

// Passes a pause of 0 on to the film as well, where showSwap ends the step without a delay.
void filmDelay(unsigned ms) {
    reportFilmEvent(FilmEvent::delay, static_cast<int>(ms));
    sortFilm().delay(ms);
}
