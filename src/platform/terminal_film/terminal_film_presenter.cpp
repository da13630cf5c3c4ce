/*
 * Draws a frame buffer through two cell grids: next_ takes the cells sampled from the picture,
 * shown_ holds what was last put, and a cell goes to the writer only where the two differ. present
 * settles the size, chooses between full and partial sampling, draws the picture, then the note,
 * and flushes at most once. Partial sampling relies on next_ keeping earlier samples and on
 * sampledChange_ holding the change count they were taken at.
 */
#include "platform/terminal_film/terminal_film_presenter.h"

#include "platform/terminal_film/cell_sampler.h"
#include "platform/text/utf8.h"

#include <vector>

namespace gfx {

namespace {
// The note as the text screen's status line: black on light grey.
constexpr std::uint8_t noteForeground = 0;
constexpr std::uint8_t noteBackground = 7;

// The part of the terminal the picture may take: all of it, or all but the
// last line when there is a note.
TerminalSize pictureArea(TerminalSize size, const std::string& note) {
    // Of 25 lines a note leaves the picture 24; a single line stays with the picture, and
    // writeNote leaves the note out.
    if (!note.empty() && size.lines > 1) {
        --size.lines;
    }
    return size;
}

// The cells of the picture the tiles changed since that change can alter.
std::vector<bool> cellsToSample(const FrameBuffer& buffer, const FilmLayout& layout,
                                std::uint64_t sinceChange) {
    std::vector<bool> marked(static_cast<std::size_t>(layout.columns * layout.lines), false);
    for (int ty = 0; ty < buffer.tilesHigh(); ++ty) {
        for (int tx = 0; tx < buffer.tilesWide(); ++tx) {
            // With sinceChange at 7, a tile last changed at 7 is already in next_ and is passed
            // over; one at 8 is marked.
            if (buffer.tileChange(tx, ty) <= sinceChange) {
                continue;
            }
            const int left = tx * changeTileSize;
            const int top = ty * changeTileSize;
            const CellRange range = cellsShowing(layout, left, top, left + changeTileSize - 1,
                                                 top + changeTileSize - 1);
            for (int line = range.top; line < range.bottom; ++line) {
                for (int column = range.left; column < range.right; ++column) {
                    marked[static_cast<std::size_t>(line * layout.columns + column)] = true;
                }
            }
        }
    }
    return marked;
}
} // namespace

void TerminalFilmPresenter::blank() {
    startOver(writer_.size());
    writer_.flush();
}

// Both grids start blank like the cleared terminal. Clearing shownNote_ makes a note that is still
// set count as changed, so present draws it again.
void TerminalFilmPresenter::startOver(TerminalSize size) {
    writer_.clear();
    shown_ = CellGrid(size);
    next_ = CellGrid(size);
    shownKnown_ = true;
    shownNote_.clear();
}

void TerminalFilmPresenter::present(const FrameBuffer& buffer) {
    const TerminalSize size = writer_.size();
    bool written = false;
    bool all = false;
    if (!shownKnown_ || shown_.size() != size) {
        startOver(size);
        // The clearing must be flushed even if no cell differs from blank.
        written = true;
        all = true;
    }
    const std::string& note = note_;
    if (note != shownNote_) {
        next_ = CellGrid(size); // the picture moves: every cell anew
        all = true;
    }
    // The call stands left of the || because it must run even when written is already true.
    written = presentCells(buffer, all) || written;
    written = writeNote(note) || written;
    sampledChange_ = buffer.changeCount();
    if (written || writer_.flushDue()) {
        writer_.flush();
    }
}

bool TerminalFilmPresenter::presentCells(const FrameBuffer& buffer, bool all) {
    const TerminalSize area = pictureArea(shown_.size(), note_);
    const FilmLayout layout = filmLayout(area);
    if (all) {
        sampleCellRange(buffer, layout, {0, 0, layout.columns, layout.lines}, next_);
        bool written = false;
        // Goes over the whole area, not just the layout, so that the margins lose what an earlier
        // layout or note left there.
        for (int line = 0; line < area.lines; ++line) {
            for (int column = 0; column < area.columns; ++column) {
                written = writeChanged(column, line) || written;
            }
        }
        return written;
    }
    const std::vector<bool> marked = cellsToSample(buffer, layout, sampledChange_);
    bool written = false;
    for (int line = 0; line < layout.lines; ++line) {
        const auto isMarked = [&](int column) {
            // The bound ends a run at the line's edge; without it the index would reach the next
            // line's marks.
            return column < layout.columns &&
                   marked[static_cast<std::size_t>(line * layout.columns + column)];
        };
        for (int column = 0; column < layout.columns; ++column) {
            if (!isMarked(column)) {
                continue;
            }
            int end = column;
            while (isMarked(end)) {
                ++end;
            }
            sampleCellRange(buffer, layout, {column, line, end, line + 1}, next_);
            // Marks at 3, 4 and 5 give end 6 and one sampling call; column leaves here at 6, known
            // to be unmarked, and the outer loop goes on at 7.
            for (; column < end; ++column) {
                written = writeChanged(layout.left + column, layout.top + line) || written;
            }
        }
    }
    return written;
}

bool TerminalFilmPresenter::writeChanged(int column, int line) {
    const FilmCell& cell = next_.at(column, line);
    if (shown_.at(column, line) == cell) {
        return false;
    }
    writer_.put(column, line, cell);
    shown_.at(column, line) = cell;
    return true;
}

bool TerminalFilmPresenter::writeNote(const std::string& note) {
    if (note == shownNote_) {
        return false;
    }
    shownNote_ = note;
    const TerminalSize size = shown_.size();
    // For an emptied note presentCells has already redrawn the last line as part of the picture's
    // area.
    if (note.empty() || size.lines < 2) {
        return false;
    }
    const std::u32string text = decodeUtf8(note);
    const int line = size.lines - 1;
    for (int column = 0; column < size.columns; ++column) {
        const std::size_t at = static_cast<std::size_t>(column);
        next_.at(column, line) =
            FilmCell{at < text.size() ? text[at] : U' ', noteForeground, noteBackground};
        writeChanged(column, line);
    }
    return true;
}

// Stays true until present or blank takes over the new size.
bool TerminalFilmPresenter::pumpEvents() {
    return writer_.size() != shown_.size();
}

} // namespace gfx
