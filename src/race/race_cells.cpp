/*
 * Lays out one tick of a race in a grid of character cells. drawRaceCells first moves the teaching
 * records to the tick, and the helpers then read them as they stand, so none of them may run
 * before showTick. The chosen pane's panel takes its lines off the area before the panes are laid
 * out in what remains. The ranking comes last because it covers the cells beneath it.
 */
#include "race/race_cells.h"

#include "platform/text/utf8.h"
#include "race/race_layout.h"
#include "screen/lesson_bars.h"
#include "screen/lesson_cells.h"
#include "screen/lesson_look.h"
#include "screen/view_text.h"

#include <algorithm>

namespace {

// The chosen pane's title stands on the colour of the line running in its
// steps' panel.
void drawPane(Race& race, std::size_t tick, std::size_t index, ViewBox box, bool chosen,
              gfx::CellGrid& cells) {
    PaneRecording& pane = race.pane(index);
    // For a box at column 1 that is 39 wide, end is 39: the highlight fills columns 1 to 38 and
    // column 39 stays blank.
    const int end = box.left + box.width - 1; // a blank column between panes
    const int place = race.timeline().placeAt(index, tick);
    const int background = chosen ? lessonColour::highlight : lessonColour::background;
    for (int column = box.left; chosen && column < end; ++column) {
        cells.at(column, box.top).background = static_cast<std::uint8_t>(background);
    }
    putText(cells, box.left, box.top, paneTitle(pane, place),
            place > 0 ? lessonColour::compared : lessonColour::text, background, end);
    putText(cells, box.left, box.top + 1, paneCounts(race.stepAt(index, tick), box.width - 1),
            lessonColour::dimText, lessonColour::background, end);
    // The title and the counts use the two top lines, so a box of 4 lines leaves 2 for the bars,
    // and a lower one shows the texts alone.
    if (box.height > 3) {
        drawLessonBars(cells, pane.lesson(), pane.lessonText(),
                       {box.left, box.top + 2, box.width - 1, box.height - 2});
    }
}

void drawCode(PaneRecording& pane, ViewBox box, gfx::CellGrid& cells) {
    putText(cells, 1, box.top, pane.entry().label, lessonColour::text);
    // One line of the panel goes to the label and one to the variables, hence height - 2 for the
    // steps: 5 of 7 lines. The variables follow at the line handed back.
    const int after =
        drawLessonSteps(cells, pane.lesson(), pane.lessonText(), box.top + 1, box.height - 2);
    putText(cells, 1, after, variablesLine(pane.lesson(), pane.lessonText()),
            lessonColour::compared);
}

// Counts characters, not bytes: an umlaut takes two bytes in UTF-8 and would make the box too
// wide.
int widthOf(const std::string& text) {
    return static_cast<int>(decodeUtf8(text).size());
}

// The ranking in a box of its own, centred in the area.
void drawRanking(const Race& race, ViewBox area, gfx::CellGrid& cells) {
    const std::vector<std::string> lines = rankingLines(race);
    int widest = widthOf(rankingPrompt);
    for (const std::string& line : lines) {
        widest = std::max(widest, widthOf(line));
    }
    // Two columns stay free on either side of the widest text. In height, 3 ranking lines ask for
    // 7: the title, the 3 lines, two blank ones and the prompt. The area limits both.
    const int width = std::min(area.width, widest + 4);
    const int height = std::min(area.height, static_cast<int>(lines.size()) + 4);
    const ViewBox box{area.left + (area.width - width) / 2, area.top + (area.height - height) / 2,
                      width, height};
    for (int line = box.top; line < box.top + box.height; ++line) {
        for (int column = box.left; column < box.left + box.width; ++column) {
            cells.at(column, line) = {U' ', lessonColour::text, lessonColour::highlight};
        }
    }
    const int end = box.left + box.width - 1;
    putText(cells, box.left + 2, box.top, rankingTitle, lessonColour::compared,
            lessonColour::highlight, end);
    // Stops before the prompt's line: in a box of 5 lines, only 3 ranking lines fit between title
    // and prompt.
    for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) + 2 < box.height; ++i) {
        putText(cells, box.left + 2, box.top + 1 + static_cast<int>(i), lines[i],
                lessonColour::text, lessonColour::highlight, end);
    }
    putText(cells, box.left + 2, box.top + box.height - 1, rankingPrompt, lessonColour::dimText,
            lessonColour::highlight, end);
}

} // namespace

void drawRaceCells(Race& race, std::size_t tick, const RaceViewChoice& choice,
                   gfx::CellGrid& cells) {
    // A fresh grid of the same size drops whatever the last drawing left in the cells.
    cells = gfx::CellGrid(cells.size());
    const int columns = cells.size().columns;
    const int lines = cells.size().lines;
    // Below this size the layout has no room, so only the name is drawn and the teaching records
    // stay where they were.
    if (lines < 4 || columns < 10) {
        putText(cells, 0, 0, choice.status.name, lessonColour::text);
        return;
    }
    race.showTick(tick);
    const int nameEnd = putText(cells, 1, 0, choice.status.name, lessonColour::text);
    putText(cells, nameEnd + 3, 0, fittingText(choice.status.items, columns - nameEnd - 4),
            lessonColour::compared);
    putText(cells, 1, lines - 1, fittingText(choice.status.keys, columns - 2),
            lessonColour::dimText);
    ViewBox area{1, 1, columns - 1, lines - 2};
    if (choice.chosenPane >= 0 && choice.chosenPane < static_cast<int>(race.paneCount())) {
        PaneRecording& chosen = race.pane(static_cast<std::size_t>(choice.chosenPane));
        // The steps plus a line each for label and variables, but at most half the area, so that
        // the panes keep the rest: 10 steps in an area of 20 lines get 10 lines, not 12.
        const int codeLines = std::min(chosen.lessonText().lineCount() + 2, area.height / 2);
        area.height -= codeLines;
        drawCode(chosen, {0, area.top + area.height, columns, codeLines}, cells);
    }
    const PaneGrid grid = paneGridFor(static_cast<int>(race.paneCount()));
    for (std::size_t i = 0; i < race.paneCount(); ++i) {
        drawPane(race, tick, i, paneBox(grid, static_cast<int>(i), area),
                 static_cast<int>(i) == choice.chosenPane, cells);
    }
    if (race.isFinalTick(tick)) {
        drawRanking(race, {1, 1, columns - 2, lines - 2}, cells);
    }
}
