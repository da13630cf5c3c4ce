#include "platform/window_client/run_window.h"

#include "platform/clock/clock.h"
#include "platform/window_link/launch.h"

#include <poll.h>
#include <unistd.h>

namespace gfx {

RunWindow::RunWindow(WindowStarter start, WindowFilmStats* stats, DisplayProbe displayThere)
    : start_(std::move(start)), stats_(stats), displayThere_(std::move(displayThere)) {}

RunWindow::~RunWindow() {
    closeWindow(false);
    if (prepared_) {
        close(prepared_->started.socket);
        prepared_->started.process->finish(true); // never asked for: nothing to wait for
    }
}

RunWindow::Opening RunWindow::openForFilm() {
    if (givenUp_) {
        return {nullptr, true, *givenUp_};
    }
    const std::int64_t now = currentClock().nowMicros();
    if (!presenter_) {
        Opening started = start();
        if (started.presenter == nullptr) {
            return started;
        }
    }
    presenter_->startFilm(now, stats_);
    if (stats_ != nullptr) {
        stats_->processId = process_ ? process_->processId() : 0;
    }
    return {&*presenter_, true, ""};
}

void RunWindow::prepare() {
    if (presenter_ || prepared_ || givenUp_) {
        return;
    }
    std::optional<windowlink::SharedPicture> picture = windowlink::SharedPicture::create();
    if (!picture) {
        return;
    }
    WindowStart started = start_(picture->fd());
    if (started.outcome == WindowStart::Outcome::started) {
        prepared_.emplace(Prepared{std::move(started), std::move(*picture)});
    }
}

// The process started ahead, if it still waits: one that has said anything
// or gone has lost its way and is ended.
std::optional<RunWindow::Prepared> RunWindow::takePrepared() {
    std::optional<Prepared> prepared = std::exchange(prepared_, std::nullopt);
    if (!prepared) {
        return std::nullopt;
    }
    pollfd wait{prepared->started.socket, POLLIN, 0};
    if (poll(&wait, 1, 0) != 0) {
        close(prepared->started.socket);
        prepared->started.process->finish(true);
        return std::nullopt;
    }
    return prepared;
}

RunWindow::Opening RunWindow::start() {
    if (std::optional<Prepared> prepared = takePrepared()) {
        process_ = std::move(prepared->started.process);
        presenter_.emplace(prepared->started.socket, std::move(prepared->picture),
                           currentClock().nowMicros());
        return {&*presenter_, true, ""};
    }
    std::optional<windowlink::SharedPicture> picture = windowlink::SharedPicture::create();
    if (!picture) {
        return {nullptr, false, ""};
    }
    WindowStart started = start_(picture->fd());
    switch (started.outcome) {
    case WindowStart::Outcome::noDisplay:
        return {nullptr, false, ""};
    case WindowStart::Outcome::noProgram:
        return {nullptr, true, giveUp(noWindowProgramNote, false)};
    case WindowStart::Outcome::failed:
        return {nullptr, true, giveUp(brokenWindowNote, false)};
    case WindowStart::Outcome::started:
        break;
    }
    process_ = std::move(started.process);
    presenter_.emplace(started.socket, std::move(*picture), currentClock().nowMicros());
    return {&*presenter_, true, ""};
}

std::optional<std::string> RunWindow::lossNote() {
    if (!presenter_) {
        return givenUp_;
    }
    using State = WindowPresenter::State;
    switch (presenter_->state()) {
    case State::starting:
        return std::nullopt;
    case State::showing:
        displayLost_ = false;
        return std::nullopt;
    case State::refused:
        return giveUp(noteForRefusal(), false);
    case State::ended:
        return giveUp(noteForEnd(), true);
    case State::lost:
        return giveUp(noteForLoss(), true);
    }
    return std::nullopt;
}

void RunWindow::leaveFilm() {
    if (presenter_ && presenter_->closeRequested()) {
        giveUp(windowClosedNote, false);
    }
}

void RunWindow::endRun() {
    closeWindow(false);
    givenUp_.reset();
}

// No display to be had says nothing, as over SSH, unless it was there before.
std::string RunWindow::noteForRefusal() const {
    if (presenter_->refusal() != windowlink::OpenFault::noDisplay) {
        return brokenWindowNote;
    }
    return displayLost_ ? displayLostNote : "";
}

// Why a window process ended, or was given up, before its window stood.
std::string RunWindow::noteForEnd() {
    if (presenter_->silent()) {
        return silentWindowNote;
    }
    const std::optional<int> status = process_ ? process_->endStatus() : std::nullopt;
    return status && windowlink::loaderFailed(*status) ? noSdlNote : brokenWindowNote;
}

// Why a window that stood went away: it stopped answering, lost its way, or
// its process ended, with the display (then the display refuses connections)
// or without it (then it was closed on its own).
std::string RunWindow::noteForLoss() {
    if (presenter_->silent()) {
        return windowStoppedNote;
    }
    if (presenter_->broken()) {
        return brokenWindowNote;
    }
    if (displayThere_ && displayThere_()) {
        return windowClosedNote;
    }
    displayLost_ = true;
    return displayLostNote;
}

std::string RunWindow::giveUp(std::string note, bool killNow) {
    closeWindow(killNow);
    givenUp_ = note;
    return note;
}

void RunWindow::closeWindow(bool killNow) {
    presenter_.reset(); // closes the socket: the window process ends
    if (process_) {
        process_->finish(killNow);
        process_.reset();
    }
}

} // namespace gfx
