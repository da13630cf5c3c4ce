#include "platform/display/film_status.h"

namespace gfx {

std::string statusLine(const FilmStatus& status) {
    std::string line = status.name;
    for (const std::string& item : status.items) {
        line += line.empty() ? "" : " – ";
        line += item;
    }
    if (!status.help.empty()) {
        line += line.empty() ? "(" : "   (";
        line += status.help + ")";
    }
    return line;
}

} // namespace gfx
