#pragma once

#include "platform/tui/view.h"

#include <string>

// Text in a dialog, wrapped at word boundaries inside its bounds; a first
// character of code 3 centres every line. It never takes the focus and
// clicks on it do nothing.
class StaticText : public View {
  public:
    StaticText(const Rect& bounds, std::string text) : View(bounds), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    void draw(Canvas& canvas) const override;

  private:
    std::string text_;
};
