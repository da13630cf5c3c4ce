/*
 * Plays tones by handing them to a separate process over a socket. The first play() starts that
 * process, and each play() reads the answers that have come in before it sends. The first fault
 * stays: after it no tone is sent and no new start is tried.
 */
#include "platform/window_client/sound_link.h"

#include "platform/window_link/launch.h"

namespace gfx {

SoundLink::~SoundLink() {
    socket_.reset(); // the process ends when its socket closes
    if (process_) {
        process_->finish(false);
    }
}

void SoundLink::play(const ToneRequest& tone) {
    if (!started()) {
        return;
    }
    receiveAnswers();
    // Unsent data in the outbox means the socket is full; dropping the tone keeps late ones from
    // piling up.
    if (!failed_ && !socket_->hasOutbox()) {
        socket_->send(windowlink::toneWithinLimits(tone.hz, tone.durationMicros));
    }
}

bool SoundLink::started() {
    if (!tried_) {
        // Set before the attempt, so that a failed start is not repeated at the next tone.
        tried_ = true;
        WindowStart start = start_();
        if (start.outcome != WindowStart::Outcome::started) {
            fail(start.outcome == WindowStart::Outcome::noProgram ? SoundFault::noProgram
                                                                  : SoundFault::broken);
            return false;
        }
        socket_.emplace(start.socket);
        process_ = std::move(start.process);
    }
    return !failed_;
}

void SoundLink::receiveAnswers() {
    socket_->receive([this](windowlink::FromWindow&& message) {
        const auto* sound = std::get_if<windowlink::SoundMessage>(&message);
        if (sound == nullptr) {
            fail(SoundFault::broken); // nothing else may come from it
        } else if (sound->state == windowlink::SoundState::noDevice) {
            fail(SoundFault::noAudioDevice);
        }
    });
    // Checked after the answers, so that a missing audio device is reported as such and not as the
    // end of the process.
    if (!failed_ && socket_->state() != windowlink::ProgramSocket::State::open) {
        fail(faultOfEnd());
    }
}

// Why the process ended unasked.
SoundFault SoundLink::faultOfEnd() {
    const std::optional<int> status = process_ ? process_->endStatus() : std::nullopt;
    return status && windowlink::loaderFailed(*status) ? SoundFault::noSdl : SoundFault::broken;
}

void SoundLink::fail(SoundFault fault) {
    if (!failed_) {
        failed_ = true;
        fault_ = fault;
    }
}

} // namespace gfx
