/*
 * Holds the text as UTF-32, so the cursor, the scroll offset and the length limit all count
 * characters; UTF-8 appears only in text and setText. A key passes from handleEvent to edit, which
 * changes text and cursor, and scrollToCursor then brings the shown part after the cursor.
 */
#include "platform/tui/input_line.h"

#include "platform/tui/palette.h"

#include <algorithm>

// A negative maximum becomes 0, because setText and its cast to size_t would turn it into a huge
// limit.
InputLine::InputLine(const Rect& bounds, int maxLength)
    : View(bounds), maxLength_(std::max(maxLength, 0)) {
    setSelectable(true);
}

std::string InputLine::text() const {
    std::string out;
    for (char32_t c : text_) {
        out += encodeUtf8(c);
    }
    return out;
}

void InputLine::setText(std::string_view text) {
    text_ = decodeUtf8(text).substr(0, static_cast<std::size_t>(maxLength_));
    cursor_ = 0;
    firstShown_ = 0;
}

void InputLine::draw(Canvas& canvas) const {
    canvas.fill({0, 0, width(), height()}, U' ', palette::inputLine);
    const int shown = std::max(visibleCells(), 0);
    for (int i = 0; i < shown && firstShown_ + i < static_cast<int>(text_.size()); ++i) {
        canvas.put(1 + i, 0, text_[static_cast<std::size_t>(firstShown_ + i)], palette::inputLine);
    }
    if (firstShown_ > 0) {
        canvas.put(0, 0, U'◄', palette::inputLineArrows);
    }
    // With 10 cells, 8 show text: 12 characters scrolled by 3 leave 9, so the arrow appears;
    // scrolled by 4 they leave 8 and it does not.
    if (static_cast<int>(text_.size()) - firstShown_ > shown) {
        canvas.put(width() - 1, 0, U'►', palette::inputLineArrows);
    }
    if (isActive()) {
        canvas.showCursor(1 + cursor_ - firstShown_, 0);
    }
}

void InputLine::handleEvent(Event& event) {
    if (isDisabled()) {
        return;
    }
    if (event.kind == EventKind::mouseDown) {
        // Undoes the offset used in draw: cell 4 with firstShown_ 3 is character 6. Clicks past
        // the text land at its end.
        const int cell = toLocal(event.where).x - 1 + firstShown_;
        cursor_ = std::clamp(cell, 0, static_cast<int>(text_.size()));
        event.clear();
        return;
    }
    // Keys that edit refuses keep their event, so Tab, for one, can still move the focus in the
    // window.
    if (event.kind == EventKind::keyDown && isFocused() && edit(event)) {
        scrollToCursor();
        event.clear();
    }
}

bool InputLine::edit(const Event& event) {
    const int length = static_cast<int>(text_.size());
    switch (event.key) {
    case Key::printable:
        if (event.alt || event.character < U' ') {
            return false;
        }
        if (length < maxLength_) {
            text_.insert(static_cast<std::size_t>(cursor_), 1, event.character);
            ++cursor_;
        }
        // A full field takes the key as well, though nothing is inserted.
        return true;
    case Key::backspace:
        if (cursor_ > 0) {
            text_.erase(static_cast<std::size_t>(--cursor_), 1);
        }
        return true;
    case Key::del:
        if (cursor_ < length) {
            text_.erase(static_cast<std::size_t>(cursor_), 1);
        }
        return true;
    case Key::left:
        cursor_ = std::max(cursor_ - 1, 0);
        return true;
    case Key::right:
        cursor_ = std::min(cursor_ + 1, length);
        return true;
    case Key::home:
        cursor_ = 0;
        return true;
    case Key::end:
        cursor_ = length;
        return true;
    default:
        return false;
    }
}

// The cursor may stand on the cell after the last shown character.
void InputLine::scrollToCursor() {
    const int shown = std::max(visibleCells(), 1);
    if (cursor_ < firstShown_) {
        firstShown_ = cursor_;
    } else if (cursor_ > firstShown_ + shown) {
        // With 8 shown cells and the cursor at 12, the offset becomes 4 and the cursor stands on
        // cell 9, the last of 10.
        firstShown_ = cursor_ - shown;
    }
}

void InputLine::setData(DataRecord& record) {
    setText(record.readText());
}

void InputLine::getData(DataRecord& record) const {
    record.addText(text());
}
