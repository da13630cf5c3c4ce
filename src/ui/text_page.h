#pragma once

#include "model/info_page.h"

#include <array>
#include <string>

// One information page: entry 0 is the title, entries 1 to 20 are the lines
// from top to bottom. An empty entry is a blank line. Texts are UTF-8; a line
// holds at most textPageMaxWidth characters, so no line ever needs wrapping.
struct TextPage {
    std::array<std::string, 21> entries;
};

inline constexpr int textPageLineCount = 20;
inline constexpr int textPageMaxWidth = 74;

// The texts of a page of the information dialog. Every entry is set, so the
// page holds nothing but that page's texts; the author dialog, which is no
// text page, gives a page whose entries are all empty.
TextPage textPageFor(InfoPage page);
