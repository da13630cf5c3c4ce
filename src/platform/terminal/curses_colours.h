#pragma once

#include "platform/terminal/curses_include.h"
#include "platform/text/colour_attribute.h"

// How the 16-colour palette of our cells (CGA order: 0 black, 1 blue,
// 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8..15 the bright
// half) appears on a curses terminal. Everything that draws through curses
// uses these pairs, so the text screen and a terminal film look alike.
//
// Pair numbers go up to 256, beyond the eight bits of COLOR_PAIR(): pass them
// through setcchar() or wattr_set(), never through COLOR_PAIR().

enum class CursesColourMode {
    sixteen,   // pair 1 + fg + 16 * bg for all 256 combinations
    eight,     // 8 colours, bright foregrounds in bold, bright backgrounds lost
    monochrome // no colours: bold and reverse video only
};

// The curses colour number (ANSI order) of a palette index.
constexpr short cursesColour(int paletteIndex) {
    constexpr short ansiOrder[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    return static_cast<short>(ansiOrder[paletteIndex & 7] + (paletteIndex & 8));
}

// The pair of a foreground and background in the sixteen-colour mode.
constexpr short colourPair(int foreground, int background) {
    return static_cast<short>(1 + (foreground & 15) + 16 * (background & 15));
}

// The pair in the eight-colour mode. Terminals of this kind often have only
// 64 pairs (0..63), and pair 0 is always the terminal's default, light grey
// on black: that combination uses pair 0, and its number 8 goes to light
// grey on light grey, which would otherwise need pair 64.
constexpr short eightColourPair(int foreground, int background) {
    const int fg = foreground & 7;
    const int bg = background & 7;
    if (fg == 7 && bg == 0) {
        return 0;
    }
    if (fg == 7 && bg == 7) {
        return 8;
    }
    return static_cast<short>(1 + fg + 8 * bg);
}

// The richest mode a terminal with these capabilities can show.
constexpr CursesColourMode cursesColourModeFor(bool hasColours, int colours, int pairs) {
    if (!hasColours || colours < 8 || pairs < 64) {
        return CursesColourMode::monochrome;
    }
    if (colours >= 16 && pairs > 256) {
        return CursesColourMode::sixteen;
    }
    return CursesColourMode::eight;
}

// Colour pair and video attributes of one cell.
struct CursesLook {
    short pair = 0;
    attr_t attributes = A_NORMAL;
    friend bool operator==(const CursesLook&, const CursesLook&) = default;
};

constexpr CursesLook cursesLook(Attribute attribute, CursesColourMode mode) {
    const int fg = attribute & 0x0F;
    const int bg = (attribute >> 4) & 0x0F;
    const attr_t bold = (fg & 8) != 0 ? A_BOLD : A_NORMAL;
    switch (mode) {
    case CursesColourMode::sixteen:
        return {colourPair(fg, bg), A_NORMAL};
    case CursesColourMode::eight:
        return {eightColourPair(fg, bg), bold};
    case CursesColourMode::monochrome:
        break;
    }
    // Without colours a light background (light grey or any bright colour)
    // shows as reverse video, so dialogs still stand out from the desktop.
    const bool lightBackground = bg == 7 || bg >= 8;
    return {0, bold | (lightBackground ? A_REVERSE : A_NORMAL)};
}

// The mode of the running curses screen (after startCursesColours).
inline CursesColourMode activeCursesColourMode() {
    return cursesColourModeFor(has_colors(), COLORS, COLOR_PAIRS);
}

// Starts colours on the running curses screen and defines every pair of the
// mode it supports; returns that mode.
inline CursesColourMode startCursesColours() {
    if (!has_colors() || start_color() == ERR) {
        return CursesColourMode::monochrome;
    }
    const CursesColourMode mode = activeCursesColourMode();
    const int colours = mode == CursesColourMode::sixteen ? 16 : 8;
    if (mode == CursesColourMode::monochrome) {
        return mode;
    }
    for (int bg = 0; bg < colours; ++bg) {
        for (int fg = 0; fg < colours; ++fg) {
            const short pair =
                mode == CursesColourMode::sixteen ? colourPair(fg, bg) : eightColourPair(fg, bg);
            if (pair != 0) {
                init_pair(pair, cursesColour(fg), cursesColour(bg));
            }
        }
    }
    return mode;
}
