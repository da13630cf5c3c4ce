#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gfx {

// One item of a film's status, and how much it matters where there is no
// room for all: the items of the highest rank are left out first.
struct StatusItem {
    std::string text;
    int rank = 0;
    friend bool operator==(const StatusItem&, const StatusItem&) = default;
};

// The status text of a film, put together by the program from a view: the
// film's name, the items of its status and a short help of its keys. A
// device shows it beside the picture, never in it.
struct FilmStatus {
    std::string name;
    std::vector<StatusItem> items;
    std::vector<StatusItem> keys;
    friend bool operator==(const FilmStatus&, const FilmStatus&) = default;
};

// The status in one line: the name and the items joined by " – ", the keys
// joined by " · " in brackets after them.
std::string statusLine(const FilmStatus& status);

// The texts of the items that fit in that many columns when joined by the
// separator: whole items in their order, those of the highest rank left
// out first (of equal rank, the last first). Columns are characters.
std::vector<std::string> fittingItems(const std::vector<StatusItem>& items,
                                      const std::string& separator, int columns);
// The same where fits says whether a joined line fits.
std::vector<std::string> fittingItems(const std::vector<StatusItem>& items,
                                      const std::string& separator,
                                      const std::function<bool(const std::string&)>& fits);

// The texts joined by the separator.
std::string joinedItems(const std::vector<std::string>& texts, const std::string& separator);

} // namespace gfx
