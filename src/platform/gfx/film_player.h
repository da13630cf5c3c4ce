#pragma once

#include "platform/gfx/film_controls.h"
#include "platform/gfx/film_history.h"
#include "platform/gfx/graphics_state.h"

#include <deque>
#include <utility>

// How graphics mode plays a film under its controls (see film_controls.h):
// the wait and the marked step end each step here, and a held film stands
// here until it goes on.
namespace gfx {

class FilmPlayer {
  public:
    void start(GraphicsState& state);
    void stop();
    void reset() { keysUsed_ = false; }

    void command(FilmCommand command);
    // At the end of every step: keeps it in the history, acts on the
    // commands waiting and holds the film while it is paused.
    void endStep(GraphicsState& state);
    // After a wait's sleep that may have ended early: acts on what came in
    // meanwhile until the wait's (perhaps moved) deadline.
    void finishWait(GraphicsState& state);

    bool wantsControl() const;
    bool held() const { return holding_; }
    void displayGone() { displayGone_ = active_; }
    FilmStatusSource setSource(FilmStatusSource source) {
        return std::exchange(source_, std::move(source));
    }
    const FilmHistory& history() const { return history_; }
    FilmView view(const GraphicsState& state) const;

  private:
    enum class Leave { run, step };

    void control(GraphicsState& state);
    Leave hold(GraphicsState& state);
    Leave act(FilmCommand command, GraphicsState& state);
    void goLive(GraphicsState& state);
    void updateStatus(GraphicsState& state, bool evenWithinAFrame);
    FilmCounts counts() const;

    FilmStatusSource source_;
    FilmHistory history_;
    std::deque<FilmCommand> commands_;
    bool active_ = false; // in graphics mode
    bool paused_ = false;
    bool holding_ = false;  // standing in the hold loop
    bool stepping_ = false; // held, but playing on to the next step's end
    bool displayGone_ = false;
    bool statusChanged_ = false; // by a command acted on at once
    bool keysUsed_ = false;
    FilmNotice notice_ = FilmNotice::none;
    bool statusShown_ = false;
    FilmView shownView_;
    std::int64_t statusShownAt_ = 0;
};

FilmPlayer& filmPlayer();

// What the history of the film playing now holds, for measurements.
HistoryFootprint filmHistoryFootprint();

} // namespace gfx
