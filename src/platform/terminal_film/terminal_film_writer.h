#pragma once

#include "platform/display/cell_grid.h"

namespace gfx {

// Where the film in the terminal writes its cells: curses, or a test's record.
class TerminalFilmWriter {
  public:
    virtual ~TerminalFilmWriter() = default;
    // The terminal's size now; a writer to a real terminal follows a change
    // of its size here.
    virtual TerminalSize size() = 0;
    // Blanks the whole terminal.
    virtual void clear() = 0;
    virtual void put(int column, int line, const FilmCell& cell) = 0;
    // Shows what was cleared and put since the last flush.
    virtual void flush() = 0;
    // True if the writer holds something of its own for the next flush.
    virtual bool flushDue() const { return false; }
};

} // namespace gfx
