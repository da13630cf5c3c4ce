#pragma once

#include <string>
#include <vector>

namespace gfx {

// The status text of a film, put together by the program from a view: the
// film's name, the items of its status and a short key help. A device shows
// it beside the picture, never in it.
struct FilmStatus {
    std::string name;
    std::vector<std::string> items;
    std::string help;
    // Whether a device that must take room from the picture for the status
    // shows it; a window's title shows it anyway.
    bool wanted = false;
    friend bool operator==(const FilmStatus&, const FilmStatus&) = default;
};

// The status in one line: the name and the items joined by " – ", the help
// in brackets after them.
std::string statusLine(const FilmStatus& status);

} // namespace gfx
