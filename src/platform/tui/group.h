#pragma once

#include "platform/tui/view.h"

#include <cstddef>
#include <memory>
#include <vector>

// A view made of views. The children are kept in insertion order, which is
// both the Tab order and the drawing order (the last one inserted lies on
// top); the group owns them and destroys them with itself.
class Group : public View {
  public:
    // Which children an event is being offered to.
    enum class Phase { preProcess, focused, postProcess };

    explicit Group(const Rect& bounds) : View(bounds) {}
    ~Group() override;

    // Takes ownership of the view and puts it on top; a view that can take
    // the focus gets it, so after a series of inserts the last selectable
    // one is focused.
    void insert(View* view);
    // Takes the view out without destroying it: the caller owns it again.
    // If it had the focus, the topmost child that can take it gets it.
    void remove(View* view);

    std::size_t childCount() const { return children_.size(); }
    View* child(std::size_t index) const { return children_.at(index).get(); }

    // The focused child, or none.
    View* current() const { return current_; }
    // Focuses a child that can take the focus; anything else is ignored.
    void setCurrent(View* view);
    // Moves the focus to the next (or previous) child in Tab order that can
    // take it, wrapping around; without such a child nothing changes.
    void selectNext(bool forward);

    Phase phase() const { return phase_; }

    void draw(Canvas& canvas) const override;
    // A mouse press goes to the topmost child under the pointer that takes
    // it, and focuses it; the release goes to the child that took the press,
    // wherever it happens, and nowhere without one. Keys and commands go to the pre-processing
    // children, then the focused child, then the post-processing children, until one of them
    // handles the event (clears it or turns it into another kind).
    void handleEvent(Event& event) override;
    // Over the children in insertion order.
    void setData(DataRecord& record) override;
    void getData(DataRecord& record) const override;

  protected:
    void drawChildren(Canvas& canvas) const;
    // Called after a child has been taken out.
    virtual void childRemoved() {}
    // The topmost visible child under a screen position, or none.
    View* childAt(Point screenPosition) const;

  private:
    friend class View;
    void focusLost(View* view);
    void focusTopmost();
    int indexOf(const View* view) const;
    void routeMouse(Event& event);
    void offerInPhase(Event& event, Phase phase);

    std::vector<std::unique_ptr<View>> children_;
    View* current_ = nullptr;
    View* pressed_ = nullptr; // took the last press: its release goes there
    Phase phase_ = Phase::focused;
};
