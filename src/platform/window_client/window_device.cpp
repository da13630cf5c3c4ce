#include "platform/window_client/window_device.h"

#include "platform/clock/clock.h"
#include "platform/display/headless_device.h"
#include "platform/window_link/launch.h"

#include <algorithm>

namespace gfx {

WindowDevice::~WindowDevice() {
    close();
}

const char* WindowDevice::name() const {
    return fallback_ ? fallback_->name() : "window";
}

bool WindowDevice::open(const FrameBuffer& buffer) {
    buffer_ = &buffer;
    std::optional<windowlink::SharedPicture> picture = windowlink::SharedPicture::create();
    if (!picture) {
        return false;
    }
    const std::int64_t now = currentClock().nowMicros();
    if (stats_ != nullptr) {
        *stats_ = WindowFilmStats{};
        stats_->openedMicros = now;
    }
    WindowStart started = start_(picture->fd());
    switch (started.outcome) {
    case WindowStart::Outcome::noDisplay:
        return false;
    case WindowStart::Outcome::noProgram:
        fallBack(noWindowProgramNote, false);
        return true;
    case WindowStart::Outcome::failed:
        fallBack(brokenWindowNote, false);
        return true;
    case WindowStart::Outcome::started:
        break;
    }
    process_ = std::move(started.process);
    if (stats_ != nullptr) {
        stats_->processId = process_ ? process_->processId() : 0;
    }
    presenter_.emplace(started.socket, std::move(*picture), now, stats_);
    policy_.emplace(*presenter_, buffer);
    policy_->start();
    checkWindow();
    return true;
}

void WindowDevice::close() {
    status_.reset();
    if (fallback_) {
        fallback_->close();
        fallback_.reset();
    }
    closeWindow(false);
}

void WindowDevice::closeWindow(bool killNow) {
    if (presenter_) {
        presenter_->drain(); // keys typed at the very end
        input_.add(presenter_->takeInput());
        soundFault_ = presenter_->soundFault();
    }
    policy_.reset();
    presenter_.reset(); // closes the socket: the window process ends
    if (process_) {
        process_->finish(killNow);
        process_.reset();
    }
}

void WindowDevice::drawn() {
    if (fallback_) {
        fallback_->drawn();
        return;
    }
    const std::int64_t now = currentClock().nowMicros();
    presenter_->noteChange(now);
    policy_->drawn(now);
    checkWindow();
}

DeviceInput WindowDevice::sleepUntil(std::int64_t deadlineMicros, bool presentFirst,
                                     int hostInputFd) {
    // In pieces of a frame, so that a window that went away is noticed while
    // a long wait sleeps; any input ends the sleep early.
    Clock& clock = currentClock();
    bool hostInput = false;
    while (!fallback_ && !hostInput && !presenter_->hasInput() &&
           clock.nowMicros() < deadlineMicros) {
        hostInput = policy_->sleepUntil(std::min(deadlineMicros, clock.nowMicros() + frameMicros),
                                        presentFirst, hostInputFd);
        presentFirst = false;
        checkWindow();
    }
    DeviceInput input = takeInput();
    input.hostInput = input.hostInput || hostInput;
    if (fallback_ && !input.any()) {
        input.add(fallback_->sleepUntil(deadlineMicros, false, hostInputFd));
    }
    return input;
}

DeviceInput WindowDevice::takeInput() {
    DeviceInput input = std::exchange(input_, {});
    if (presenter_) {
        presenter_->drain();
        input.add(presenter_->takeInput());
    }
    if (fallback_) {
        input.add(fallback_->takeInput());
    }
    return input;
}

void WindowDevice::showStatus(const FilmStatus& status) {
    status_ = status;
    if (fallback_) {
        fallback_->showStatus(status);
    } else if (presenter_) {
        presenter_->setTitle(statusLine(status));
        checkWindow();
    }
}

void WindowDevice::tone(const ToneRequest& tone) {
    if (fallback_) {
        fallback_->tone(tone);
    } else if (presenter_) {
        presenter_->playTone(tone);
    }
}

SoundFault WindowDevice::soundFault() const {
    if (fallback_) {
        return fallback_->soundFault();
    }
    return presenter_ ? presenter_->soundFault() : soundFault_;
}

void WindowDevice::checkWindow() {
    using State = WindowPresenter::State;
    switch (presenter_->state()) {
    case State::starting:
        return;
    case State::showing:
        display_.lost = false;
        return;
    case State::refused:
        fallBack(noteForRefusal(presenter_->refusal()), false);
        return;
    case State::ended:
        fallBack(noteForLoss(), true);
        return;
    case State::lost:
        display_.lost = true;
        fallBack(displayLostNote, true);
        return;
    }
}

// No display to be had says nothing, as over SSH, unless it was there before.
std::string WindowDevice::noteForRefusal(windowlink::OpenFault fault) const {
    if (fault != windowlink::OpenFault::noDisplay) {
        return brokenWindowNote;
    }
    return display_.lost ? displayLostNote : "";
}

// Why a window process ended before its window stood.
std::string WindowDevice::noteForLoss() {
    const std::optional<int> status = process_ ? process_->endStatus() : std::nullopt;
    return status && windowlink::loaderFailed(*status) ? noSdlNote : brokenWindowNote;
}

void WindowDevice::fallBack(const std::string& note, bool killNow) {
    closeWindow(killNow);
    fallback_ = openFallback_ ? openFallback_(*buffer_) : nullptr;
    if (!fallback_) {
        fallback_ = std::make_unique<HeadlessDevice>();
    }
    fallback_->showNote(note);
    if (status_) {
        fallback_->showStatus(*status_);
    }
    fallback_->drawn();
}

} // namespace gfx
