#include "platform/tui/button.h"

#include "platform/tui/group.h"
#include "platform/tui/hot_text.h"
#include "platform/tui/palette.h"

#include <algorithm>

Button::Button(const Rect& bounds, std::string label, int command, int flags)
    : View(bounds), label_(std::move(label)), command_(command), flags_(flags),
      hotLetter_(hotLetter(label_)) {
    setSelectable(true);
    setPostProcess(true);
}

void Button::press(Event& event) const {
    event = Event::commandEvent(command_);
}

bool Button::isOnFace(Point screenPosition) const {
    const Point at = toLocal(screenPosition);
    return at.x >= 1 && at.x < width() - 1 && at.y >= 0 && at.y < height() - 1;
}

bool Button::takesPress(const Event& event) const {
    return event.buttons == leftButton && isOnFace(event.where);
}

void Button::handleMouse(Event& event) {
    if (event.kind == EventKind::mouseDown) {
        pressedByMouse_ = true;
        event.clear();
        return;
    }
    const bool clicked = pressedByMouse_ && event.buttons == leftButton && isOnFace(event.where);
    pressedByMouse_ = false;
    if (clicked) {
        press(event);
    } else {
        event.clear();
    }
}

void Button::handleEvent(Event& event) {
    if (isMouseEvent(event)) {
        handleMouse(event);
        return;
    }
    const bool typed =
        event.kind == EventKind::keyDown &&
        ((isFocused() && (event.key == Key::enter || (event.key == Key::printable &&
                                                      event.character == U' ' && !event.alt))) ||
         isHotKey(event));
    if (typed) {
        press(event);
    }
}

bool Button::isHotKey(const Event& event) const {
    if (hotLetter_ == 0 || event.key != Key::printable || foldCase(event.character) != hotLetter_) {
        return false;
    }
    return event.alt || (owner() != nullptr && owner()->phase() == Group::Phase::postProcess);
}

// The default button looks the part only while no other button has the
// focus, because a focused button takes Enter itself.
Attribute Button::faceAttribute() const {
    if (isDisabled()) {
        return palette::buttonDisabled;
    }
    if (isActive()) {
        return palette::buttonFocused;
    }
    const bool otherButtonFocused =
        owner() != nullptr && dynamic_cast<const Button*>(owner()->current()) != nullptr;
    return hasDefaultFlag() && !otherButtonFocused ? palette::buttonDefault : palette::buttonNormal;
}

// The face covers all rows but the last and all columns but the last; its
// first column stays in the dialog's colour. The shadow runs down the last
// column and along the last row, shifted two columns to the right.
void Button::draw(Canvas& canvas) const {
    const int w = width();
    const int h = height();
    const int faceEnd = w - 1;
    const Attribute face = faceAttribute();
    const Attribute hot = isDisabled() ? face : palette::buttonShortcut;
    for (int y = 0; y < h - 1; ++y) {
        canvas.put(0, y, U' ', palette::buttonShadow);
        canvas.fill({1, y, faceEnd, y + 1}, U' ', face);
        canvas.put(faceEnd, y, y == 0 ? U'▄' : U'█', palette::buttonShadow);
    }
    const int labelRow = (h - 2) / 2;
    const int left = 1 + std::max((faceEnd - hotTextWidth(label_) - 1) / 2, 1);
    canvas.hotText(left, labelRow, label_, face, hot);
    canvas.fill({0, h - 1, 2, h}, U' ', palette::buttonShadow);
    canvas.fill({2, h - 1, w, h}, U'▀', palette::buttonShadow);
}
