#pragma once

#include "app/film_stage.h"
#include "platform/film/film_host.h"
#include "platform/tui/application.h"
#include "platform/tui/event.h"
#include "race/race.h"

#include <cstdint>

// The host of a race's film: each step of the film is a tick of the race
// (its mark is the tick), its own view is the race's panes, always shown.
// Of the keys: the film keys play the race (but T: a race makes no sound);
// L chooses the pane whose steps show, one after the other, then none; Z
// switches how the race is paced; once every pane has finished, Enter,
// Space or Esc ends it (that key used up). Every other key waits for the
// dialogs, as during a film.
class RaceHost final : public gfx::FilmHost {
  public:
    RaceHost(Race& race, Application& app, const FilmStage& stage)
        : race_(race), app_(app), stage_(stage) {}

    // Whether the race was ended by its key.
    bool ended() const { return ended_; }

    gfx::FilmCounts counts() override { return {}; }
    std::uint64_t mark() override { return race_.timeline().tickCount() - 1; }
    bool marksEndSteps() const override { return true; }
    std::uint64_t viewState() const override;
    gfx::FilmStatus status(const gfx::FilmView& view) override;
    int inputFd() const override { return stage_.terminalFd; }
    std::vector<gfx::FilmCommand> input(std::span<const gfx::KeyPress> deviceKeys) override;
    bool drawView(const gfx::FilmView& view, gfx::FrameBuffer& pixels) override;
    bool drawView(const gfx::FilmView& view, gfx::CellGrid& cells) override;

  private:
    // Acts on a key of the race's own; false for any other.
    bool takeRaceKey(const Event& event);

    Race& race_;
    Application& app_;
    const FilmStage& stage_;
    int chosenPane_ = -1;
    bool ended_ = false;
    bool paused_ = false; // as the film showed it last
};
