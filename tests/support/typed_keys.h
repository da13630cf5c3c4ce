#pragma once

#include "platform/clock/clock.h"
#include "platform/display/device.h"
#include "platform/film/film.h"

#include <memory>
#include <utility>
#include <vector>

// Keys typed into a film's window, as a test types them: they wait here
// until the film's device sleeps next.
struct TypedKeys {
    std::vector<gfx::KeyPress> waiting;
};

// A device that shows nothing, sleeps on the current clock and hands the
// typed keys to the film at its next sleep, as the window does.
class KeyTypingDevice final : public gfx::Device {
  public:
    explicit KeyTypingDevice(TypedKeys& keys) : keys_(keys) {}
    const char* name() const override { return "typed"; }
    bool open(const gfx::FrameBuffer&) override { return true; }
    void close() override {}
    void drawn() override {}
    gfx::DeviceInput sleepUntil(std::int64_t deadline, bool, int) override {
        if (keys_.waiting.empty()) {
            currentClock().sleepUntilMicros(deadline);
        }
        return takeInput();
    }
    gfx::DeviceInput takeInput() override {
        gfx::DeviceInput input;
        input.keys = std::exchange(keys_.waiting, {});
        return input;
    }

  private:
    TypedKeys& keys_;
};

// The devices of films whose window gets the keys typed.
inline gfx::DeviceOpener keyTypingDevices(TypedKeys& keys) {
    return [&keys](const gfx::FrameBuffer&) { return std::make_unique<KeyTypingDevice>(keys); };
}
