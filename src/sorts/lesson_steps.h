#pragma once

#include "screen/lesson.h"
#include "screen/sort_screen.h"

#include <cstddef>

// What a sort tells its teaching view (screen/lesson.h) at the lines that
// already count or draw, only while it plays a film: without graphics each
// is the test of a flag. Lines count from 1 in the order of the sort's
// LessonText; variables are given in the order it names them.

namespace lessondetail {
template <typename... Values> void tellVariables(Values... values) {
    std::size_t slot = 0;
    (tellVariable(slot++, static_cast<int>(values)), ...);
}
} // namespace lessondetail

// The sort is on that line of its steps, its variables holding these values.
template <typename... Values> inline void lessonAt(int line, Values... values) {
    if (graphicsOn) {
        tellLine(line);
        lessondetail::tellVariables(values...);
    }
}

// The same at a comparison of a[first] with a[second] (-1: a value the sort
// holds apart).
template <typename... Values>
inline void lessonCompare(int line, int first, int second, Values... values) {
    if (graphicsOn) {
        tellCompared(first, second);
        lessonAt(line, values...);
    }
}

// A landmark of the sort's LessonText stands at that index (0: nowhere).
inline void lessonMark(std::size_t slot, int index) {
    if (graphicsOn) {
        tellMark(slot, index);
    }
}

// A region of the sort's LessonText spans a[from..to] (from 0: none).
inline void lessonRegion(std::size_t slot, int from, int to) {
    if (graphicsOn) {
        tellRegion(slot, from, to);
    }
}

// a[from..to] stand in their final places.
inline void lessonFinal(int from, int to) {
    if (graphicsOn) {
        tellFinal(from, to);
    }
}
