#pragma once

#include "platform/gfx/device.h"
#include "platform/gfx/window_process.h"
#include "platform/window_link/message_socket.h"

#include <memory>
#include <optional>

namespace gfx {

// The sound of a film without a window: the window process in its mode for
// sound alone, started at the first tone and ended with the link. What
// keeps it from sounding (no program, no SDL2, no audio device) is reported
// once (film_sound.h), and the link stays silent from then on.
class SoundLink {
  public:
    explicit SoundLink(SoundStarter start) : start_(std::move(start)) {}
    ~SoundLink();
    SoundLink(const SoundLink&) = delete;
    SoundLink& operator=(const SoundLink&) = delete;

    // Sends the tone, or drops it when the socket has no room now.
    void play(const ToneRequest& tone);

  private:
    bool started();
    void receiveAnswers();
    void fail(SoundFault fault);
    SoundFault faultOfEnd();

    SoundStarter start_;
    bool tried_ = false;
    bool failed_ = false;
    std::optional<windowlink::MessageSocket> socket_;
    std::unique_ptr<WindowProcess> process_;
};

} // namespace gfx
