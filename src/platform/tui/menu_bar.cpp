/*
 * Draws a row of entries and turns a click or an Alt key into a command. Drawing and entryAt both
 * start at firstColumn and advance by entryWidth, so they must change together or clicks would hit
 * the wrong entry. Pre-processing is switched on so that the bar sees keys before the focused
 * view.
 */
#include "platform/tui/menu_bar.h"

#include "platform/tui/hot_text.h"
#include "platform/tui/palette.h"

namespace {
constexpr int firstColumn = 1;
// The text of an entry and the blank on either side.
int entryWidth(const MenuEntry& entry) {
    return hotTextWidth(entry.text) + 2;
}
} // namespace

MenuBar::MenuBar(const Rect& bounds, std::vector<MenuEntry> entries)
    : View(bounds), entries_(std::move(entries)) {
    setPreProcess(true);
}

void MenuBar::draw(Canvas& canvas) const {
    canvas.fill({0, 0, width(), height()}, U' ', palette::menuNormal);
    int x = firstColumn;
    for (const MenuEntry& entry : entries_) {
        canvas.hotText(x + 1, 0, entry.text, palette::menuNormal, palette::menuShortcut);
        x += entryWidth(entry);
    }
}

int MenuBar::entryAt(int column) const {
    int x = firstColumn;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const int w = entryWidth(entries_[i]);
        // The blanks belong to the entry: "~F~ile" takes 6 cells, columns 1 to 6, and the next
        // entry starts at 7.
        if (column >= x && column < x + w) {
            return static_cast<int>(i);
        }
        x += w;
    }
    return -1;
}

void MenuBar::handleEvent(Event& event) {
    if (isDisabled()) {
        return;
    }
    int entry = -1;
    if (event.kind == EventKind::mouseDown) {
        entry = entryAt(toLocal(event.where).x);
    } else if (event.kind == EventKind::keyDown && event.key == Key::printable && event.alt) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            // hotLetter is folded already; with duplicate letters the first entry wins.
            if (hotLetter(entries_[i].text) == foldCase(event.character)) {
                entry = static_cast<int>(i);
                break;
            }
        }
    }
    // Without a match or a command the event stays as it was, for other views.
    if (entry >= 0 && entries_[static_cast<std::size_t>(entry)].command != 0) {
        event = Event::commandEvent(entries_[static_cast<std::size_t>(entry)].command);
    }
}
