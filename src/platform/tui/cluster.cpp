/*
 * Draws the item column and turns clicks, hot letters, arrows and Space into cursor moves and
 * presses. What a press means is left to the derived class: the base moves the cursor, calls
 * movedTo, then press, which may come back through setValue. Key handling depends on the owner
 * group's phase, which tells whether the focused control has already passed on a plain letter.
 */
#include "platform/tui/cluster.h"

#include "platform/tui/group.h"
#include "platform/tui/hot_text.h"
#include "platform/tui/palette.h"

namespace {
constexpr int boxWidth = 5;
constexpr int markerColumn = 2;
} // namespace

Cluster::Cluster(const Rect& bounds, std::vector<std::string> items)
    : View(bounds), items_(std::move(items)) {
    setSelectable(true);
    // Without post-processing the group would not offer keys to an unfocused cluster, and its hot
    // letters would be dead.
    setPostProcess(true);
}

void Cluster::draw(Canvas& canvas) const {
    const bool active = isActive();
    const Attribute normal = isDisabled() ? palette::clusterDisabled : palette::clusterNormal;
    canvas.fill({0, 0, width(), height()}, U' ', normal);
    const std::u32string boxText = box();
    for (int i = 0; i < itemCount() && i < height(); ++i) {
        const Attribute attribute = active && i == cursor_ ? palette::clusterFocused : normal;
        // The box text is indexed unchecked, so box() must return at least five characters.
        for (int x = 0; x < boxWidth; ++x) {
            canvas.put(x, i, boxText[static_cast<std::size_t>(x)], attribute);
        }
        if (isMarked(i)) {
            canvas.put(markerColumn, i, marker(), attribute);
        }
        canvas.hotText(boxWidth, i, item(i), attribute, palette::clusterShortcut);
    }
    if (active) {
        canvas.showCursor(markerColumn, cursor_);
    }
}

void Cluster::handleEvent(Event& event) {
    if (event.kind == EventKind::mouseDown) {
        const int row = toLocal(event.where).y;
        if (row >= 0 && row < itemCount()) {
            moveCursorTo(row);
            press(row);
        }
        // A press below the last item changes nothing but is still used up.
        event.clear();
        return;
    }
    if (event.kind != EventKind::keyDown) {
        return;
    }
    if (const int item = hotItem(event); item >= 0) {
        focus();
        moveCursorTo(item);
        press(item);
        event.clear();
        return;
    }
    // Arrows and Space count only in the focused phase, not when the group offers the key again
    // for post-processing. The item test also keeps the modulo below from dividing by zero.
    if (!isFocused() || owner()->phase() != Group::Phase::focused || itemCount() == 0) {
        return;
    }
    switch (event.key) {
    case Key::up:
    case Key::left:
        // Adding the count first avoids a negative remainder: from item 0 of 3, (0 + 3 - 1) % 3
        // gives 2.
        moveCursorTo((cursor_ + itemCount() - 1) % itemCount());
        break;
    case Key::down:
    case Key::right:
        moveCursorTo((cursor_ + 1) % itemCount());
        break;
    case Key::printable:
        if (event.character != U' ' || event.alt) {
            return;
        }
        press(cursor_);
        break;
    default:
        return;
    }
    event.clear();
}

void Cluster::setValue(std::uint16_t value) {
    value_ = sanitized(value);
    valueSet();
}

void Cluster::moveCursorTo(int item) {
    cursor_ = item;
    movedTo(item);
}

int Cluster::hotItem(const Event& event) const {
    if (event.key != Key::printable) {
        return -1;
    }
    const bool plainAllowed =
        isFocused() || (owner() != nullptr && owner()->phase() == Group::Phase::postProcess);
    if (!event.alt && !plainAllowed) {
        return -1;
    }
    for (int i = 0; i < itemCount(); ++i) {
        const char32_t letter = hotLetter(item(i));
        // Both sides are folded to upper case; 0 means the item has no hot letter and must not
        // match.
        if (letter != 0 && letter == foldCase(event.character)) {
            return i;
        }
    }
    return -1;
}

void Cluster::setData(DataRecord& record) {
    setValue(record.readValue());
}

void Cluster::getData(DataRecord& record) const {
    record.addValue(value_);
}
