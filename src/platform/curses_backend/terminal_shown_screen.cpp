/*
 * Compares the new screen with a stored copy cell by cell, updating the copy along the way and
 * joining neighbouring changes into runs.
 */
#include "platform/curses_backend/terminal_shown_screen.h"

std::vector<CellRun> TerminalShownScreen::update(const ScreenBuffer& next) {
    std::vector<CellRun> runs;
    for (int y = 0; y < ScreenBuffer::height; ++y) {
        for (int x = 0; x < ScreenBuffer::width; ++x) {
            if (valid_ && shown_.at(x, y) == next.at(x, y)) {
                continue;
            }
            if (!runs.empty() && runs.back().y == y && runs.back().x + runs.back().length == x) {
                ++runs.back().length;
            } else {
                runs.push_back({y, x, 1});
            }
            shown_.at(x, y) = next.at(x, y);
        }
    }
    valid_ = true;
    return runs;
}
