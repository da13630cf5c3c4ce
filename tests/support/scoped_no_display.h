#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Hides the display from the program for the lifetime of the guard, so that
// no window can be opened, then puts the environment back as it was.
class ScopedNoDisplay {
  public:
    ScopedNoDisplay() {
        hide("DISPLAY", display_);
        hide("WAYLAND_DISPLAY", wayland_);
    }
    ~ScopedNoDisplay() {
        restore("DISPLAY", display_);
        restore("WAYLAND_DISPLAY", wayland_);
    }
    ScopedNoDisplay(const ScopedNoDisplay&) = delete;
    ScopedNoDisplay& operator=(const ScopedNoDisplay&) = delete;

  private:
    static void hide(const char* name, std::optional<std::string>& saved) {
        if (const char* value = std::getenv(name)) {
            saved = value;
        }
        unsetenv(name);
    }
    static void restore(const char* name, const std::optional<std::string>& saved) {
        if (saved) {
            setenv(name, saved->c_str(), 1);
        }
    }

    std::optional<std::string> display_;
    std::optional<std::string> wayland_;
};
