#pragma once

#include "platform/tui/view.h"

#include <string>
#include <vector>

struct MenuEntry {
    std::string text; // may mark a hot letter between tildes
    int command = 0;  // 0: the entry issues nothing
    int helpContext = 0;
};

// The top line: its entries drawn from column 1, each as its text with one
// blank on either side, the rest of the line blank. Enabled, a click on an
// entry, or Alt+its hot letter, issues the entry's command. Disabled, it is
// only a line of text: no key and no click has any effect.
class MenuBar : public View {
  public:
    MenuBar(const Rect& bounds, std::vector<MenuEntry> entries);

    const std::vector<MenuEntry>& entries() const { return entries_; }

    void draw(Canvas& canvas) const override;
    void handleEvent(Event& event) override;

  private:
    // The entry drawn at a column of the bar, or -1.
    int entryAt(int column) const;

    std::vector<MenuEntry> entries_;
};
