#pragma once

#include "platform/tui/view.h"

#include <string>
#include <vector>

struct StatusItem {
    std::string text;    // may mark a hot part between tildes
    Key key = Key::none; // Key::none: no key
    int command = 0;     // 0: the item issues nothing
};

// The bottom line: its items drawn in a row from column 0, each as its text
// with one blank on either side. An item with a command issues it on its
// key or on a click; items without a command only show their text.
class StatusLine : public View {
  public:
    StatusLine(const Rect& bounds, std::vector<StatusItem> items);

    const std::vector<StatusItem>& items() const { return items_; }

    void draw(Canvas& canvas) const override;
    void handleEvent(Event& event) override;

  private:
    int itemAt(int column) const;

    std::vector<StatusItem> items_;
};
