#pragma once

#include "screen/lesson.h"
#include "screen/sort_screen.h"

#include <cstddef>

// What a sort tells its teaching view (screen/lesson.h) at the lines that
// already count or draw. A procedure's steps take the lesson as a parameter
// of its type and run through withLesson: in a film they tell a
// FilmLesson, otherwise a SilentLesson, whose calls are empty, so that the
// timed runs execute the procedure as if it told nothing (a test of a flag
// in a loop that never draws would keep the counters out of registers).
// Lines count from 1 in the order of the sort's LessonText; variables are
// given in the order it names them.

struct FilmLesson {
    // The sort is on that line of its steps, its variables holding these values.
    template <typename... Values> void at(int line, Values... values) const {
        tellLine(line);
        std::size_t slot = 0;
        (tellVariable(slot++, static_cast<int>(values)), ...);
    }
    // The same at a comparison of a[first] with a[second] (-1: a value the
    // sort holds apart).
    template <typename... Values>
    void compare(int line, int first, int second, Values... values) const {
        tellCompared(first, second);
        at(line, values...);
    }
    // The same at a line that moves elements and compares none: no pair is
    // compared now.
    template <typename... Values> void moveAt(int line, Values... values) const {
        tellCompared(0, 0);
        at(line, values...);
    }
    // A landmark of the sort's LessonText stands at that index (0: nowhere).
    void mark(std::size_t slot, int index) const { tellMark(slot, index); }
    // A region of the sort's LessonText spans a[from..to] (from 0: none).
    void region(std::size_t slot, int from, int to) const { tellRegion(slot, from, to); }
    // a[from..to] stand in their final places.
    void finalPlaces(int from, int to) const { tellFinal(from, to); }
};

// The lesson of a sort that plays no film: it tells nothing.
struct SilentLesson {
    template <typename... Values> void at(int, Values...) const {}
    template <typename... Values> void compare(int, int, int, Values...) const {}
    template <typename... Values> void moveAt(int, Values...) const {}
    void mark(std::size_t, int) const {}
    void region(std::size_t, int, int) const {}
    void finalPlaces(int, int) const {}
};

// Runs steps(lesson) with a FilmLesson while graphics are on, with a
// SilentLesson otherwise. The film's branch is marked unlikely: the compiler
// then lays out and allocates registers for the silent steps first (Shell
// Sort's timed run kept a spill in its inner loop without it).
template <typename Steps> inline void withLesson(Steps steps) {
    if (graphicsOn) [[unlikely]] {
        steps(FilmLesson{});
    } else {
        steps(SilentLesson{});
    }
}
