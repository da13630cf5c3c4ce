/*
 * Draws a row of items and turns a click or a special key into the command of the item chosen.
 * Drawing and itemAt add up the same itemWidth from column 0, which keeps clicks in step with what
 * is shown. The event is overwritten in place by the command.
 */
#include "platform/tui/status_line.h"

#include "platform/tui/hot_text.h"
#include "platform/tui/palette.h"

namespace {
int itemWidth(const StatusItem& item) {
    return hotTextWidth(item.text) + 2;
}
} // namespace

StatusLine::StatusLine(const Rect& bounds, std::vector<StatusItem> items)
    : View(bounds), items_(std::move(items)) {
    setPreProcess(true);
}

void StatusLine::draw(Canvas& canvas) const {
    canvas.fill({0, 0, width(), height()}, U' ', palette::statusNormal);
    int x = 0;
    for (const StatusItem& item : items_) {
        canvas.hotText(x + 1, 0, item.text, palette::statusNormal, palette::statusShortcut);
        x += itemWidth(item);
    }
}

int StatusLine::itemAt(int column) const {
    int x = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const int w = itemWidth(items_[i]);
        // "~F1~ Help" takes 9 cells, columns 0 to 8, so column 9 belongs to the next item.
        if (column >= x && column < x + w) {
            return static_cast<int>(i);
        }
        x += w;
    }
    return -1;
}

void StatusLine::handleEvent(Event& event) {
    const StatusItem* chosen = nullptr;
    if (event.kind == EventKind::mouseDown) {
        const int index = itemAt(toLocal(event.where).x);
        chosen = index >= 0 ? &items_[static_cast<std::size_t>(index)] : nullptr;
    } else if (event.kind == EventKind::keyDown && event.key != Key::none &&
               event.key != Key::printable) {
        // Key::none is kept out above because items without a key hold that value and would match
        // it.
        for (const StatusItem& item : items_) {
            if (item.key == event.key) {
                chosen = &item;
                break;
            }
        }
    }
    if (chosen != nullptr && chosen->command != 0) {
        event = Event::commandEvent(chosen->command);
    }
}
