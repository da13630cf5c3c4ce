/*
 * Copies a ready-made cell grid to the terminal, using shown_ as the record of what was last put
 * there to write differences only.
 */
#include "platform/terminal_film/terminal_view_presenter.h"

#include <algorithm>

namespace gfx {

void TerminalViewPresenter::present(const FrameBuffer& /*picture*/) {
    const TerminalSize size = writer_.size();
    bool written = false;
    if (!shownKnown_ || shown_.size() != size) {
        writer_.clear();
        shown_ = CellGrid(size);
        shownKnown_ = true;
        // The blanking needs a flush even when there is no view or no cell differs.
        written = true;
    }
    if (view_ != nullptr) {
        // The view may still have the old size after a resize, so only the part common to both
        // grids is read and written.
        const int columns = std::min(size.columns, view_->size().columns);
        const int lines = std::min(size.lines, view_->size().lines);
        for (int line = 0; line < lines; ++line) {
            for (int column = 0; column < columns; ++column) {
                const FilmCell& cell = view_->at(column, line);
                if (shown_.at(column, line) != cell) {
                    writer_.put(column, line, cell);
                    shown_.at(column, line) = cell;
                    written = true;
                }
            }
        }
    }
    if (written) {
        writer_.flush();
    }
}

bool TerminalViewPresenter::pumpEvents() {
    return writer_.size() != shown_.size();
}

} // namespace gfx
