#pragma once

// The ncursesw interface with its wide-character functions and without the
// function-like macros (clear(), erase(), move(), timeout() ...) that would
// replace ordinary member names of the same spelling. Every file of ours that
// talks to curses includes it through this header.
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS
#endif
#include <curses.h>
