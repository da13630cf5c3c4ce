#pragma once

#include <string>

namespace gfx {

// A one-line note that the film in the terminal shows in its last line, to
// say why the film is not in its window; empty: no note, and the picture
// takes the whole terminal.
void setFilmNote(std::string note);
const std::string& filmNote();

} // namespace gfx
