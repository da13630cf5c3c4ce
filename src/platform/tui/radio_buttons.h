#pragma once

#include "platform/tui/cluster.h"

// Items " ( ) " of which exactly one is selected (" (•) "); the value is the
// index of the selected item, and the selection follows the cursor.
class RadioButtons : public Cluster {
  public:
    RadioButtons(const Rect& bounds, std::vector<std::string> items)
        : Cluster(bounds, std::move(items)) {}

  protected:
    std::u32string box() const override { return U" ( ) "; }
    char32_t marker() const override { return U'•'; }
    bool isMarked(int item) const override { return item == value(); }
    void press(int item) override { setValue(static_cast<std::uint16_t>(item)); }
    void movedTo(int item) override { press(item); }
    void valueSet() override { setCursor(value()); }
    // An index beyond the last item selects the last item.
    std::uint16_t sanitized(std::uint16_t value) const override;
};
