#pragma once

#include "platform/display/cell_grid.h"
#include "platform/display/film_status.h"
#include "screen/lesson_model.h"
#include "screen/lesson_text.h"

// The teaching view drawn in a terminal's cells: the name and the status in
// the first line, a bar per element in block characters (several elements
// to a column where the terminal is narrower than their count, the one that
// tells most giving its colour), the band of the regions, the legend, the
// algorithm's steps with the line now running marked, its variables, and
// the key help in the last line. Every cell is drawn anew.
void drawLessonCells(const LessonModel& model, const LessonText& text,
                     const gfx::FilmStatus& status, gfx::CellGrid& cells);

// The algorithm's steps from that line on, at most that many lines, the
// line now running marked across the whole width; returns the line after.
int drawLessonSteps(gfx::CellGrid& cells, const LessonModel& model, const LessonText& text, int top,
                    int lines);
