/*
 * Shows a film in the window that its run shares, and carries it over to a fallback device when
 * that window cannot be had or goes away. open() borrows the presenter from the run and builds a
 * policy on it that decides when to present; from then on either these two or the fallback take
 * the calls. checkWindow() makes the switch in the middle of other calls, so presenter_ has to be
 * tested again after it. input_ keeps what was read from a window that has gone until the next
 * sleepUntil() or takeInput().
 */
#include "platform/window_client/window_device.h"

#include "platform/clock/clock.h"
#include "platform/display/headless_device.h"

namespace gfx {

namespace {

// The status with the key that only a window has (the full screen) after
// the film's keys; the terminal it falls back on gets the film's alone.
FilmStatus withWindowKeys(FilmStatus status) {
    // The added key shares the rank of the film's last one: after keys of ranks 1 and 3 it gets 3.
    const int lastRank = status.keys.empty() ? 0 : status.keys.back().rank;
    status.keys.push_back({fullScreenKeyHelp, lastRank});
    return status;
}

} // namespace

WindowDevice::~WindowDevice() {
    close();
}

const char* WindowDevice::name() const {
    return fallback_ ? fallback_->name() : "window";
}

bool WindowDevice::open(const FrameBuffer& buffer) {
    buffer_ = &buffer;
    const RunWindow::Opening opening = window_.openForFilm();
    if (!opening.displayNamed) {
        return false;
    }
    // A film without its window still counts as open, on the fallback; false is left for the case
    // where no window was tried.
    if (opening.presenter == nullptr) {
        fallBack(opening.note);
        return true;
    }
    presenter_ = opening.presenter;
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
    // The run owns the presenter, and leaveFilm() destroys it if the window was asked to close.
    // Its last input and sound fault are therefore taken, and the policy built on it dropped,
    // before that call. A second close(), as from the destructor, finds nothing left to do.
    if (presenter_ != nullptr) {
        presenter_->drain(); // keys typed at the very end
        input_.add(presenter_->takeInput());
        soundFault_ = presenter_->soundFault();
        presenter_->wakeOnResize(false);
        policy_.reset();
        presenter_ = nullptr;
        window_.leaveFilm();
    }
    view_ = nullptr;
}

void WindowDevice::drawn() {
    if (fallback_) {
        fallback_->drawn();
        return;
    }
    if (view_ != nullptr) {
        return; // the film's picture changes behind the view
    }
    // Reached only with a window, so open() must have returned true before.
    const std::int64_t now = currentClock().nowMicros();
    presenter_->noteChange(now);
    policy_->drawn(now);
    checkWindow();
}

DeviceInput WindowDevice::sleepUntil(std::int64_t deadlineMicros, bool presentFirst,
                                     int hostInputFd) {
    DeviceInput input = std::exchange(input_, {});
    // Input that already waits in the presenter is returned without sleeping.
    if (presenter_ != nullptr && !presenter_->hasInput()) {
        input.hostInput = policy_->sleepUntil(deadlineMicros, presentFirst, hostInputFd);
        checkWindow();
    }
    if (presenter_ != nullptr) {
        input.add(presenter_->takeInput());
    }
    // If the window went away during the sleep, checkWindow() has put its last input here.
    input.add(std::exchange(input_, {}));
    // After such a switch the fallback sleeps on to the same deadline, unless there is input to
    // hand over first.
    if (fallback_ && !input.any()) {
        input.add(fallback_->sleepUntil(deadlineMicros, false, hostInputFd));
    }
    return input;
}

DeviceInput WindowDevice::takeInput() {
    DeviceInput input = std::exchange(input_, {});
    if (presenter_ != nullptr) {
        presenter_->drain();
        input.add(presenter_->takeInput());
    }
    if (fallback_) {
        input.add(fallback_->takeInput());
    }
    return input;
}

void WindowDevice::showStatus(const FilmStatus& status) {
    // Kept so that fallBack() can show it on a device opened later.
    status_ = status;
    if (fallback_) {
        fallback_->showStatus(status);
    } else if (presenter_ != nullptr) {
        presenter_->setTitle(statusLine(withWindowKeys(status)));
        checkWindow();
    }
}

void WindowDevice::tone(const ToneRequest& tone) {
    if (fallback_) {
        fallback_->tone(tone);
    } else if (presenter_ != nullptr) {
        presenter_->playTone(tone);
    }
}

void WindowDevice::toggleFullScreen() {
    if (!fallback_ && presenter_ != nullptr) {
        presenter_->toggleFullScreen();
        checkWindow();
    }
}

SoundFault WindowDevice::soundFault() const {
    if (fallback_) {
        return fallback_->soundFault();
    }
    // After close() the fault saved from the window still answers.
    return presenter_ != nullptr ? presenter_->soundFault() : soundFault_;
}

// The window's inside, or the largest whole fraction of it that the shared
// picture holds, so that the view fills the window at an integer scale.
std::optional<ViewSurface> WindowDevice::viewSurface() {
    if (fallback_) {
        return fallback_->viewSurface();
    }
    const PictureSize size = presenter_ != nullptr ? presenter_->windowSize() : PictureSize{};
    int fraction = 1;
    // If 3001x2000 does not fit but half of it does, the fraction is 2 and the view gets
    // 1500x1000, the odd pixel dropped.
    while (!windowlink::pictureFits(size.width / fraction, size.height / fraction)) {
        ++fraction;
    }
    return ViewSurface{ViewSurface::Kind::pixels, size.width / fraction, size.height / fraction};
}

void WindowDevice::showView(const FrameBuffer& view) {
    if (fallback_) {
        fallback_->showView(view);
        return;
    }
    // Views are told apart by address: the same buffer again is just a changed picture, while
    // another one makes the policy switch over.
    if (view_ != &view) {
        view_ = &view;
        presenter_->showAnew();
        presenter_->wakeOnResize(true); // the view is drawn anew to the window's size
        policy_->switchTo(*presenter_, view);
    }
    const std::int64_t now = currentClock().nowMicros();
    presenter_->noteChange(now);
    policy_->drawn(now);
    checkWindow();
}

void WindowDevice::showView(const CellGrid& view) {
    // Cells are for the fallback alone, since viewSurface() asks for pixels while the window
    // stands.
    if (fallback_) {
        fallback_->showView(view);
    }
}

void WindowDevice::showFilm() {
    if (fallback_) {
        fallback_->showFilm();
        return;
    }
    if (view_ != nullptr) {
        // Cleared before drawn(), which does nothing while a view is set.
        view_ = nullptr;
        presenter_->showAnew();
        presenter_->wakeOnResize(false);
        policy_->switchTo(*presenter_, *buffer_);
        drawn();
    }
}

// A window that went away leaves what it read before, and the film goes on
// on the fallback device with the run's note.
void WindowDevice::checkWindow() {
    if (presenter_ == nullptr) {
        return;
    }
    // Input and sound fault are read before lossNote(), which destroys the presenter when it gives
    // the window up; after a note the pointer must not be used again.
    if (presenter_->gone()) {
        input_.add(presenter_->takeInput());
        soundFault_ = presenter_->soundFault();
    }
    if (std::optional<std::string> note = window_.lossNote()) {
        policy_.reset();
        presenter_ = nullptr;
        view_ = nullptr;
        fallBack(*note);
    }
}

void WindowDevice::fallBack(const std::string& note) {
    // Without an opener, or when it yields nothing, the headless device steps in, so fallback_ is
    // set from here on.
    fallback_ = openFallback_ ? openFallback_(*buffer_) : nullptr;
    if (!fallback_) {
        fallback_ = std::make_unique<HeadlessDevice>();
    }
    fallback_->showNote(note);
    if (status_) {
        fallback_->showStatus(*status_);
    }
    // Draws the film's current picture at once, without waiting for its next change.
    fallback_->drawn();
}

} // namespace gfx
