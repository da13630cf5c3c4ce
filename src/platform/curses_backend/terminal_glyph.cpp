/*
 * Replaces whatever would not fill exactly one column, as wcwidth judges it.
 */
#include "platform/curses_backend/terminal_glyph.h"

#include <cwchar>

wchar_t terminalGlyph(char32_t character) {
    // wcwidth gives 0 for NUL, which would otherwise come out as '?'.
    if (character == U'\0') {
        return L' ';
    }
    const auto wide = static_cast<wchar_t>(character);
    return ::wcwidth(wide) == 1 ? wide : L'?';
}
