#pragma once

#include "platform/tui/view.h"

#include <string>

// A one-line text field of at most maxLength characters; its data is its
// text. The text starts at the field's second cell; the first and the last
// cell show arrows when the text runs on beyond them. Enabled, it edits
// with printable keys, Backspace, Delete, Left, Right, Home and End. In the
// disabled state it is never focused, never edited, ignores keys and
// clicks, and only shows its text.
class InputLine : public View {
  public:
    InputLine(const Rect& bounds, int maxLength);

    int maxLength() const { return maxLength_; }
    // The text as UTF-8.
    std::string text() const;
    // Texts longer than the maximum are cut to their first maxLength
    // characters; the text is shown from its start, the cursor before it.
    void setText(std::string_view text);

    void draw(Canvas& canvas) const override;
    void handleEvent(Event& event) override;
    void setData(DataRecord& record) override;
    void getData(DataRecord& record) const override;

  private:
    bool edit(const Event& event);
    void scrollToCursor();
    int visibleCells() const { return width() - 2; }

    int maxLength_;
    std::u32string text_;
    int cursor_ = 0;
    int firstShown_ = 0;
};
