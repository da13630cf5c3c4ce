/*
 * Wraps another film writer and keeps the bottom lines of its terminal for a status. size reports
 * only what is left for the picture, so a status that appears or empties looks like a resize to
 * the presenter above, whose clearing makes the status due again. show and clear only set
 * statusDue_; flush does the writing.
 */
#include "platform/terminal_film/terminal_film_status_line.h"

#include "platform/text/utf8.h"

#include <algorithm>

namespace gfx {

namespace {
// The items, and the key help below them.
constexpr int linesOfStatus = 2;

// Cuts or pads to exactly the line's width, which writeLine relies on when it indexes the text. A
// negative width counts as 0 instead of wrapping to a huge size.
std::u32string fitted(std::u32string text, int columns) {
    text.resize(static_cast<std::size_t>(std::max(columns, 0)), U' ');
    return text;
}
} // namespace

std::u32string terminalStatusText(const FilmStatus& status, int columns) {
    std::string line = status.name;
    const std::string separator = " – ";
    // Counted in characters, not bytes: a name of 5 and the separator's 3 leave 32 of 40 columns.
    const int room = columns - static_cast<int>(decodeUtf8(line + separator).size());
    const std::string items = joinedItems(fittingItems(status.items, separator, room), separator);
    if (!items.empty()) {
        line += line.empty() ? items : separator + items;
    }
    return fitted(decodeUtf8(line), columns);
}

std::u32string terminalKeysText(const FilmStatus& status, int columns) {
    return fitted(decodeUtf8(joinedItems(fittingItems(status.keys, " · ", columns), " · ")),
                  columns);
}

bool TerminalFilmStatusLine::show(const FilmStatus& status) {
    if (status == status_) {
        return false;
    }
    status_ = status;
    statusDue_ = true;
    return true;
}

TerminalSize TerminalFilmStatusLine::size() {
    TerminalSize size = terminal_.size();
    size.lines -= statusLines(size);
    return size;
}

void TerminalFilmStatusLine::clear() {
    terminal_.clear();
    statusDue_ = true;
}

void TerminalFilmStatusLine::put(int column, int line, const FilmCell& cell) {
    terminal_.put(column, line, cell);
}

void TerminalFilmStatusLine::flush() {
    if (statusDue_) {
        writeStatus();
    }
    terminal_.flush();
}

// The lines the status takes: none before the first status or for an empty
// one, and never the
// picture's last line.
int TerminalFilmStatusLine::statusLines(TerminalSize terminal) const {
    // 25 lines give 2 to the status, 2 lines give 1, and 1 or 0 give none.
    return status_ && *status_ != FilmStatus{} ? std::clamp(terminal.lines - 1, 0, linesOfStatus)
                                               : 0;
}

void TerminalFilmStatusLine::writeStatus() {
    // Reset even if no line is free, or flushDue would stay true and cause a flush at each
    // present.
    statusDue_ = false;
    const TerminalSize size = terminal_.size();
    const int lines = statusLines(size);
    if (lines == 0) {
        return;
    }
    const int first = size.lines - lines;
    writeLine(first, terminalStatusText(*status_, size.columns), size.columns);
    // With a single line the name and items win over the key help.
    if (lines > 1) {
        writeLine(first + 1, terminalKeysText(*status_, size.columns), size.columns);
    }
}

void TerminalFilmStatusLine::writeLine(int line, const std::u32string& text, int columns) {
    for (int column = 0; column < columns; ++column) {
        terminal_.put(
            column, line,
            FilmCell{text[static_cast<std::size_t>(column)], statusForeground, statusBackground});
    }
}

} // namespace gfx
