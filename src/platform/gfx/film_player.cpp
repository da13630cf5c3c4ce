/*
 * Plays a film under the user's controls through one shared FilmPlayer. Speed and sound commands
 * act at once; the others queue until endStep or finishWait reaches control. There hold works off
 * the queue and, while the film is paused, loops inside the call, so the code that draws the film
 * simply does not get control back. Stepping back puts an older picture into the shared buffer, so
 * the live one must be back before the film draws on. endStep and finishWait need an open device
 * in the state.
 */
#include "platform/gfx/film_player.h"

#include "platform/clock/clock.h"
#include "platform/gfx/film_sound.h"
#include "platform/gfx/present_policy.h"

#include <optional>
#include <utility>

namespace gfx {

namespace {
// Input is read at most this often, however often the device sleeps.
constexpr std::int64_t inputPollMicros = 2000;

struct InputPoll {
    std::function<void()> poll;
    std::optional<std::int64_t> last; // when it last read
};

InputPoll& installedInputPoll() {
    static InputPoll input;
    return input;
}
} // namespace

FilmPlayer& filmPlayer() {
    static FilmPlayer player;
    return player;
}

void FilmPlayer::start(GraphicsState& state) {
    history_.stop();
    commands_.clear();
    active_ = true;
    paused_ = false;
    stepping_ = false;
    displayGone_ = false;
    statusChanged_ = false;
    notice_ = FilmNotice::none;
    // Makes the first status of this film go out even if it equals the last one of the film
    // before.
    statusShown_ = false;
    updateStatus(state, true);
}

void FilmPlayer::stop() {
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
    keysUsed_ = true;
    statusChanged_ = true;
    if (command == FilmCommand::faster || command == FilmCommand::slower) {
        Pacer& pacer = graphicsState().pacer;
        const int change = command == FilmCommand::faster ? 1 : -1;
        // The speed is an exponent: one press of faster from 0 asks for 1, which is twice the
        // speed.
        pacer.setSpeed(pacer.speed() + change, currentClock().nowMicros());
        return;
    }
    if (command == FilmCommand::toggleSound) {
        setSoundOn(!soundOn());
        return;
    }
    commands_.push_back(command);
}

bool FilmPlayer::wantsControl() const {
    return active_ && (!commands_.empty() || statusChanged_ || displayGone_);
}

void FilmPlayer::endStep(GraphicsState& state) {
    bool newStep = true;
    if (history_.running()) {
        // False means that nothing new was drawn, as with a wait right after a wait. stepping_
        // then stays set, so a single step runs on to the next step that changes the picture.
        newStep = history_.endStep(counts());
    } else {
        history_.start(state.buffer, 1, counts()); // the film's opening is the first step
    }
    if (newStep) {
        stepping_ = false;
    }
    control(state);
    Clock& clock = currentClock();
    // If at least a frame of waiting is left, the status may go out now, since the picture will
    // stand still anyway.
    updateStatus(state, state.pacer.deadline() - clock.nowMicros() >= frameMicros);
}

void FilmPlayer::finishWait(GraphicsState& state) {
    Clock& clock = currentClock();
    // The deadline is read afresh each time because control may move it. Commands still queued
    // when it passes are acted on at the next step's end.
    while (wantsControl() && clock.nowMicros() < state.pacer.deadline()) {
        control(state);
        updateStatus(state, false);
        if (state.pacer.deadline() > clock.nowMicros()) {
            state.device->sleepUntil(state.pacer.deadline(), false);
        }
    }
}

// Acts on the commands waiting and holds the film while it is paused; the
// film's time line moves on by the time it stood still.
void FilmPlayer::control(GraphicsState& state) {
    if (!paused_ && commands_.empty() && !displayGone_) {
        return;
    }
    Clock& clock = currentClock();
    const std::int64_t since = clock.nowMicros();
    const Leave leave = hold(state);
    const std::int64_t now = clock.nowMicros();
    // Without this the time spent held would count as time played. With a deadline at 1,050,000
    // and a hold from 1,000,000 to 3,000,000, the deadline becomes 3,050,000 and the 50 ms left
    // are still waited.
    state.pacer.shift(now - since);
    if (leave == Leave::step) {
        state.pacer.skipTo(now); // a single step goes on at once
    }
}

FilmPlayer::Leave FilmPlayer::hold(GraphicsState& state) {
    Clock& clock = currentClock();
    for (;;) {
        // Reads and clears the flag in one go, so that losing the display releases the film once
        // and does not undo a later pause.
        if (std::exchange(displayGone_, false)) {
            goLive(state);
            return Leave::run;
        }
        while (!commands_.empty()) {
            const FilmCommand command = commands_.front();
            commands_.pop_front();
            // A step leaves with the rest of the queue untouched; those commands are taken up the
            // next time control runs.
            if (act(command, state) == Leave::step) {
                return Leave::step;
            }
        }
        // While stepping_ is set the film passes through here although paused_ stays true; it is
        // held again once endStep sees a new step.
        if (!paused_ || stepping_) {
            return Leave::run;
        }
        updateStatus(state, false);
        pollFilmInput();
        // Set just around the sleep, so that filmHeld tells the device it may use its longer
        // slices. The loop then looks at commands and display again.
        holding_ = true;
        state.device->sleepUntil(clock.nowMicros() + heldSliceMicros, false);
        holding_ = false;
    }
}

FilmPlayer::Leave FilmPlayer::act(FilmCommand command, GraphicsState& state) {
    notice_ = FilmNotice::none;
    switch (command) {
    case FilmCommand::pauseResume:
        if (paused_) {
            goLive(state);
        } else {
            paused_ = true;
        }
        return Leave::run;
    case FilmCommand::stepForward:
        if (!paused_) {
            paused_ = true;
        } else if (history_.forward()) {
            state.device->drawn();
        } else {
            stepping_ = true;
            return Leave::step;
        }
        return Leave::run;
    case FilmCommand::stepBack:
        paused_ = true;
        // Cancels a single step still under way, or the film would run on instead of holding at
        // the older picture.
        stepping_ = false;
        if (history_.back()) {
            state.device->drawn();
        } else {
            notice_ = FilmNotice::oldestStep;
        }
        return Leave::run;
    case FilmCommand::faster:
    case FilmCommand::slower:
    case FilmCommand::toggleSound:
        return Leave::run; // acted on when given
    }
    return Leave::run;
}

void FilmPlayer::goLive(GraphicsState& state) {
    paused_ = false;
    stepping_ = false;
    // The film draws its next changes onto the buffer, so the newest picture has to be there
    // before it goes on.
    if (!history_.atLive()) {
        history_.toLive();
        state.device->drawn();
    }
}

// Shows a changed status, at most once a frame unless the film is about to
// stand still longer than that.
void FilmPlayer::updateStatus(GraphicsState& state, bool evenWithinAFrame) {
    if (!source_.status) {
        // Cleared even with nothing to show, or wantsControl would stay true and keep asking for
        // waits to end early.
        statusChanged_ = false;
        return;
    }
    const FilmView now = view(state);
    if (statusShown_ && now == shownView_) {
        statusChanged_ = false;
        return;
    }
    const std::int64_t time = currentClock().nowMicros();
    if (statusShown_ && !evenWithinAFrame && time - statusShownAt_ < frameMicros) {
        // statusChanged_ stays as it is here, so a change put off by the frame limit is still
        // pending for a later call.
        return;
    }
    state.device->showStatus(source_.status(now));
    statusShown_ = true;
    shownView_ = now;
    statusShownAt_ = time;
    statusChanged_ = false;
}

FilmView FilmPlayer::view(const GraphicsState& state) const {
    FilmView view;
    // Before the first step has ended, step and counts keep their zeros.
    if (history_.running()) {
        view.step = history_.shownStep();
        view.counts = history_.shownCounts();
    }
    view.speed = state.pacer.speed();
    view.paused = paused_;
    view.notice = notice_;
    view.keysUsed = keysUsed_;
    view.sound = soundOn();
    view.soundFault = soundFault();
    return view;
}

FilmCounts FilmPlayer::counts() const {
    return source_.counts ? source_.counts() : FilmCounts{};
}

void commandFilm(FilmCommand command) {
    filmPlayer().command(command);
}

void resetFilmControls() {
    filmPlayer().reset();
    graphicsState().pacer.setSpeed(0, currentClock().nowMicros());
}

FilmView currentFilmView() {
    return filmPlayer().view(graphicsState());
}

void markStep() {
    GraphicsState& state = graphicsState();
    if (state.device) {
        filmPlayer().endStep(state);
    }
}

FilmStatusSource setFilmStatusSource(FilmStatusSource source) {
    return filmPlayer().setSource(std::move(source));
}

void setFilmInputPoll(std::function<void()> poll) {
    // Without a last time, the new poll is read at the next call and does not wait out the
    // interval of the old one.
    installedInputPoll() = {std::move(poll), std::nullopt};
}

void pollFilmInput() {
    InputPoll& input = installedInputPoll();
    if (!input.poll) {
        return;
    }
    const std::int64_t now = currentClock().nowMicros();
    // After a read at 10,000 a call at 11,999 is skipped and one at 12,000 reads. A clock that
    // shows less than the last time does not block reading.
    if (input.last && now >= *input.last && now - *input.last < inputPollMicros) {
        return;
    }
    input.last = now;
    input.poll();
}

bool filmHeld() {
    return filmPlayer().held();
}

bool filmWantsControl() {
    return filmPlayer().wantsControl();
}

void filmDisplayGone() {
    filmPlayer().displayGone();
}

HistoryFootprint filmHistoryFootprint() {
    return filmPlayer().history().footprint();
}

} // namespace gfx
