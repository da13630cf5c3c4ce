#pragma once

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

// Commands of the first and the last page button of the information dialog.
inline constexpr int firstTextPageCommand = 102;
inline constexpr int lastTextPageCommand = 113;

// The page a page button shows (commands 102 to 113). Every entry is set, so
// the page holds nothing but that page's texts; any other command gives a page
// whose entries are all empty.
TextPage textPageFor(int command);
