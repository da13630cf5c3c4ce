#pragma once

// The character a terminal cell shows for a screen cell's character: itself
// when it takes exactly one column in the current locale, else '?', so that a
// wide, combining or control character can never shift the rest of a line.
wchar_t terminalGlyph(char32_t character);
