#pragma once

#include <string>
#include <string_view>

// Labels mark their hot letter between tildes ("~S~tart"); the tildes are not
// shown and the marked part is drawn highlighted.

// The label without its tildes, as UTF-8.
std::string withoutTildes(std::string_view label);
// Number of cells the label takes on screen.
int hotTextWidth(std::string_view label);
// The first marked character, case-folded; 0 for a label without one.
char32_t hotLetter(std::string_view label);
// Upper case of Latin letters (ASCII and the German umlauts), for comparing
// hot letters with typed keys; other characters are returned unchanged.
char32_t foldCase(char32_t c);
