#pragma once

#include "platform/tui/canvas.h"
#include "platform/tui/data_record.h"
#include "platform/tui/event.h"
#include "platform/tui/geometry.h"

class Group;

// The base of everything on the text screen: a rectangle in its owner's
// coordinates that draws itself, reacts to events and may carry data.
class View {
  public:
    explicit View(const Rect& bounds) : bounds_(bounds) {}
    // A view still inserted in a group takes itself out of it.
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    const Rect& bounds() const { return bounds_; }
    virtual void setBounds(const Rect& bounds) { bounds_ = bounds; }
    int width() const { return bounds_.width(); }
    int height() const { return bounds_.height(); }
    // The bounds in screen coordinates, through every owner.
    Rect screenBounds() const;
    // A screen position in this view's own coordinates.
    Point toLocal(Point screenPosition) const;

    Group* owner() const { return owner_; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    bool isSelectable() const { return selectable_; }
    bool isDisabled() const { return disabled_; }
    void setDisabled(bool disabled);
    // Whether the view can take the focus: visible, selectable, not disabled.
    bool canFocus() const { return visible_ && selectable_ && !disabled_; }
    // The view is its owner's focused child.
    bool isFocused() const;
    // The view and every owner above it are focused: keys come here.
    bool isActive() const;
    // Makes the view its owner's focused child, if it can take the focus.
    void focus();

    // Views that see keyboard and command events before, or after, the
    // focused view of their group (buttons watch for their hot letters).
    bool seesPreProcess() const { return preProcess_; }
    bool seesPostProcess() const { return postProcess_; }
    // Windows throw a shadow onto whatever lies beneath their lower right.
    bool hasShadow() const { return shadow_; }

    virtual void draw(Canvas& canvas) const = 0;
    virtual void handleEvent(Event& event);
    // Whether a mouse press (its position and button) is meant for this
    // view. One that is not reaches it not and does not focus it; its owner
    // treats it as a press beside every child.
    virtual bool takesPress(const Event&) const { return true; }

    // Loads the view's data from the record's next fields; views without
    // data read nothing.
    virtual void setData(DataRecord& record);
    // Appends the view's data to the record.
    virtual void getData(DataRecord& record) const;

  protected:
    void setSelectable(bool selectable) { selectable_ = selectable; }
    void setPreProcess(bool on) { preProcess_ = on; }
    void setPostProcess(bool on) { postProcess_ = on; }
    void setShadow(bool on) { shadow_ = on; }

  private:
    friend class Group;
    void dropFocusIfUnable();

    Rect bounds_;
    Group* owner_ = nullptr;
    bool visible_ = true;
    bool selectable_ = false;
    bool disabled_ = false;
    bool preProcess_ = false;
    bool postProcess_ = false;
    bool shadow_ = false;
};

// Whether the event is a mouse press or release.
inline bool isMouseEvent(const Event& event) {
    return event.kind == EventKind::mouseDown || event.kind == EventKind::mouseUp;
}
