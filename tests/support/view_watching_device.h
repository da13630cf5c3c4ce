#pragma once

#include "platform/clock/clock.h"
#include "platform/display/cell_grid.h"
#include "platform/display/device.h"
#include "platform/film/film.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a view watching device saw: the last view of cells it was shown and
// how many, and the keys to type, which the test gives at each sleep.
struct ViewWatch {
    // The cells it offers for a view.
    gfx::TerminalSize size{80, 25};
    gfx::CellGrid last;
    int shown = 0;
    // Asked at every sleep: the keys typed now.
    std::function<std::vector<gfx::KeyPress>(const ViewWatch&)> keysAt;
};

// A device that offers a terminal's cells for the host's own view and keeps
// the last view shown, sleeps on the current clock (all of a sleep unless keys
// are typed) and types what the test asks for at each sleep, as into a window.
class ViewWatchingDevice final : public gfx::Device {
  public:
    explicit ViewWatchingDevice(ViewWatch& watch) : watch_(watch) {}
    const char* name() const override { return "watching"; }
    bool open(const gfx::FrameBuffer&) override { return true; }
    void close() override {}
    void drawn() override {}
    gfx::DeviceInput sleepUntil(std::int64_t deadline, bool, int) override {
        gfx::DeviceInput input;
        if (watch_.keysAt) {
            input.keys = watch_.keysAt(watch_);
        }
        if (input.keys.empty()) {
            currentClock().sleepUntilMicros(deadline);
        }
        return input;
    }
    std::optional<gfx::ViewSurface> viewSurface() override {
        return gfx::ViewSurface{gfx::ViewSurface::Kind::cells, watch_.size.columns,
                                watch_.size.lines};
    }
    void showView(const gfx::CellGrid& view) override {
        watch_.last = view;
        ++watch_.shown;
    }

  private:
    ViewWatch& watch_;
};

inline gfx::DeviceOpener viewWatchingDevices(ViewWatch& watch) {
    return
        [&watch](const gfx::FrameBuffer&) { return std::make_unique<ViewWatchingDevice>(watch); };
}

// The text of a line of cells, blanks at its end cut off.
inline std::u32string lineOf(const gfx::CellGrid& cells, int line) {
    std::u32string text;
    for (int column = 0; column < cells.size().columns; ++column) {
        text += cells.at(column, line).glyph;
    }
    return text.substr(0, text.find_last_not_of(U' ') + 1);
}
