/*
 * Supplies the film of a single sort with its status text, its key commands and its teaching view.
 * The two drawing methods work alike, one for pixels and one for cells: without a lesson text they
 * draw nothing and return false, otherwise they move the lesson record to the mark on view and
 * draw it.
 */
#include "app/sort_film_host.h"

#include "app/film_input.h"
#include "app/film_keys.h"
#include "app/film_status_text.h"
#include "screen/lesson_cells.h"
#include "screen/lesson_picture.h"

gfx::FilmStatus SortFilmHost::status(const gfx::FilmView& view) {
    return filmStatusText(name_, view, lessonText_ != nullptr);
}

std::vector<gfx::FilmCommand> SortFilmHost::input(std::span<const gfx::KeyPress> deviceKeys) {
    const std::vector<Event> events = filmKeyEvents(deviceKeys, stage_.pollTerminal);
    return routeFilmInput(app_, events, stage_.escapeEnds);
}

bool SortFilmHost::drawView(const gfx::FilmView& view, gfx::FrameBuffer& pixels) {
    if (lessonText_ == nullptr) {
        return false;
    }
    // Must come before the drawing, which reads the record: the film may be showing an earlier
    // mark than the one the sort has reached.
    lesson_.showAt(view.mark);
    drawLessonPicture(lesson_, *lessonText_, filmStatusText(name_, view, lessonText_ != nullptr),
                      pixels, labels_);
    return true;
}

bool SortFilmHost::drawView(const gfx::FilmView& view, gfx::CellGrid& cells) {
    if (lessonText_ == nullptr) {
        return false;
    }
    lesson_.showAt(view.mark);
    drawLessonCells(lesson_, *lessonText_, filmStatusText(name_, view, lessonText_ != nullptr),
                    cells, labels_);
    return true;
}
