/*
 * Keeps one note for the whole program, empty until set and replaced whole.
 */
#include "platform/gfx/film_note.h"

namespace gfx {

namespace {
std::string& note() {
    static std::string text;
    return text;
}
} // namespace

void setFilmNote(std::string text) {
    note() = std::move(text);
}

const std::string& filmNote() {
    return note();
}

} // namespace gfx
