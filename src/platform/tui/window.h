#pragma once

#include "platform/tui/frame.h"
#include "platform/tui/group.h"

#include <string>

// A framed group with a title that throws a shadow. Tab and Shift+Tab move
// the focus through its controls; a click on the frame's close icon (the
// left button pressed and released on it) turns into the command cmCancel.
class Window : public Group {
  public:
    Window(const Rect& bounds, std::string title);

    const std::string& title() const { return frame_.title(); }
    void setTitle(std::string title) { frame_.setTitle(std::move(title)); }
    void setBounds(const Rect& bounds) override;

    void draw(Canvas& canvas) const override;
    void handleEvent(Event& event) override;

  private:
    bool handleCloseIcon(Event& event);
    bool isOnCloseIcon(const Event& event) const;

    Frame frame_;
    bool closeIconPressed_ = false;
};
