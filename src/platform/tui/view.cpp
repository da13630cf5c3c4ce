/*
 * Implements position and focus for views by way of their owner: the focus is not stored in the
 * view but is the owner's current child, and screen positions are summed up through the chain of
 * owners.
 */
#include "platform/tui/view.h"

#include "platform/tui/group.h"

View::~View() {
    if (owner_ != nullptr) {
        owner_->remove(this);
    }
}

Rect View::screenBounds() const {
    Rect r = bounds_;
    // A view at (3, 2) in a window at (10, 5) comes out at (13, 7).
    for (const Group* g = owner_; g != nullptr; g = g->owner()) {
        r = r.moved(g->bounds().a.x, g->bounds().a.y);
    }
    return r;
}

Point View::toLocal(Point screenPosition) const {
    const Rect r = screenBounds();
    return {screenPosition.x - r.a.x, screenPosition.y - r.a.y};
}

void View::setVisible(bool visible) {
    visible_ = visible;
    dropFocusIfUnable();
}

void View::setDisabled(bool disabled) {
    disabled_ = disabled;
    dropFocusIfUnable();
}

void View::dropFocusIfUnable() {
    // Runs after the flag has changed, since canFocus reads it; isFocused also guarantees an
    // owner.
    if (!canFocus() && isFocused()) {
        owner_->focusLost(this);
    }
}

bool View::isFocused() const {
    return owner_ != nullptr && owner_->current() == this;
}

bool View::isActive() const {
    // The topmost view has no owner and counts as active.
    for (const View* v = this; v->owner_ != nullptr; v = v->owner_) {
        if (!v->isFocused()) {
            return false;
        }
    }
    return true;
}

void View::focus() {
    if (owner_ != nullptr && canFocus()) {
        owner_->setCurrent(this);
    }
}

void View::handleEvent(Event&) {}

void View::setData(DataRecord&) {}

void View::getData(DataRecord&) const {}
