#pragma once

#include "platform/gfx/presenter.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace gfx {

// The graphics window: 640x480 scaled by the largest integer factor that fits
// the display, raised once when it opens. Typed keys go to the key sink.
class SdlWindow final : public Presenter {
  public:
    // Opens the window; nullptr when SDL has no display or the window fails.
    static std::unique_ptr<SdlWindow> open();
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void present(const FrameBuffer& buffer) override;
    // Also: a request to close the window lets a held film go on.
    bool pumpEvents() override;
    void setTitle(const std::string& title);
    int scale() const { return scale_; }

  private:
    SdlWindow() = default;
    bool create();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int scale_ = 1;
    std::array<std::uint32_t, screenWidth * screenHeight> argb_{};
};

} // namespace gfx
