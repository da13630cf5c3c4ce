/*
 * Owns child views, draws them bottom to top and decides which of them receives each event. Keys
 * and commands pass through three phases and stop as soon as a handler changes the event's kind;
 * the current phase is kept in phase_ for children to consult. Mouse presses go by position, and
 * the child that took one is remembered in pressed_ for the release. Both current_ and pressed_
 * are plain pointers into the children, so removing a child has to reset them.
 */
#include "platform/tui/group.h"

#include "platform/tui/palette.h"

Group::~Group() {
    current_ = nullptr;
    pressed_ = nullptr;
    for (auto& child : children_) {
        // Children are cut loose before they are destroyed, so none of them still points to this
        // group at that time.
        child->owner_ = nullptr;
    }
    children_.clear();
}

void Group::insert(View* view) {
    if (view == nullptr) {
        return;
    }
    // The old owner must let go first, or two groups would own the view. Inserting a view again
    // into its own group moves it to the top.
    if (view->owner_ != nullptr) {
        view->owner_->remove(view);
    }
    children_.emplace_back(view);
    view->owner_ = this;
    if (view->canFocus()) {
        current_ = view;
    }
}

void Group::remove(View* view) {
    const int index = indexOf(view);
    if (index < 0) {
        return;
    }
    // Released before the erase, which would otherwise destroy the view that the caller is about
    // to own.
    children_[static_cast<std::size_t>(index)].release();
    children_.erase(children_.begin() + index);
    view->owner_ = nullptr;
    // A release still to come must not be sent to a view that has left the group.
    if (pressed_ == view) {
        pressed_ = nullptr;
    }
    if (current_ == view) {
        current_ = nullptr;
        focusTopmost();
    }
    childRemoved();
}

void Group::setCurrent(View* view) {
    if (view != nullptr && view->owner_ == this && view->canFocus()) {
        current_ = view;
    }
}

void Group::selectNext(bool forward) {
    const int count = static_cast<int>(children_.size());
    const int currentIndex = indexOf(current_);
    // Without a focused child the search starts just before the first
    // (forwards) or just after the last (backwards) child.
    const int start = currentIndex >= 0 ? currentIndex : (forward ? count - 1 : 0);
    // The last step comes back to the starting child, so a lone focusable child keeps the focus.
    // With 4 children, forward from 3 gives (3 + 1) % 4 = 0 and backward from 0 gives (0 - 1 + 4)
    // % 4 = 3.
    for (int step = 1; step <= count; ++step) {
        const int i = forward ? (start + step) % count : (start - step + count) % count;
        if (children_[static_cast<std::size_t>(i)]->canFocus()) {
            current_ = children_[static_cast<std::size_t>(i)].get();
            return;
        }
    }
    current_ = nullptr;
}

void Group::focusLost(View* view) {
    if (current_ == view) {
        selectNext(true);
    }
}

void Group::focusTopmost() {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if ((*it)->canFocus()) {
            current_ = it->get();
            return;
        }
    }
}

int Group::indexOf(const View* view) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == view) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Group::draw(Canvas& canvas) const {
    drawChildren(canvas);
}

void Group::drawChildren(Canvas& canvas) const {
    for (const auto& child : children_) {
        if (!child->isVisible()) {
            continue;
        }
        Canvas inner = canvas.inner(child->bounds());
        child->draw(inner);
        if (!child->hasShadow()) {
            continue;
        }
        const Rect& r = child->bounds();
        for (int y = r.a.y + 1; y <= r.b.y; ++y) {
            canvas.recolour(r.b.x, y, palette::shadow);
            canvas.recolour(r.b.x + 1, y, palette::shadow);
        }
        for (int x = r.a.x + 2; x < r.b.x; ++x) {
            canvas.recolour(x, r.b.y, palette::shadow);
        }
    }
}

View* Group::childAt(Point screenPosition) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if ((*it)->isVisible() && (*it)->screenBounds().contains(screenPosition)) {
            return it->get();
        }
    }
    return nullptr;
}

void Group::handleEvent(Event& event) {
    if (isMouseEvent(event)) {
        routeMouse(event);
        return;
    }
    if (event.kind != EventKind::keyDown && event.kind != EventKind::command) {
        return;
    }
    const EventKind kind = event.kind;
    offerInPhase(event, Phase::preProcess);
    // An event cleared or converted in one phase has a different kind and skips the remaining
    // ones.
    if (event.kind == kind && current_ != nullptr) {
        phase_ = Phase::focused;
        current_->handleEvent(event);
    }
    if (event.kind == kind) {
        offerInPhase(event, Phase::postProcess);
    }
    phase_ = Phase::focused;
}

void Group::routeMouse(Event& event) {
    if (event.kind == EventKind::mouseUp) {
        View* target = pressed_;
        pressed_ = nullptr;
        // A child disabled since the press does not get the release, and the press is forgotten
        // all the same.
        if (target != nullptr && !target->isDisabled()) {
            target->handleEvent(event);
        }
        return;
    }
    pressed_ = nullptr;
    View* target = childAt(event.where);
    // Only the topmost child is asked: if it is disabled or refuses, views beneath it get nothing
    // and the focus stays put.
    if (target == nullptr || target->isDisabled() || !target->takesPress(event)) {
        return;
    }
    setCurrent(target);
    // Set before the handler runs, so that a child removed by its own handler is also cleared from
    // here.
    pressed_ = target;
    target->handleEvent(event);
}

void Group::offerInPhase(Event& event, Phase phase) {
    const EventKind kind = event.kind;
    phase_ = phase;
    // By index: a handler may open a nested dialog or change this group.
    for (std::size_t i = 0; i < children_.size() && event.kind == kind; ++i) {
        View* child = children_[i].get();
        const bool takesPart =
            phase == Phase::preProcess ? child->seesPreProcess() : child->seesPostProcess();
        if (takesPart && child->isVisible() && !child->isDisabled()) {
            child->handleEvent(event);
        }
    }
}

void Group::setData(DataRecord& record) {
    for (auto& child : children_) {
        child->setData(record);
    }
}

void Group::getData(DataRecord& record) const {
    for (const auto& child : children_) {
        child->getData(record);
    }
}
