#include "platform/gfx/window_device.h"

#include "platform/clock/clock.h"
#include "platform/gfx/film_controls.h"
#include "platform/gfx/film_note.h"
#include "platform/gfx/window_film_stats.h"

#include <algorithm>
#include <sys/wait.h>

namespace gfx {

namespace {
// The exit status of a program the dynamic loader could not start (a
// library such as SDL2 missing).
constexpr int loaderFailedStatus = 127;

// Set when a window went away, until a window stands again: films in the
// terminal meanwhile say why.
bool displayLost = false;
} // namespace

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
    windowFilmStats() = WindowFilmStats{};
    windowFilmStats().openedMicros = now;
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
    windowFilmStats().processId = process_ ? process_->processId() : 0;
    presenter_.emplace(started.socket, std::move(*picture), now);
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
        setFilmNote({});
    }
    if (presenter_) {
        presenter_->drain();
    }
    closeWindow(false);
}

void WindowDevice::closeWindow(bool killNow) {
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

void WindowDevice::sleepUntil(std::int64_t deadlineMicros, bool presentFirst) {
    if (fallback_) {
        fallback_->sleepUntil(deadlineMicros, presentFirst);
        return;
    }
    // In pieces of a frame, so that a window that went away is noticed
    // while a long wait sleeps; the film may take its wait back early.
    Clock& clock = currentClock();
    do {
        policy_->sleepUntil(std::min(deadlineMicros, clock.nowMicros() + frameMicros),
                            presentFirst);
        presentFirst = false;
        checkWindow();
    } while (!fallback_ && clock.nowMicros() < deadlineMicros && !filmWantsControl());
    if (fallback_ && !filmWantsControl()) {
        fallback_->sleepUntil(deadlineMicros, false);
    }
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

void WindowDevice::checkWindow() {
    using State = WindowPresenter::State;
    switch (presenter_->state()) {
    case State::starting:
        return;
    case State::showing:
        displayLost = false;
        return;
    case State::refused:
        fallBack(noteForRefusal(presenter_->refusal()), false);
        return;
    case State::ended:
        fallBack(noteForLoss(), true);
        return;
    case State::lost:
        displayLost = true;
        fallBack(displayLostNote, true);
        return;
    }
}

// No display to be had says nothing, as over SSH, unless it was there before.
std::string WindowDevice::noteForRefusal(windowlink::OpenFault fault) {
    if (fault != windowlink::OpenFault::noDisplay) {
        return brokenWindowNote;
    }
    return displayLost ? displayLostNote : "";
}

// Why a window process ended before its window stood.
std::string WindowDevice::noteForLoss() {
    presenter_.reset();
    const std::optional<int> status = process_ ? process_->endStatus() : std::nullopt;
    if (status && WIFEXITED(*status) && WEXITSTATUS(*status) == loaderFailedStatus) {
        return noSdlNote;
    }
    return brokenWindowNote;
}

void WindowDevice::fallBack(const std::string& note, bool killNow) {
    closeWindow(killNow);
    setFilmNote(note);
    fallback_ = openFallback_(*buffer_);
    if (status_) {
        fallback_->showStatus(*status_);
    }
    fallback_->drawn();
}

} // namespace gfx
