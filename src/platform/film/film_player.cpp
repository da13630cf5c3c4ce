#include "platform/film/film_player.h"

#include "platform/clock/clock.h"
#include "platform/display/present_policy.h"

#include <utility>

namespace gfx {

namespace {
std::int64_t now() {
    return currentClock().nowMicros();
}
} // namespace

void FilmPlayer::start() {
    history_.stop();
    commands_.clear();
    active_ = true;
    endAsked_ = false;
    paused_ = false;
    stepping_ = false;
    displayGone_ = false;
    statusChanged_ = false;
    notice_ = FilmNotice::none;
    statusShown_ = false;
    updateStatus(true);
}

void FilmPlayer::stop() {
    viewDrawn_.forget();
    history_.stop();
    commands_.clear();
    active_ = false;
    paused_ = false;
    stepping_ = false;
}

void FilmPlayer::command(FilmCommand command) {
    if (!active_) {
        return;
    }
    notice_ = FilmNotice::none; // a notice lasts until the next key
    statusChanged_ = true;
    if (command == FilmCommand::faster || command == FilmCommand::slower) {
        Pacer& pacer = parts_.pacer;
        const int change = command == FilmCommand::faster ? 1 : -1;
        pacer.setSpeed(pacer.speed() + change, now());
        return;
    }
    if (command == FilmCommand::toggleSound) {
        parts_.sound.setOn(!parts_.sound.on());
        return;
    }
    if (command == FilmCommand::toggleView) {
        ownView_ = !ownView_;
        return;
    }
    if (command == FilmCommand::toggleFullScreen) {
        parts_.device->toggleFullScreen();
        return;
    }
    if (command == FilmCommand::end) {
        endAsked_ = true;
        history_.toLive(); // the rest is drawn on the live picture, unseen
        return;
    }
    commands_.push_back(command);
}

bool FilmPlayer::wantsControl() const {
    return active_ && !endAsked_ && (!commands_.empty() || statusChanged_ || displayGone_);
}

void FilmPlayer::endStep() {
    bool newStep = true;
    const StepRecord record{parts_.host.counts(), parts_.host.mark()};
    if (history_.running()) {
        newStep = history_.endStep(record, parts_.host.marksEndSteps());
    } else {
        history_.start(parts_.picture, 1, record); // the film's opening is its first step
    }
    if (newStep) {
        stepping_ = false;
    }
    control();
    updateStatus(parts_.pacer.deadline() - now() >= frameMicros);
}

void FilmPlayer::sleep(std::int64_t deadline, bool presentFirst) {
    take(parts_.device->sleepUntil(deadline, presentFirst, parts_.host.inputFd()));
}

void FilmPlayer::finishWait() {
    while (wantsControl() && now() < parts_.pacer.deadline()) {
        control();
        updateStatus(false);
        if (parts_.pacer.deadline() > now()) {
            sleep(parts_.pacer.deadline(), false);
        }
    }
}

void FilmPlayer::takeLastInput() {
    take(parts_.device->takeInput());
}

// A request to close the window lets a held film go on; keys and the
// host's own input go to the host, which hands back the film's commands.
void FilmPlayer::take(DeviceInput input) {
    if (input.closeRequested) {
        displayGone_ = active_;
    }
    if (input.keys.empty() && !input.hostInput) {
        return;
    }
    for (const FilmCommand command : parts_.host.input(input.keys)) {
        this->command(command);
    }
}

// Acts on the commands waiting and holds the film while it is paused; the
// film's time line moves on by the time it stood still.
void FilmPlayer::control() {
    if (endAsked_ || (!paused_ && commands_.empty() && !displayGone_)) {
        return;
    }
    const std::int64_t since = now();
    const Leave leave = hold();
    const std::int64_t until = now();
    parts_.pacer.shift(until - since);
    if (leave == Leave::step) {
        parts_.pacer.skipTo(until); // a single step goes on at once
    }
}

FilmPlayer::Leave FilmPlayer::hold() {
    for (;;) {
        if (endAsked_) {
            return Leave::run;
        }
        if (std::exchange(displayGone_, false)) {
            goLive();
            return Leave::run;
        }
        if (stepping_) {
            return Leave::run; // the next command waits for the end of the step under way
        }
        while (!commands_.empty()) {
            const FilmCommand command = commands_.front();
            commands_.pop_front();
            if (act(command) == Leave::step) {
                return Leave::step;
            }
        }
        if (!paused_ || stepping_) {
            return Leave::run;
        }
        updateStatus(false);
        holding_ = true;
        DeviceInput input = parts_.device->sleepUntil(heldUntil(), false, parts_.host.inputFd());
        holding_ = false;
        input.hostInput = true; // a held film reads its host's input at every slice
        take(std::move(input));
    }
}

// How long a held film sleeps: until input comes, or until the status (or
// its own view at the device's new size) not shown yet may be (at most once
// a frame); without the host's descriptor a slice at a time, asking the
// host at each.
std::int64_t FilmPlayer::heldUntil() {
    if (parts_.host.inputFd() < 0) {
        return now() + heldSliceMicros;
    }
    const FilmView current = view();
    const bool viewWaits = current.ownView && parts_.device->viewSurface() != viewDrawn_.surface();
    const bool statusWaits = !statusShown_ || current != shownView_ || viewWaits;
    return statusWaits ? statusShownAt_ + frameMicros : neverMicros;
}

FilmPlayer::Leave FilmPlayer::act(FilmCommand command) {
    notice_ = FilmNotice::none;
    switch (command) {
    case FilmCommand::pauseResume:
        if (paused_) {
            goLive();
        } else {
            paused_ = true;
        }
        return Leave::run;
    case FilmCommand::stepForward:
        if (!paused_) {
            paused_ = true;
        } else if (history_.forward()) {
            parts_.device->drawn();
        } else {
            stepping_ = true;
            return Leave::step;
        }
        return Leave::run;
    case FilmCommand::stepBack:
        paused_ = true;
        stepping_ = false;
        if (history_.back()) {
            parts_.device->drawn();
        } else {
            notice_ = FilmNotice::oldestStep;
        }
        return Leave::run;
    case FilmCommand::faster:
    case FilmCommand::slower:
    case FilmCommand::toggleSound:
    case FilmCommand::toggleView:
    case FilmCommand::toggleFullScreen:
    case FilmCommand::end:
        return Leave::run; // acted on when given
    }
    return Leave::run;
}

void FilmPlayer::goLive() {
    paused_ = false;
    stepping_ = false;
    if (!history_.atLive()) {
        history_.toLive();
        parts_.device->drawn();
    }
}

// Shows a changed status, at most once a frame unless the film is about to
// stand still longer than that.
void FilmPlayer::updateStatus(bool evenWithinAFrame) {
    const FilmView current = view();
    const std::optional<ViewSurface> surface =
        current.ownView ? parts_.device->viewSurface() : std::nullopt;
    if (statusShown_ && current == shownView_ && surface == viewDrawn_.surface()) {
        statusChanged_ = false;
        return;
    }
    const std::int64_t time = now();
    if (statusShown_ && !evenWithinAFrame && time - statusShownAt_ < frameMicros) {
        return;
    }
    parts_.device->showStatus(parts_.host.status(current));
    viewDrawn_.show(current, surface, parts_.host, *parts_.device);
    statusShown_ = true;
    shownView_ = current;
    statusShownAt_ = time;
    statusChanged_ = false;
}

FilmView FilmPlayer::view() const {
    FilmView view;
    if (history_.running()) {
        view.step = history_.shownStep();
        view.counts = history_.shown().counts;
        view.mark = history_.shown().mark;
    }
    view.speed = parts_.pacer.speed();
    view.paused = paused_;
    view.notice = notice_;
    view.sound = parts_.sound.on();
    view.soundFault = parts_.device ? parts_.device->soundFault() : SoundFault::none;
    view.ownView = ownView_;
    view.hostState = parts_.host.viewState();
    return view;
}

} // namespace gfx
