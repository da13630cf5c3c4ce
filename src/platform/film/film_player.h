#pragma once

#include "platform/display/device.h"
#include "platform/film/film_controls.h"
#include "platform/film/film_history.h"
#include "platform/film/film_own_view.h"
#include "platform/film/film_parts.h"
#include "platform/film/film_view.h"

#include <deque>

// How a film plays under its controls (see film_controls.h): the wait and
// the marked step end each step here, a held film stands here until it goes
// on, and here alone the film asks its host for counts, status and the
// meaning of the input its device read.
namespace gfx {

class FilmPlayer {
  public:
    explicit FilmPlayer(FilmParts& parts) : parts_(parts) {}

    // Entering and leaving graphics mode.
    void start();
    void stop();

    void command(FilmCommand command);
    // At the end of every step: keeps it in the history, acts on the
    // commands waiting and holds the film while it is paused.
    void endStep();
    // One sleep of the device until the deadline (which it may end early for
    // input); what it read goes to the host.
    void sleep(std::int64_t deadline, bool presentFirst);
    // After a wait's sleep that may have ended early: acts on what came in
    // meanwhile until the wait's (perhaps moved) deadline.
    void finishWait();
    // The device's last input before it closes.
    void takeLastInput();

    const FilmHistory& history() const { return history_; }
    FilmView view() const;
    // Whether the film stands in its hold loop now (paused, not stepping).
    bool holding() const { return holding_; }
    // Whether the command to end the film came since it started: the player
    // then holds nothing and waits for nothing more.
    bool endAsked() const { return endAsked_; }
    void setOwnView(bool on) { ownView_ = on; }

  private:
    enum class Leave { run, step };

    bool wantsControl() const;
    void take(DeviceInput input);
    void control();
    Leave hold();
    std::int64_t heldUntil();
    Leave act(FilmCommand command);
    void goLive();
    void updateStatus(bool evenWithinAFrame);

    FilmParts& parts_;
    FilmHistory history_;
    std::deque<FilmCommand> commands_;
    bool active_ = false; // in graphics mode
    bool endAsked_ = false;
    bool paused_ = false;
    bool holding_ = false;  // standing in the hold loop
    bool stepping_ = false; // held, but playing on to the next step's end
    bool displayGone_ = false;
    bool statusChanged_ = false; // by a command acted on at once
    bool ownView_ = false;
    FilmOwnView viewDrawn_;
    FilmNotice notice_ = FilmNotice::none;
    bool statusShown_ = false;
    FilmView shownView_;
    std::int64_t statusShownAt_ = 0;
};

} // namespace gfx
