/*
 * Each function here fetches the record bound to the running film and returns without effect if
 * there is none. Most write through live(), which first brings the record back to its newest
 * position; such writes enter the journal only at the model's next mark() or step back, while
 * setFinal() notes its changes at once.
 */
#include "screen/lesson.h"

#include "screen/sort_film.h"

void tellLine(int line) {
    if (LessonModel* lesson = sortLesson()) {
        lesson->live().line = static_cast<std::int16_t>(line);
    }
}

void tellVariable(std::size_t slot, int value) {
    // The slot is checked before it indexes a fixed array; one out of range is ignored.
    if (LessonModel* lesson = sortLesson(); lesson != nullptr && slot < lessonVariableSlots) {
        LessonState& state = lesson->live();
        state.variables[slot] = value;
        state.variableSet[slot] = true;
    }
}

void tellCompared(int first, int second) {
    if (LessonModel* lesson = sortLesson()) {
        lesson->live().compared = {static_cast<std::int16_t>(first),
                                   static_cast<std::int16_t>(second)};
    }
}

void tellMark(std::size_t slot, int index) {
    if (LessonModel* lesson = sortLesson(); lesson != nullptr && slot < lessonMarkSlots) {
        lesson->live().marks[slot] = static_cast<std::int16_t>(index);
    }
}

void tellRegion(std::size_t slot, int from, int to) {
    if (LessonModel* lesson = sortLesson(); lesson != nullptr && slot < lessonRegionSlots) {
        lesson->live().regions[slot] = {static_cast<std::int16_t>(from),
                                        static_cast<std::int16_t>(to)};
    }
}

void tellFinal(int from, int to) {
    if (LessonModel* lesson = sortLesson()) {
        lesson->setFinal(from, to);
    }
}
