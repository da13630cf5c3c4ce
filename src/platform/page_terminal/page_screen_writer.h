#pragma once

#include "platform/tui/screen_buffer.h"

#include <optional>
#include <string>

// Writes the 80x25 screen buffer into the page's terminal emulator, in the
// control sequences such an emulator reads (cursor position, 16 colours,
// cursor shown or hidden), only the cells that changed since the last frame.
class PageScreenWriter {
  public:
    // What the terminal needs once before the first frame: reports of mouse
    // presses and releases in the SGR form, the cursor keys in their normal
    // form, the screen cleared.
    static std::string start();
    // What gives the terminal back as it was: mouse reports off, colours reset.
    static std::string finish();

    // The output that turns what the terminal shows into the screen.
    std::string frame(const ScreenBuffer& screen);
    // Forgets what the terminal shows: the next frame writes every cell.
    void forget() { shown_.reset(); }

  private:
    std::optional<ScreenBuffer> shown_;
};
