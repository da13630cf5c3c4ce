#pragma once

#include "platform/display/tone_output.h"
#include "platform/window_client/window_process.h"
#include "platform/window_link/message_socket.h"

#include <memory>
#include <optional>

namespace gfx {

// The sound of a film without a window: the window process in its mode for
// sound alone, started at the first tone and ended with the link. What
// keeps it from sounding (no program, no SDL2, no audio device) is its
// fault, and the link stays silent from then on.
class SoundLink final : public ToneOutput {
  public:
    explicit SoundLink(SoundStarter start) : start_(std::move(start)) {}
    ~SoundLink() override;
    SoundLink(const SoundLink&) = delete;
    SoundLink& operator=(const SoundLink&) = delete;

    // Sends the tone, or drops it when the socket has no room now.
    void play(const ToneRequest& tone) override;
    SoundFault fault() const override { return fault_; }

  private:
    bool started();
    void receiveAnswers();
    void fail(SoundFault fault);
    SoundFault faultOfEnd();

    SoundStarter start_;
    bool tried_ = false;
    SoundFault fault_ = SoundFault::none;
    bool failed_ = false;
    std::optional<windowlink::ProgramSocket> socket_;
    std::unique_ptr<WindowProcess> process_;
};

} // namespace gfx
