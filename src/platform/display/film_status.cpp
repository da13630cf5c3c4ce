/*
 * Turns a film's status into text, either as one full line or as the items that fit a given room.
 * The fit is tested on the joined text, so separators take up room too, and one item is dropped at
 * a time until the rest passes.
 */
#include "platform/display/film_status.h"

#include "platform/text/utf8.h"

#include <algorithm>

namespace gfx {

namespace {
std::vector<std::string> textsOf(const std::vector<StatusItem>& items) {
    std::vector<std::string> texts;
    for (const StatusItem& item : items) {
        texts.push_back(item.text);
    }
    return texts;
}

int widthOf(const std::string& text) {
    // Counts code points: "–" is one column, though three bytes in UTF-8.
    return static_cast<int>(decodeUtf8(text).size());
}
} // namespace

std::string joinedItems(const std::vector<std::string>& texts, const std::string& separator) {
    std::string line;
    for (const std::string& text : texts) {
        line += line.empty() ? "" : separator;
        line += text;
    }
    return line;
}

std::string statusLine(const FilmStatus& status) {
    std::vector<std::string> parts{status.name};
    for (const StatusItem& item : status.items) {
        parts.push_back(item.text);
    }
    if (status.name.empty()) {
        parts.erase(parts.begin());
    }
    std::string line = joinedItems(parts, " – ");
    if (!status.keys.empty()) {
        // Name "A", item "3" and key "Esc" give "A – 3   (Esc)"; with keys alone the line starts
        // at the bracket.
        line += line.empty() ? "(" : "   (";
        line += joinedItems(textsOf(status.keys), " · ") + ")";
    }
    return line;
}

std::vector<std::string> fittingItems(const std::vector<StatusItem>& items,
                                      const std::string& separator, int columns) {
    return fittingItems(items, separator,
                        [columns](const std::string& line) { return widthOf(line) <= columns; });
}

std::vector<std::string> fittingItems(const std::vector<StatusItem>& items,
                                      const std::string& separator,
                                      const std::function<bool(const std::string&)>& fits) {
    std::vector<StatusItem> kept = items;
    // Ranks 0, 2, 2, 1 lose the third item, then the second, then the fourth. If nothing fits, the
    // result is empty.
    while (!kept.empty() && !fits(joinedItems(textsOf(kept), separator))) {
        // The last of the highest rank goes.
        auto leaving = kept.begin();
        for (auto item = kept.begin(); item != kept.end(); ++item) {
            // Equality moves the choice on to the later item; a plain "greater" would drop the
            // first of equals.
            if (item->rank >= leaving->rank) {
                leaving = item;
            }
        }
        kept.erase(leaving);
    }
    return textsOf(kept);
}

} // namespace gfx
