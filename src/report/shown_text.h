#pragma once

#include <string>

// Text from outside (an argument, a path) as a message may show it on a
// terminal: control characters (C0, DEL and C1) and bytes that are no UTF-8
// are shown as escapes ("\e", "\n", "\t", "\x07", "\u009b", "\xff"), so that
// nothing of it acts on the terminal. Everything else stays as it is.
std::string shownText(const std::string& text);

// The same in German quotation marks: „text“.
std::string quotedText(const std::string& text);
