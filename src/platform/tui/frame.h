#pragma once

#include "platform/tui/view.h"

#include <string>

// The double-line border of a window with its title centred in the top line
// and the close icon "[■]" near the top left.
class Frame : public View {
  public:
    Frame(const Rect& bounds, std::string title) : View(bounds), title_(std::move(title)) {}

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    // Whether a position in the frame's coordinates lies on the close icon.
    bool isOnCloseIcon(Point local) const;

    void draw(Canvas& canvas) const override;

  private:
    void drawTopLine(Canvas& canvas) const;

    std::string title_;
};
