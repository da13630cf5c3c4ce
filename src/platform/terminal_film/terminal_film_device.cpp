/*
 * Runs the film through a chain built in open(): the writer, the status line over it, the film
 * presenter over that, and the policy that decides when to present. The view presenter sits
 * directly on the writer, so a view bypasses the status line. showingView_ records which presenter
 * the policy uses. Drawing, sleeping and views need a successful open() first, as they use the
 * policy or writer unchecked.
 */
#include "platform/terminal_film/terminal_film_device.h"

#include "platform/clock/clock.h"

namespace gfx {

bool TerminalFilmDevice::open(const FrameBuffer& buffer) {
    // An empty factory is not called, as that would throw; it counts as no terminal.
    writer_ = newWriter_ ? newWriter_() : nullptr;
    if (!writer_) {
        return false;
    }
    picture_ = &buffer;
    statusLine_.emplace(*writer_);
    presenter_.emplace(*statusLine_);
    viewPresenter_.emplace(*writer_);
    presenter_->blank(); // the text screen goes at once; the picture a moment later
    policy_.emplace(*presenter_, buffer);
    policy_->start();
    return true;
}

void TerminalFilmDevice::close() {
    // Taken down in reverse of open(), users before what they were built on. The writer goes last
    // because it still has to blank the screen.
    sound_.reset();
    policy_.reset();
    viewPresenter_.reset();
    presenter_.reset();
    statusLine_.reset();
    if (writer_) {
        writer_->clear();
        writer_->flush();
        writer_.reset();
    }
}

void TerminalFilmDevice::drawn() {
    // Drawing under a view schedules nothing; showFilm() reports a change itself when the picture
    // returns.
    if (!showingView_) {
        policy_->drawn(currentClock().nowMicros());
    }
}

DeviceInput TerminalFilmDevice::sleepUntil(std::int64_t deadlineMicros, bool presentFirst,
                                           int hostInputFd) {
    DeviceInput input;
    input.hostInput = policy_->sleepUntil(deadlineMicros, presentFirst, hostInputFd);
    return input;
}

// A changed status goes out with the next frame, as a drawing call's change
// does (a view shows the status itself).
void TerminalFilmDevice::showStatus(const FilmStatus& status) {
    if (!showingView_ && statusLine_->show(status)) {
        policy_->drawn(currentClock().nowMicros());
    }
}

void TerminalFilmDevice::showNote(const std::string& note) {
    if (presenter_) {
        presenter_->setNote(note);
    }
}

void TerminalFilmDevice::tone(const ToneRequest& tone) {
    if (sound_) {
        sound_->play(tone);
    }
}

SoundFault TerminalFilmDevice::soundFault() const {
    return sound_ ? sound_->fault() : SoundFault::none;
}

std::optional<ViewSurface> TerminalFilmDevice::viewSurface() {
    const TerminalSize size = writer_->size();
    return ViewSurface{ViewSurface::Kind::cells, size.columns, size.lines};
}

void TerminalFilmDevice::showView(const CellGrid& view) {
    viewPresenter_->setView(view);
    // Only the first view switches presenters; later ones replace the cells and report a change.
    if (!showingView_) {
        showingView_ = true;
        viewPresenter_->forget();
        policy_->switchTo(*viewPresenter_, *picture_);
    }
    policy_->drawn(currentClock().nowMicros());
}

void TerminalFilmDevice::showFilm() {
    if (showingView_) {
        showingView_ = false;
        presenter_->forget();
        policy_->switchTo(*presenter_, *picture_);
        policy_->drawn(currentClock().nowMicros());
    }
}

} // namespace gfx
