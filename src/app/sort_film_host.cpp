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
    std::vector<Event> events;
    for (const gfx::KeyPress& key : deviceKeys) {
        events.push_back(toKeyEvent(key));
    }
    if (stage_.pollTerminal) {
        for (const Event& event : stage_.pollTerminal()) {
            events.push_back(event);
        }
    }
    return routeFilmInput(app_, events);
}

bool SortFilmHost::drawView(const gfx::FilmView& view, gfx::FrameBuffer& pixels) {
    if (lessonText_ == nullptr) {
        return false;
    }
    lesson_.showAt(view.mark);
    drawLessonPicture(lesson_, *lessonText_, filmStatusText(name_, view, lessonText_ != nullptr),
                      pixels);
    return true;
}

bool SortFilmHost::drawView(const gfx::FilmView& view, gfx::CellGrid& cells) {
    if (lessonText_ == nullptr) {
        return false;
    }
    lesson_.showAt(view.mark);
    drawLessonCells(lesson_, *lessonText_, filmStatusText(name_, view, lessonText_ != nullptr),
                    cells);
    return true;
}
