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

void Window::handleEvent(Event& event) {
    if (event.kind == EventKind::mouseDown && childAt(event.where) == nullptr) {
        if (frame_.isOnCloseIcon(toLocal(event.where))) {
            event = Event::commandEvent(cmCancel);
        }
        return;
    }
    Group::handleEvent(event);
    if (event.kind != EventKind::keyDown) {
        return;
    }
    if (event.key == Key::tab || event.key == Key::shiftTab) {
        selectNext(event.key == Key::tab);
        event.clear();
    }
}
