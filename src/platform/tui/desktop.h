#pragma once

#include "platform/tui/group.h"

// The area between the title line and the status line, shaded in blue, on
// which dialogs are shown; their bounds are in its coordinates.
class Desktop : public Group {
  public:
    explicit Desktop(const Rect& bounds) : Group(bounds) { setSelectable(true); }

    void draw(Canvas& canvas) const override;
};
