/*
 * Adds a frame, a close icon and Tab movement to a group. The frame is a member, not a child, so
 * the window draws it first, resizes it and tests its icon itself.
 */
#include "platform/tui/window.h"

Window::Window(const Rect& bounds, std::string title)
    : Group(bounds), frame_(Rect(0, 0, bounds.width(), bounds.height()), std::move(title)) {
    setSelectable(true);
    setShadow(true);
}

void Window::setBounds(const Rect& bounds) {
    Group::setBounds(bounds);
    frame_.setBounds(Rect(0, 0, bounds.width(), bounds.height()));
}

void Window::draw(Canvas& canvas) const {
    frame_.draw(canvas);
    drawChildren(canvas);
}

bool Window::isOnCloseIcon(const Event& event) const {
    // A child lying over the icon gets the press instead.
    return event.buttons == leftButton && childAt(event.where) == nullptr &&
           frame_.isOnCloseIcon(toLocal(event.where));
}

// Takes the presses on the close icon and their releases; everything else is
// left to the group.
bool Window::handleCloseIcon(Event& event) {
    if (event.kind == EventKind::mouseDown) {
        closeIconPressed_ = isOnCloseIcon(event);
        if (closeIconPressed_) {
            event.clear();
        }
        return closeIconPressed_;
    }
    if (!closeIconPressed_) {
        return false;
    }
    // The release ends the press wherever it happens; away from the icon it is swallowed without a
    // command.
    closeIconPressed_ = false;
    if (isOnCloseIcon(event)) {
        event = Event::commandEvent(cmCancel);
    } else {
        event.clear();
    }
    return true;
}

void Window::handleEvent(Event& event) {
    if (isMouseEvent(event) && handleCloseIcon(event)) {
        return;
    }
    // The group goes first, so a control can use Tab itself; only a key event still uncleared
    // moves the focus.
    Group::handleEvent(event);
    if (event.kind != EventKind::keyDown) {
        return;
    }
    if (event.key == Key::tab || event.key == Key::shiftTab) {
        selectNext(event.key == Key::tab);
        event.clear();
    }
}
