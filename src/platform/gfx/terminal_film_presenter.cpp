/*
 * Samples the buffer into a grid of cells and writes those that differ from the grid last shown.
 */
#include "platform/gfx/terminal_film_presenter.h"

#include "platform/gfx/cell_sampler.h"

namespace gfx {

void TerminalFilmPresenter::present(const FrameBuffer& buffer) {
    const TerminalSize size = writer_.size();
    bool written = false;
    if (!shownKnown_ || shown_.size() != size) {
        writer_.clear();
        // The new grid has to match the cleared terminal, because the loop below skips cells equal
        // to it.
        shown_ = CellGrid(size);
        shownKnown_ = true;
        written = true;
    }
    const CellGrid next = sampleCells(buffer, size);
    for (int line = 0; line < size.lines; ++line) {
        for (int column = 0; column < size.columns; ++column) {
            const FilmCell& cell = next.at(column, line);
            if (shown_.at(column, line) != cell) {
                writer_.put(column, line, cell);
                shown_.at(column, line) = cell;
                written = true;
            }
        }
    }
    if (written) {
        writer_.flush();
    }
}

bool TerminalFilmPresenter::pumpEvents() {
    // Stays true on repeated calls until a present takes over the new size.
    return writer_.size() != shown_.size();
}

} // namespace gfx
