#pragma once

// Makes graphics mode show its film in the terminal whenever no window can
// be opened (no display, say over SSH), provided the text screen runs in a
// terminal through curses; without one graphics mode stays headless.
namespace gfx {

void installTerminalFilm();

} // namespace gfx
