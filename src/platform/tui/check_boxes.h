#pragma once

#include "platform/tui/cluster.h"

// Items " [ ] " that are each on (" [X] ") or off; the value is a bit mask
// in which bit i stands for item i. Space and clicks toggle an item.
class CheckBoxes : public Cluster {
  public:
    CheckBoxes(const Rect& bounds, std::vector<std::string> items)
        : Cluster(bounds, std::move(items)) {}

    bool isChecked(int item) const { return isMarked(item); }

  protected:
    std::u32string box() const override { return U" [ ] "; }
    char32_t marker() const override { return U'X'; }
    bool isMarked(int item) const override;
    void press(int item) override;
    void movedTo(int) override {}
    // Bits of items the cluster does not have are cleared.
    std::uint16_t sanitized(std::uint16_t value) const override;
};
