#pragma once

#include <cstddef>

// What a sort tells its film's teaching view beyond its marks, at the lines
// that already count or draw: the line of its steps it is on, its index
// variables, the pair it compares, its landmarks and regions (by the slots
// its LessonText names), the part known to be in its final place. Each
// reaches the record bound with the film (screen/sort_film.h) and does
// nothing without one; the sorts call them through sorts/lesson_steps.h,
// only with graphics on.
void tellLine(int line);
void tellVariable(std::size_t slot, int value);
// The two indices compared now; -1 for a value the procedure holds apart.
void tellCompared(int first, int second);
void tellMark(std::size_t slot, int index);
void tellRegion(std::size_t slot, int from, int to);
void tellFinal(int from, int to);
